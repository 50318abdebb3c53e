// The pay-period planner's state: the overview of the displayed period, the user's budgets, which
// period is displayed and which one holds today, the period length (remembered per user on this
// computer), stepping one period back or forward, and the summary figures.
//
// Only the latest overview request is applied, and only the operation that started it ends the
// loading state, so quick steps never leave an older period on screen. A failed overview keeps
// the previous figures; only without any is "Could not load period data." told. No figure stands
// in for an overview that has not come (overviewState).
//
// Main thread only; bound to its screen: destroying the model stops its requests, which then
// change nothing. No operation throws.
#pragma once

#include "Models/CategoryBudget.h"
#include "Models/PeriodOverview.h"
#include "Platform/CancellationToken.h"
#include "Services/PlannerPeriod.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Plan/PlannerSummary.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PeriodPlanning;
class PlannerPeriodRemembering;

class PeriodPlannerViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool hasOverview READ hasOverview NOTIFY overviewChanged)
    // What stands where the overview goes: the loader until one comes, the overview (Ready), or
    // after a load that brought none, the invitation to make a budget when the user has none at
    // all (Empty), else the failure, whose "Try again" loads the current period again. Going
    // back to the current period drops the overview shown.
    Q_PROPERTY(ScreenState *overviewState READ overviewState CONSTANT)
    // A step or a change of period runs over the overview shown.
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    // Empty until known.
    Q_PROPERTY(
            QString selectedPeriodType READ selectedPeriodTypeText NOTIFY selectedPeriodTypeChanged)
    // Empty while the current period is displayed.
    Q_PROPERTY(QString displayedPeriodStart READ displayedPeriodStartText NOTIFY
                       displayedPeriodStartChanged)
    Q_PROPERTY(
            QString currentPeriodStart READ currentPeriodStartText NOTIFY currentPeriodStartChanged)
    Q_PROPERTY(bool canShowPreviousPeriod READ canShowPreviousPeriod NOTIFY periodStepsChanged)
    Q_PROPERTY(bool canShowNextPeriod READ canShowNextPeriod NOTIFY periodStepsChanged)
    Q_PROPERTY(bool hasSummary READ hasOverview NOTIFY overviewChanged)
    // Empty texts without an overview.
    Q_PROPERTY(PlannerSummary summary READ summaryOrEmpty NOTIFY summaryChanged)

public:
    using SignedInUserID
            = std::function<QCoro::Task<std::optional<QString>>(Async::CancellationToken)>;

    struct Dependencies
    {
        std::shared_ptr<PeriodPlanning> service;
        std::shared_ptr<PlannerPeriodRemembering> periodMemory;
        SignedInUserID signedInUserID;
        // Today, for the earliest month the planner may step back to; its turn may move that
        // month.
        std::shared_ptr<DayClock> clock = DayClock::shared();
    };

    explicit PeriodPlannerViewModel(Dependencies dependencies, QObject *parent = nullptr);

    const std::optional<PeriodOverview> &overview() const { return m_overview; }
    bool hasOverview() const { return m_overview.has_value(); }
    ScreenState *overviewState() { return &m_overviewState; }
    bool isRefreshing() const { return m_isLoading && m_overview; }
    const QList<CategoryBudget> &budgets() const { return m_budgets; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<QString> &selectedPeriodType() const { return m_selectedPeriodType; }
    QString selectedPeriodTypeText() const { return m_selectedPeriodType.value_or(QString()); }
    const std::optional<QString> &displayedPeriodStart() const { return m_displayedPeriodStart; }
    QString displayedPeriodStartText() const { return m_displayedPeriodStart.value_or(QString()); }
    const std::optional<QString> &currentPeriodStart() const { return m_currentPeriodStart; }
    QString currentPeriodStartText() const { return m_currentPeriodStart.value_or(QString()); }
    const std::optional<QString> &userID() const { return m_userID; }

    // Stepping back stays within the months the application offers; stepping forward goes at
    // most one period past the current one.
    bool canShowPreviousPeriod() const;
    bool canShowNextPeriod() const;
    std::optional<PlannerSummary> summary() const;
    PlannerSummary summaryOrEmpty() const { return summary().value_or(PlannerSummary {}); }

    // "yyyy-MM-dd", strictly; none for anything else.
    static std::optional<QDate> parsePeriodDate(const QString &text);
    static QString periodDateText(const QDate &date);

    // The first load, from the empty idle state only: the user, the remembered period length,
    // then the overview and the budgets together.
    QCoro::Task<> load();
    // Back to the current period: the overview and the budgets again.
    QCoro::Task<> reload();
    // Remembers the length for the user and shows the current period of that length.
    QCoro::Task<> selectPeriodType(PlannerPeriod period);
    QCoro::Task<> showPreviousPeriod();
    QCoro::Task<> showNextPeriod();

Q_SIGNALS:
    void overviewChanged();
    void isRefreshingChanged();
    void budgetsChanged();
    void isLoadingChanged();
    void errorChanged();
    void selectedPeriodTypeChanged();
    void displayedPeriodStartChanged();
    void currentPeriodStartChanged();
    // The stepping rules may have changed.
    void periodStepsChanged();
    void summaryChanged();

private:
    // The word that decides one period's step: the selected type, else the overview's pay cycle.
    std::optional<QString> periodKind() const;
    // Days from the overview's start to its end, both counted; 14 when they do not read.
    int customPeriodLength() const;
    std::optional<QDate> shiftedPeriodStart(const QDate &start, int periods) const;
    // The start a step back counts from: the displayed one, else the overview's.
    std::optional<QString> previousStepBase() const;

    // Applies its answer only while it is the latest overview request; true when it was, so the
    // operation that started it ends the loading.
    QCoro::Task<bool> loadOverview();
    QCoro::Task<> loadBudgets();
    // The overview step of a step or a type change, then the loading flag.
    QCoro::Task<bool> loadOverviewAlone();

    void setOverview(const std::optional<PeriodOverview> &overview);
    void setBudgets(const QList<CategoryBudget> &budgets);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);
    void setSelectedPeriodType(const std::optional<QString> &type);
    void setDisplayedPeriodStart(const std::optional<QString> &start);
    void setCurrentPeriodStart(const std::optional<QString> &start);
    void updateOverviewState();

    const Dependencies m_dependencies;
    std::optional<PeriodOverview> m_overview;
    QList<CategoryBudget> m_budgets;
    // The last budgets fetch was answered (an empty list then means none).
    bool m_hasReceivedBudgets = false;
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &PeriodPlannerViewModel::errorChanged};
    std::optional<QString> m_selectedPeriodType;
    std::optional<QString> m_displayedPeriodStart;
    std::optional<QString> m_currentPeriodStart;
    std::optional<QString> m_userID;
    // Counts overview requests: only the latest one's answer is applied.
    qint64 m_overviewRequest = 0;
    ScreenState m_overviewState;
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
