// The alerts sheet of one budget: edits a copy of the budget's alert settings and saves them
// through the opening screen's game model, which updates the budget in its list. The sheet
// closes after a save, and also when the service no longer knows the budget (the model has then
// dropped it from the list); any other failure keeps the edits and says so.
//
// A save is not bound to the sheet: cancelling while it runs still lets the list take the change.
// Once the sheet has been asked to close, a press that lands before it has gone sends nothing.
//
// Main thread only.
#pragma once

#include "Models/CategoryBudget.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Budgets/BudgetAlertsEditor.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

class GamificationViewModel;

class BudgetAlertsEditModel : public QObject
{
    Q_OBJECT
    // "Groceries alerts".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(BudgetAlertsEditor *alerts READ alerts CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    BudgetAlertsEditModel(GamificationViewModel *vm, CategoryBudget budget,
                          QObject *parent = nullptr);
    ~BudgetAlertsEditModel() override;

    QString title() const;
    BudgetAlertsEditor *alerts() { return &m_alerts; }
    bool isSaving() const { return m_isSaving; }
    QString error() const { return m_error.textOrEmpty(); }

    // Nothing while a save runs, nor once finished() was emitted.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void titleChanged();
    void isSavingChanged();
    void errorChanged();
    // Saved, nothing to save, or the budget is gone: the sheet closes.
    void finished();

private:
    friend QCoro::Task<> runBudgetAlertsSave(QPointer<BudgetAlertsEditModel> model,
                                             QPointer<GamificationViewModel> vm, QString budgetId,
                                             QList<qint64> points, bool paceAlert);
    void finish();
    void setSaving(bool saving);
    void setError(const std::optional<LocalizedText> &error);

    const QPointer<GamificationViewModel> m_vm;
    const CategoryBudget m_budget;
    BudgetAlertsEditor m_alerts;
    bool m_isSaving = false;
    bool m_hasFinished = false;
    LocalizedMessage m_error {this, &BudgetAlertsEditModel::errorChanged};
};
