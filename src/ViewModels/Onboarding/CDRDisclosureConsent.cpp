/*
 * Makes one model in the constructor, holds it by shared pointer and forwards the sheet's three
 * calls to it; the tasks those calls return are dropped here, so the sheet learns results through
 * the model's signals.
 */
#include "ViewModels/Onboarding/CDRDisclosureConsent.h"

#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

CDRDisclosureConsent::CDRDisclosureConsent(QObject *parent)
    : QObject(parent)
    , m_model(CDRDisclosureConsentModel::create(
              ScreenWiring<CDRDisclosureConsent>::dependencies().service))
{
    keptByCpp(m_model.get());
}

CDRDisclosureConsent::~CDRDisclosureConsent() = default;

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
