// The insights screen's state and rules, so that they test without QML: which cards stand in the
// grid and in what order, the perks that unlock the forecast and spending cards (followed live
// from the coin store), the rows of every card, the assistant entry, the sheets and pushes, and
// what loads when.
//
// The screen owns its InsightsViewModel. A refresh awaits the model's refresh, then marks the tag
// totals stale once, then awaits the coin refresh; it holds what it uses, so the screen may go
// while it runs. The start-up task stops when the screen goes.
//
// Main thread only.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Insights/DailyInsightCards.h"
#include "ViewModels/Insights/InsightsRows.h"
#include "ViewModels/Insights/InsightsViewModel.h"
#include "ViewModels/Insights/SafeToSpendSettingsSheetModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

#include <memory>
#include <optional>

class APIClient;
class AdvanceService;
class CoinStore;
class CurrencyStore;
class FeatureFlagStore;
class OffboardedStore;
class SafeToSpendServicing;
class TabRouter;
class TaxEstimating;
class TransactionChanges;

class InsightsScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(InsightsViewModel *vm READ vm CONSTANT)
    // The texts of the money-moment, safe-to-spend and subscription cards.
    Q_PROPERTY(DailyInsightCards *daily READ daily CONSTANT)
    // The names of the cells shown (as in Cell), in the grid's order.
    Q_PROPERTY(QStringList shownCells READ shownCells NOTIFY shownCellsChanged)
    // What fills the screen: the loader until some answer is received, the disconnection notice,
    // the failure with a way to try again when nothing came, else the cards.
    Q_PROPERTY(Area area READ area NOTIFY areaChanged)
    Q_PROPERTY(bool isOffboarded READ isOffboarded NOTIFY offboardedChanged)
    Q_PROPERTY(QString offboardedReason READ offboardedReason NOTIFY offboardedChanged)
    Q_PROPERTY(bool showsAssistantEntry READ showsAssistantEntry NOTIFY showsAssistantEntryChanged)

    // The router's request, which any part of the application may make.
    Q_PROPERTY(bool showBreakdown READ showBreakdown NOTIFY showBreakdownChanged)
    Q_PROPERTY(bool showAllCategories READ showAllCategories WRITE setShowAllCategories NOTIFY
                       showAllCategoriesChanged)

    // Financial health; hasHealth false shows the card's message instead.
    Q_PROPERTY(bool hasHealth READ hasHealth NOTIFY contentChanged)
    Q_PROPERTY(double healthScore READ healthScore NOTIFY contentChanged)
    Q_PROPERTY(QString healthLabel READ healthLabel NOTIFY contentChanged)
    Q_PROPERTY(KeyedListModelBase *healthComponents READ healthComponents CONSTANT)

    // Income.
    Q_PROPERTY(int incomeCount READ incomeCount NOTIFY contentChanged)
    Q_PROPERTY(double estimatedNetPay READ estimatedNetPay NOTIFY contentChanged)
    // Of the one income, when there is exactly one; empty when absent.
    Q_PROPERTY(QString nextPayDate READ nextPayDate NOTIFY contentChanged)
    Q_PROPERTY(QString payCycle READ payCycle NOTIFY contentChanged)
    // Undefined when absent.
    Q_PROPERTY(QVariant confidenceScore READ confidenceScore NOTIFY contentChanged)
    Q_PROPERTY(KeyedListModelBase *incomeRows READ incomeRows CONSTANT)

    // The forecast.
    Q_PROPERTY(double cashNowTotal READ cashNowTotal NOTIFY contentChanged)
    Q_PROPERTY(KeyedListModelBase *accountRows READ accountRows CONSTANT)
    Q_PROPERTY(double comingTotal READ comingTotal NOTIFY contentChanged)
    Q_PROPERTY(KeyedListModelBase *comingRows READ comingRows CONSTANT)
    Q_PROPERTY(double goingTotal READ goingTotal NOTIFY contentChanged)
    Q_PROPERTY(KeyedListModelBase *goingRows READ goingRows CONSTANT)
    Q_PROPERTY(KeyedListModelBase *alertRows READ alertRows CONSTANT)

    // The spending breakdown.
    Q_PROPERTY(double spendingTotal READ spendingTotal NOTIFY contentChanged)
    Q_PROPERTY(int periodDays READ periodDays NOTIFY contentChanged)
    Q_PROPERTY(KeyedListModelBase *categoryRows READ categoryRows CONSTANT)
    Q_PROPERTY(bool showsCategoryToggle READ showsCategoryToggle NOTIFY categoriesShownChanged)
    Q_PROPERTY(QString categoryToggleText READ categoryToggleText NOTIFY categoriesShownChanged)

public:
    enum class Area { Loader, Offboarded, Failed, Cards };
    Q_ENUM(Area)

    // A cell of the grid, in the grid's order.
    enum class Cell {
        MoneyMoment,
        SafeToSpend,
        SubscriptionRadar,
        FinancialHealth,
        Income,
        ForecastUnavailable,
        CashPosition,
        // Where the forecast's two cards would stand.
        LockedForecast,
        NextThirtyDays,
        Alerts,
        // Where the spending breakdown would stand.
        LockedSpending,
        SpendingBreakdown,
        Tags,
        RecurringExpenses,
        TaxTime
    };
    Q_ENUM(Cell)

    // What decides the cells.
    struct CellInputs
    {
        bool hasDaily = false;
        QString momentType;
        bool hasSafeToSpendFigures = false;
        bool radarAvailable = false;
        bool hasCashflow = false;
        bool hasAlerts = false;
        bool hasCategories = false;
        bool ownsForecast = false;
        bool ownsSpending = false;
        bool taxAvailable = false;
    };

    struct Dependencies
    {
        APIClient *client = nullptr;
        // The cash advance offer.
        std::shared_ptr<AdvanceService> advance;
        std::shared_ptr<CoinStore> coins;
        std::shared_ptr<FeatureFlagStore> flags;
        std::shared_ptr<TabRouter> router;
        std::shared_ptr<OffboardedStore> offboarded;
        std::shared_ptr<TransactionChanges> changes;
        // The display currency of the daily cards' amounts.
        std::shared_ptr<CurrencyStore> currencies;
        std::shared_ptr<TaxEstimating> tax;
        // Saves the daily card's settings.
        std::shared_ptr<SafeToSpendServicing> safeToSpend;
    };

    static constexpr auto forecastPerk = "cashflow_forecast_7d";
    static constexpr auto spendingPerk = "spending_insights_7d";
    static constexpr qsizetype collapsedCategoryLimit = 5;
    static constexpr qsizetype forecastItemLimit = 3;

    // Over its installed wiring.
    explicit InsightsScreen(QObject *parent = nullptr);
    InsightsScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~InsightsScreen() override;

    // The rules, over plain values.
    static Area areaFor(AnswerState answer, bool isOffboarded);
    static QList<Cell> cellsFor(const CellInputs &inputs);
    // The money-moment types that get a card.
    static bool showsMoneyMoment(const QString &type);
    // Every income's net pay that reads as a whole wire number, added up exactly; 0 with none.
    static double estimatedNetPay(const QList<IncomeInsights> &incomes);
    // Every category while expanded or with five or fewer, else the first five.
    static qsizetype listedCategoryCount(qsizetype count, bool showAll);

    InsightsViewModel *vm() const { return m_vm.get(); }
    DailyInsightCards *daily() { return &m_daily; }
    QStringList shownCells() const { return m_shownCells; }
    Area area() const;
    bool isOffboarded() const;
    QString offboardedReason() const;
    bool showsAssistantEntry() const;

    bool showBreakdown() const;
    bool showAllCategories() const { return m_showAllCategories; }
    void setShowAllCategories(bool show);

    bool hasHealth() const;
    double healthScore() const;
    QString healthLabel() const;
    KeyedListModelBase *healthComponents() { return &m_healthComponents; }
    int incomeCount() const;
    double estimatedNetPay() const;
    QString nextPayDate() const;
    QString payCycle() const;
    QVariant confidenceScore() const;
    KeyedListModelBase *incomeRows() { return &m_incomeRows; }
    double cashNowTotal() const;
    KeyedListModelBase *accountRows() { return &m_accountRows; }
    double comingTotal() const;
    KeyedListModelBase *comingRows() { return &m_comingRows; }
    double goingTotal() const;
    KeyedListModelBase *goingRows() { return &m_goingRows; }
    KeyedListModelBase *alertRows() { return &m_alertRows; }
    double spendingTotal() const;
    int periodDays() const;
    KeyedListModelBase *categoryRows() { return &m_categoryRows; }
    bool showsCategoryToggle() const;
    QString categoryToggleText() const;

    // When the screen shows: a pending recurring-expenses request, the first load, the coins.
    Q_INVOKABLE void appear();
    QCoro::Task<> refresh() override;
    // The display currency changed: everything again.
    Q_INVOKABLE void refreshAll();
    // The categories changed, a daily card reported a change, or a bank connection finished
    // from the placeholder: the daily insights again.
    Q_INVOKABLE void reloadDaily();
    // The safe-to-spend card asks for its breakdown, as any part of the application may.
    Q_INVOKABLE void openBreakdown();
    // The recurring list, pushed unless it stands already; and gone from the stack.
    Q_INVOKABLE void openRecurringExpenses();
    Q_INVOKABLE void recurringExpensesClosed();
    // The breakdown sheet closed, however it closed: the request is taken back and the daily
    // insights load again.
    Q_INVOKABLE void breakdownClosed();
    // The settings sheet of the safe-to-spend card, over the card's figures and owned by `owner`;
    // null while the daily insights carry no figures. A save reloads the daily insights.
    Q_INVOKABLE SafeToSpendSettingsSheetModel *cardSettings(QObject *owner);
    // Reloads the daily insights; it holds their model, so it may run after the screen has gone.
    std::function<QCoro::Task<>()> dailyReloadAction() const;
    Q_INVOKABLE void toggleAllCategories();
    // The category transactions a row opens: its label, the breakdown's period and the row's
    // own amount; empty for a row that is not there.
    Q_INVOKABLE QVariantMap categoryDestination(int row) const;

Q_SIGNALS:
    void shownCellsChanged();
    void offboardedChanged();
    void areaChanged();
    void showsAssistantEntryChanged();
    // The recurring list is to be pushed.
    void recurringExpensesRequested();
    void showBreakdownChanged();
    void showAllCategoriesChanged();
    void contentChanged();
    void categoriesShownChanged();

private:
    void takeRecurringRequest();
    bool owns(const char *perk) const;
    void rebuildCells();
    void rebuildContent();
    void rebuildCategories();

    Dependencies m_dependencies;
    std::shared_ptr<InsightsViewModel> m_vm;
    DailyInsightCards m_daily;
    bool m_recurringStands = false;
    bool m_showAllCategories = false;
    bool m_showsAssistantEntry = false;
    QStringList m_shownCells;
    KeyedListModel<InsightsHealthRow> m_healthComponents;
    KeyedListModel<InsightsIncomeRow> m_incomeRows;
    KeyedListModel<InsightsAccountRow> m_accountRows;
    KeyedListModel<InsightsCashEventRow> m_comingRows;
    KeyedListModel<InsightsCashEventRow> m_goingRows;
    KeyedListModel<InsightsAlertRow> m_alertRows;
    KeyedListModel<InsightsCategoryRow> m_categoryRows;
    // Last: cancelled before the model goes, so that the start-up ends with the screen.
    Async::CancellationScope m_startUp;
};
