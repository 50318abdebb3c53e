/*
 * Lends a join model's consent data to a consent disclosure form: the disclosure is read from the
 * model whenever asked for, and the answer is awaited through it.
 */
#include "ViewModels/SharedBudgets/SharedBudgetJoinConsentForm.h"

#include <utility>

SharedBudgetJoinConsentForm::SharedBudgetJoinConsentForm(
        std::shared_ptr<SharedBudgetJoinViewModel> model, QObject *parent)
    : ConsentDisclosureForm(parent)
    , m_model(std::move(model))
{
    // Fires on loading and again once an answer is recorded; after the latter disclosure() gives
    // nothing, as the model has dropped its consent.
    connect(m_model.get(), &SharedBudgetJoinViewModel::consentChanged, this,
            &ConsentDisclosureForm::disclosureChanged);
}

std::optional<CDRDisclosure> SharedBudgetJoinConsentForm::disclosure() const
{
    const auto &consent = m_model->consent();
    if (!consent)
        return std::nullopt;
    return consent->disclosure;
}

QCoro::Task<> SharedBudgetJoinConsentForm::send(bool granted)
{
    // Kept in the frame: the form may go while the answer is on its way.
    const std::shared_ptr<SharedBudgetJoinViewModel> model = m_model;
    co_await model->setConsent(granted);
}
