// The consent to shared budgets: the disclosure the shared-budget list loaded, filled in when it
// arrives, and the answer sent through that list, which loads again on success and keeps a
// refusal as its error.
#pragma once

#include "ViewModels/Components/ConsentDisclosureForm.h"
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"

#include <QPointer>

class SharedBudgetConsentForm : public ConsentDisclosureForm
{
    Q_OBJECT
    Q_PROPERTY(SharedBudgetsViewModel *budgets READ budgets WRITE setBudgets NOTIFY budgetsChanged)

public:
    using ConsentDisclosureForm::ConsentDisclosureForm;

    SharedBudgetsViewModel *budgets() const { return m_budgets; }
    void setBudgets(SharedBudgetsViewModel *budgets);

Q_SIGNALS:
    void budgetsChanged();

protected:
    std::optional<CDRDisclosure> disclosure() const override;
    QCoro::Task<> send(bool granted) override;

private:
    QPointer<SharedBudgetsViewModel> m_budgets;
};
