// The join sheet's object: its join model, made over SharedBudgetScreenServices with the code the
// sheet opens with, and the consent sheet's form, which it hands over as it asks for the consent
// sheet; a yes to the consent is followed by the join it was asked for once the consent sheet has
// gone. The joined budget is announced once, by id; a join
// that finishes after the sheet went still announces itself through the change feed, but not here.
//
// Main thread only.
#pragma once

#include "ViewModels/SharedBudgets/SharedBudgetJoinConsentForm.h"
#include "ViewModels/SharedBudgets/SharedBudgetJoinViewModel.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class SharedBudgetJoinForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SharedBudgetJoinViewModel *model READ model CONSTANT)

public:
    explicit SharedBudgetJoinForm(QObject *parent = nullptr);
    explicit SharedBudgetJoinForm(std::shared_ptr<SharedBudgetJoinViewModel> model,
                                  QObject *parent = nullptr);
    ~SharedBudgetJoinForm() override;

    SharedBudgetJoinViewModel *model() const { return m_model.get(); }
    ConsentDisclosureForm *consent() { return &m_consent; }

    // The code handed over by a link, or nothing; a complete code is looked up at once.
    Q_INVOKABLE void start(const QString &code);
    Q_INVOKABLE void join();
    // When the consent sheet comes up.
    Q_INVOKABLE void loadConsent();
    // When the consent sheet has gone: joins after a yes the service took.
    Q_INVOKABLE void joinAfterConsent();

Q_SIGNALS:
    void joined(const QString &budgetId);
    // A join was refused for want of consent: the consent sheet to present at once with `form`,
    // which stands as long as this object.
    void consentRequested(ConsentDisclosureForm *form);

private:
    const std::shared_ptr<SharedBudgetJoinViewModel> m_model;
    SharedBudgetJoinConsentForm m_consent {m_model};
};
