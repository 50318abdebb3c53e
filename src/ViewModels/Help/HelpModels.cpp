#include "ViewModels/Help/HelpModels.h"

#include "Networking/APIClient.h"
#include "Services/FeedbackService.h"
#include "Services/WhatsNewService.h"
#include "ViewModels/CppOwnership.h"

#include <utility>

namespace {

std::shared_ptr<FeedbackSending> &feedbackOverride()
{
    static std::shared_ptr<FeedbackSending> service;
    return service;
}

std::shared_ptr<WhatsNewServicing> &whatsNewOverride()
{
    static std::shared_ptr<WhatsNewServicing> service;
    return service;
}

} // namespace

HelpModels::HelpModels(QObject *parent)
    : QObject(parent)
{ }

void HelpModels::useServices(std::shared_ptr<FeedbackSending> feedback,
                             std::shared_ptr<WhatsNewServicing> whatsNew)
{
    feedbackOverride() = std::move(feedback);
    whatsNewOverride() = std::move(whatsNew);
}

FeedbackFormViewModel *HelpModels::makeFeedbackForm(FeedbackOrigin origin, QObject *owner) const
{
    std::shared_ptr<FeedbackSending> service = feedbackOverride();
    if (!service)
        service = std::make_shared<FeedbackService>(*APIClient::shared());
    const FeedbackSource source = origin == FeedbackOrigin::ReviewPrompt
            ? FeedbackSource::reviewPrompt
            : FeedbackSource::settings;
    return keptByCpp(new FeedbackFormViewModel(source, std::move(service), owner));
}

WhatsNewListViewModel *HelpModels::makeWhatsNewList(QObject *owner) const
{
    std::shared_ptr<WhatsNewServicing> service = whatsNewOverride();
    if (!service)
        service = std::make_shared<WhatsNewService>(*APIClient::shared());
    return keptByCpp(new WhatsNewListViewModel(std::move(service), owner));
}
