/*
 * Builds the models behind the feedback and what's-new sheets, looking the wiring up on each call.
 */
#include "ViewModels/Help/HelpModels.h"

#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

HelpModels::HelpModels(QObject *parent)
    : QObject(parent)
{ }

FeedbackFormViewModel *HelpModels::makeFeedbackForm(FeedbackOrigin origin, QObject *owner) const
{
    // Whatever is not ReviewPrompt counts as settings, so a new origin would pass as settings
    // until it is mapped here.
    const FeedbackSource source = origin == FeedbackOrigin::ReviewPrompt
            ? FeedbackSource::reviewPrompt
            : FeedbackSource::settings;
    return keptByCpp(new FeedbackFormViewModel(
            source, ScreenWiring<HelpModels>::dependencies().feedback, owner));
}

WhatsNewListViewModel *HelpModels::makeWhatsNewList(QObject *owner) const
{
    return keptByCpp(
            new WhatsNewListViewModel(ScreenWiring<HelpModels>::dependencies().whatsNew, owner));
}
