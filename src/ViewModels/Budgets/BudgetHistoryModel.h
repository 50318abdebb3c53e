// The page of one category budget: a summary of the budget with its alerts, the period running
// today with its transactions, and the budget's closed periods. Budgets and periods come from the
// opening screen's game model, so the page follows what that model has taken in (an alert edit,
// a refresh); the running period's transactions it loads itself.
//
// The page asks its screen to close (closeRequested) when the budget is gone: after a delete,
// and after the replan or alerts sheet closes when the budget has left the list. A delete the
// service refuses keeps the page open and says so.
//
// Main thread only; bound to its screen: destroying the model stops its reads.
#pragma once

#include "Models/BudgetPeriod.h"
#include "Models/CategoryBudget.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Budgets/BudgetTransactionRows.h"
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"
#include "ViewModels/KeyedListModel.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class CurrencyStore;
class GamificationViewModel;

// A closed period of the budget in the history list.
struct BudgetHistoryEntry
{
    QString id;
    // The BudgetPeriod.
    QVariant period;

    static std::array<ListRole<BudgetHistoryEntry>, 2> roles();
    friend bool operator==(const BudgetHistoryEntry &, const BudgetHistoryEntry &) = default;
};

class BudgetHistoryModel : public QObject
{
    Q_OBJECT
    // The CategoryBudget as the opening screen knew it, and as the list holds it now.
    Q_PROPERTY(QVariant budget READ budgetValue CONSTANT)
    Q_PROPERTY(QVariant liveBudget READ liveBudgetValue NOTIFY liveBudgetChanged)
    Q_PROPERTY(QString name READ name NOTIFY textsChanged)
    Q_PROPERTY(QString periodType READ periodType CONSTANT)
    Q_PROPERTY(QString limitText READ limitText NOTIFY textsChanged)
    Q_PROPERTY(QString categorySymbol READ categorySymbol CONSTANT)
    Q_PROPERTY(QString alertsSummary READ alertsSummary NOTIFY liveBudgetChanged)

    Q_PROPERTY(bool hasCurrentPeriod READ hasCurrentPeriod NOTIFY currentPeriodChanged)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY liveBudgetChanged)
    Q_PROPERTY(QColor periodColor READ periodColor NOTIFY liveBudgetChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY liveBudgetChanged)
    Q_PROPERTY(QString spentText READ spentText NOTIFY liveBudgetChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY liveBudgetChanged)
    Q_PROPERTY(QString periodDates READ periodDates NOTIFY currentPeriodChanged)

    Q_PROPERTY(BudgetTransactionRows *transactions READ transactions CONSTANT)
    // BudgetHistoryEntry rows keyed by id: the budget's periods newest first, without pending ones.
    Q_PROPERTY(KeyedListModelBase *closedPeriods READ closedPeriods CONSTANT)

    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY isDeletingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY deleteErrorChanged)

public:
    // Its transactions are read over `loading`.
    BudgetHistoryModel(GamificationViewModel *vm, CategoryBudget budget,
                       BudgetTransactionsViewModel::Dependencies loading,
                       QObject *parent = nullptr);
    ~BudgetHistoryModel() override;

    const CategoryBudget &budget() const { return m_budget; }
    QVariant budgetValue() const { return QVariant::fromValue(m_budget); }
    // The first listed budget with the budget's id; the budget itself when none is.
    CategoryBudget liveBudget() const;
    QVariant liveBudgetValue() const { return QVariant::fromValue(liveBudget()); }
    QString name() const;
    QString periodType() const { return m_budget.periodType; }
    QString limitText() const;
    QString categorySymbol() const;
    QString alertsSummary() const;

    std::optional<BudgetPeriod> currentPeriod() const;
    bool hasCurrentPeriod() const { return currentPeriod().has_value(); }
    // The status with the days left (an unknown count as 0), or the period's name without one.
    QString periodLabel() const;
    QColor periodColor() const;
    QString remainingText() const;
    QString spentText() const;
    double fraction() const;
    QString periodDates() const;

    BudgetTransactionRows *transactions() { return &m_rows; }
    BudgetTransactionsViewModel &loader() { return m_loader; }
    KeyedListModelBase *closedPeriods() { return &m_closedPeriods; }
    bool isDeleting() const { return m_isDeleting; }
    QString deleteError() const { return m_deleteError.textOrEmpty(); }

    // Loads the running period's transactions; nothing without a running period. Runs again by
    // itself when the running period changes.
    Q_INVOKABLE void loadPeriodTransactions();
    // After a change of transaction data: the transactions and the game model again.
    Q_INVOKABLE void reloadAll();
    Q_INVOKABLE void deleteBudget();
    Q_INVOKABLE void refreshAfterReplan();
    Q_INVOKABLE void closeIfRemoved();

Q_SIGNALS:
    void liveBudgetChanged();
    void currentPeriodChanged();
    void textsChanged();
    void isDeletingChanged();
    void deleteErrorChanged();
    // The budget is gone: the screen closes and tells its opener.
    void closeRequested();

private:
    friend QCoro::Task<> runBudgetDelete(QPointer<BudgetHistoryModel> model,
                                         QPointer<GamificationViewModel> vm, QString budgetId);
    friend QCoro::Task<> runRefreshAfterReplan(QPointer<BudgetHistoryModel> model,
                                               QPointer<GamificationViewModel> vm);
    bool isListed() const;
    void followPeriods();
    void setDeleting(bool deleting);
    void setDeleteError(const std::optional<LocalizedText> &error);
    QString money(double amount) const;

    const QPointer<GamificationViewModel> m_vm;
    const CategoryBudget m_budget;
    const std::shared_ptr<CurrencyStore> m_currency;
    std::optional<QString> m_currentPeriodId;
    bool m_isDeleting = false;
    LocalizedMessage m_deleteError {this, &BudgetHistoryModel::deleteErrorChanged};
    KeyedListModel<BudgetHistoryEntry> m_closedPeriods;
    BudgetTransactionsViewModel m_loader;
    BudgetTransactionRows m_rows;
};
