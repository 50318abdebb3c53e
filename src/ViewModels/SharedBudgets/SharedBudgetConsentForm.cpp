/*
 * Connects the consent form to a shared-budget list it does not own: the list's consent supplies
 * the disclosure, and the answer goes back through the list.
 */
#include "ViewModels/SharedBudgets/SharedBudgetConsentForm.h"

void SharedBudgetConsentForm::setBudgets(SharedBudgetsViewModel *budgets)
{
    if (m_budgets == budgets)
        return;
    // Otherwise the previous list would still raise disclosureChanged here.
    if (m_budgets)
        disconnect(m_budgets, nullptr, this, nullptr);
    m_budgets = budgets;
    if (m_budgets)
        connect(m_budgets, &SharedBudgetsViewModel::consentChanged, this,
                &ConsentDisclosureForm::disclosureChanged);
    Q_EMIT budgetsChanged();
    // The new list may already hold its consent, so its signal alone would not be enough.
    Q_EMIT disclosureChanged();
}

std::optional<CDRDisclosure> SharedBudgetConsentForm::disclosure() const
{
    if (!m_budgets || !m_budgets->consent())
        return std::nullopt;
    return m_budgets->consent()->disclosure;
}

QCoro::Task<> SharedBudgetConsentForm::send(bool granted)
{
    // Kept in the frame: the form may go while the answer is on its way.
    const QPointer<SharedBudgetsViewModel> budgets(m_budgets);
    if (budgets)
        co_await budgets->setConsent(granted);
}
