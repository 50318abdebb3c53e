// The pay-period planner screen's state and rules, so that they test without QML: its planner
// and game models, the create-budget sheet it asks for, the period picker's selection, the header's
// title and badges, the rows and totals of the table cards and the summary's figures.
//
// The screen owns both models, so their requests stop when it goes. A pick of period shows at
// once and the picker follows the model again once the last pick has ended.
//
// Main thread only.
#pragma once

#include "Models/SharedBudgetSummary.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Plan/PeriodPlannerViewModel.h"
#include "ViewModels/Plan/PlannerLines.h"
#include "ViewModels/Plan/PlannerPeriodPick.h"
#include "ViewModels/Window/Refreshable.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// A table card's total line.
struct PlannerTotals
{
    Q_GADGET
    Q_PROPERTY(QString projected MEMBER projected CONSTANT)
    Q_PROPERTY(QString actual MEMBER actual CONSTANT)
    Q_PROPERTY(QString excess MEMBER excess CONSTANT)
    // A PlannerExcessTone.
    Q_PROPERTY(int excessTone MEMBER excessTone CONSTANT)
    // The line as a screen reader hears it: "Total, projected $100.00, actual $80.00, excess
    // +$20.00".
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)
    // What the total counts, under it, where it is not the sum of the lines; empty for none.
    Q_PROPERTY(QString note MEMBER note CONSTANT)

public:
    // The excess as a signed amount, or a dash when `excess` is none; the note is said after
    // the figures.
    static PlannerTotals make(const QString &projected, const QString &actual,
                              std::optional<double> excess, const PlannerMoney &money,
                              const std::optional<QString> &note = std::nullopt);

    QString projected;
    QString actual;
    QString excess;
    int excessTone = 0;
    QString spoken;
    QString note;

    friend bool operator==(const PlannerTotals &, const PlannerTotals &) = default;
};

class SharedBudgetServicing;

class PeriodPlannerScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(PeriodPlannerViewModel *vm READ vm CONSTANT)
    Q_PROPERTY(GamificationViewModel *gamVM READ gamVM CONSTANT)
    // The picker's raw value: "weekly", "fortnightly" or "monthly".
    Q_PROPERTY(QString periodSelection READ periodSelection WRITE setPeriodSelection NOTIFY
                       periodSelectionChanged)
    // "Loading…" without an overview, else the period's first and last days.
    Q_PROPERTY(QString periodTitle READ periodTitle NOTIFY contentChanged)
    Q_PROPERTY(QString payCycleLabel READ payCycleLabel NOTIFY contentChanged)
    Q_PROPERTY(bool showsProjectionBadge READ showsProjectionBadge NOTIFY contentChanged)

    Q_PROPERTY(KeyedListModelBase *incomeRows READ incomeRows CONSTANT)
    Q_PROPERTY(KeyedListModelBase *budgetRows READ budgetRows CONSTANT)
    Q_PROPERTY(KeyedListModelBase *otherRows READ otherRows CONSTANT)
    Q_PROPERTY(KeyedListModelBase *billRows READ billRows CONSTANT)
    Q_PROPERTY(PlannerTotals incomeTotals READ incomeTotals NOTIFY contentChanged)
    Q_PROPERTY(PlannerTotals budgetTotals READ budgetTotals NOTIFY contentChanged)
    Q_PROPERTY(PlannerTotals otherTotals READ otherTotals NOTIFY contentChanged)

    // The summary card's figures.
    Q_PROPERTY(QString incomeAmount READ incomeAmount NOTIFY contentChanged)
    Q_PROPERTY(QString expensesAmount READ expensesAmount NOTIFY contentChanged)
    Q_PROPERTY(QString balanceAmount READ balanceAmount NOTIFY contentChanged)
    Q_PROPERTY(bool balanceIsNegative READ balanceIsNegative NOTIFY contentChanged)
    Q_PROPERTY(QString incomeSpentText READ incomeSpentText NOTIFY contentChanged)
    Q_PROPERTY(QColor incomeSpentColor READ incomeSpentColor NOTIFY contentChanged)
    Q_PROPERTY(double incomeSpentFraction READ incomeSpentFraction NOTIFY contentChanged)

public:
    struct Dependencies
    {
        std::unique_ptr<PeriodPlannerViewModel> vm;
        std::unique_ptr<GamificationViewModel> gamVM;
        // The display currency and the locale of the language chosen, read at each rebuild.
        std::function<PlannerMoney()> money;
        // Asked for the user's shared budgets only when two of their lines bear one name.
        std::shared_ptr<SharedBudgetServicing> sharedBudgets;
    };

    // Over its installed wiring.
    explicit PeriodPlannerScreen(QObject *parent = nullptr);
    PeriodPlannerScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~PeriodPlannerScreen() override;

    PeriodPlannerViewModel *vm() const { return m_dependencies.vm.get(); }
    GamificationViewModel *gamVM() const { return m_dependencies.gamVM.get(); }
    QString periodSelection() const;
    void setPeriodSelection(const QString &rawValue);
    QString periodTitle() const;
    QString payCycleLabel() const;
    bool showsProjectionBadge() const;

    KeyedListModelBase *incomeRows() { return &m_incomeRows; }
    KeyedListModelBase *budgetRows() { return &m_budgetRows; }
    KeyedListModelBase *otherRows() { return &m_otherRows; }
    KeyedListModelBase *billRows() { return &m_billRows; }
    const PlannerTotals &incomeTotals() const { return m_incomeTotals; }
    const PlannerTotals &budgetTotals() const { return m_budgetTotals; }
    const PlannerTotals &otherTotals() const { return m_otherTotals; }

    QString incomeAmount() const;
    QString expensesAmount() const;
    QString balanceAmount() const;
    bool balanceIsNegative() const;
    QString incomeSpentText() const;
    QColor incomeSpentColor() const;
    double incomeSpentFraction() const;

    // The CategoryBudget of the planner's budgets with that id, or nothing; ask again on
    // budgetsChanged.
    Q_INVOKABLE QVariant budget(const QString &budgetId) const;

    // A line's PlannerDest (its `destination`): asks the view for the screen it opens.
    Q_INVOKABLE void open(const QVariant &destination);

    // The screen shows: the planner's first load and the game model's, each once.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void showPreviousPeriod();
    Q_INVOKABLE void showNextPeriod();
    // A card's add button: asks for a new budget's form (budgetFormRequested).
    Q_INVOKABLE void addBudget();
    // Closing a create-budget sheet, however it closed, reloads the planner.
    Q_INVOKABLE void budgetSheetClosed();
    // The planner again, then the game model.
    Q_INVOKABLE void currencyChanged();
    QCoro::Task<> refresh() override;

Q_SIGNALS:
    // The new budget's form, to present at once.
    void budgetFormRequested();
    void periodSelectionChanged();
    void contentChanged();
    void budgetsChanged();
    // The screens the lines open; `item` is the PeriodOtherExpense.
    void budgetHistoryRequested(const QString &budgetId);
    void otherSpendingRequested(const QVariant &item, const QString &periodStart,
                                const QString &periodEnd);
    void billRequested(const QString &billID);
    void sharedBudgetRequested(const QString &sharedBudgetID);

private:
    void rebuild();
    // Once for the screen, and again after a refresh: the lines are told apart again with the
    // list, and stay as they are without it.
    QCoro::Task<> tellSharedBudgetsApart();
    double percentIncomeSpent() const;

    Dependencies m_dependencies;
    PlannerMoney m_money;
    PlannerPeriodPick m_pick;
    KeyedListModel<PlannerLineRow> m_incomeRows;
    KeyedListModel<PlannerLineRow> m_budgetRows;
    KeyedListModel<PlannerLineRow> m_otherRows;
    KeyedListModel<PlannerBillRow> m_billRows;
    PlannerTotals m_incomeTotals;
    PlannerTotals m_budgetTotals;
    PlannerTotals m_otherTotals;
    QList<SharedBudgetSummary> m_sharedBudgets;
    bool m_asksForSharedBudgets = false;
    // Last: pick tasks that end after the screen has gone change nothing.
    Async::CancellationScope m_work;
};
Q_DECLARE_METATYPE(PlannerTotals)
