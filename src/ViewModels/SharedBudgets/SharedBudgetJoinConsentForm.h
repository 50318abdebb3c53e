// The consent a join asks for: the disclosure the join model loaded, and the answer sent through
// that model. The join that asked follows once the sheet has gone (joinAfterConsent), and only
// after a yes the service took.
#pragma once

#include "ViewModels/Components/ConsentDisclosureForm.h"
#include "ViewModels/SharedBudgets/SharedBudgetJoinViewModel.h"

#include <memory>

class SharedBudgetJoinConsentForm : public ConsentDisclosureForm
{
    Q_OBJECT

public:
    explicit SharedBudgetJoinConsentForm(std::shared_ptr<SharedBudgetJoinViewModel> model,
                                         QObject *parent = nullptr);

protected:
    std::optional<CDRDisclosure> disclosure() const override;
    QCoro::Task<> send(bool granted) override;

private:
    const std::shared_ptr<SharedBudgetJoinViewModel> m_model;
};
