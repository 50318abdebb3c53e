#include "ViewModels/Onboarding/CDRDisclosureConsent.h"

#include "Services/CDRDisclosureService.h"
#include "ViewModels/CppOwnership.h"

namespace {

std::optional<CDRDisclosureConsent::ServiceFactory> &overriddenDisclosureService()
{
    static std::optional<CDRDisclosureConsent::ServiceFactory> factory;
    return factory;
}

std::shared_ptr<CDRDisclosureServicing> disclosureService()
{
    if (const auto &factory = overriddenDisclosureService())
        return (*factory)();
    return std::make_shared<CDRDisclosureService>();
}

} // namespace

CDRDisclosureConsent::CDRDisclosureConsent(QObject *parent)
    : QObject(parent)
    , m_model(CDRDisclosureConsentModel::create(disclosureService()))
{
    keptByCpp(m_model.get());
}

CDRDisclosureConsent::~CDRDisclosureConsent() = default;

void CDRDisclosureConsent::overrideService(std::optional<ServiceFactory> factory)
{
    overriddenDisclosureService() = std::move(factory);
}

void CDRDisclosureConsent::load()
{
    // Stopped by the model's own scope when the sheet drops it.
    m_model->load();
}

void CDRDisclosureConsent::turnOnEmail()
{
    m_model->turnOnEmail();
}

void CDRDisclosureConsent::decline()
{
    m_model->decline();
}
