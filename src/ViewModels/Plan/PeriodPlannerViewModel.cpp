/*
 * Fetches a pay period's overview and the budgets, and steps between periods. An empty
 * m_displayedPeriodStart stands for the current period, whose start is learnt from the overview
 * that answers such a request. The methods that load, reload, select or step set their members
 * first, because loadOverview sends what these hold; it numbers its requests so that a late answer
 * to an older one is dropped. updateOverviewState turns the overview, the error and the budgets
 * into the state to show.
 */
#include "ViewModels/Plan/PeriodPlannerViewModel.h"

#include "Platform/WireDate.h"
#include "Services/PeriodPlanning.h"
#include "Services/PlannerPeriodRemembering.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/OfferedMonths.h"

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Days in a step when no overview gives readable dates to measure a period by.
constexpr int plannerFallbackPeriodDays = 14;

} // namespace

// The overview state is handed reload as its way to start over; the task that call returns runs on
// without being awaited.
PeriodPlannerViewModel::PeriodPlannerViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_overviewState([this] { reload(); })
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &PeriodPlannerViewModel::summaryChanged);
    // The earliest period on offer is measured from the clock, so a new day can close the step
    // back with no other change.
    connect(m_dependencies.clock.get(), &DayClock::dayChanged, this,
            &PeriodPlannerViewModel::periodStepsChanged);
    // updateOverviewState reads these three sources. m_hasReceivedBudgets has no signal here and
    // relies on budgetsChanged.
    for (auto changed :
         {&PeriodPlannerViewModel::overviewChanged, &PeriodPlannerViewModel::errorChanged,
          &PeriodPlannerViewModel::budgetsChanged})
        connect(this, changed, this, &PeriodPlannerViewModel::updateOverviewState);
    // Relayed from its two sources, so that the setters need not emit it.
    for (auto changed :
         {&PeriodPlannerViewModel::overviewChanged, &PeriodPlannerViewModel::isLoadingChanged})
        connect(this, changed, this, &PeriodPlannerViewModel::isRefreshingChanged);
}

void PeriodPlannerViewModel::updateOverviewState()
{
    // Budgets that came empty answer what a missing overview cannot: there is nothing to plan.
    const bool hasNoBudgets = m_hasReceivedBudgets && m_budgets.isEmpty();
    // An overview outranks the rest. With none held, no error means still asking; with an error,
    // an empty budget list that did arrive counts as an answer, while a failed budget read leaves
    // the overview's own error to be shown.
    if (m_overview)
        m_overviewState.setAnswered(false);
    else if (!m_error.isShown())
        // No overview is held: whatever was shown before answered another period.
        m_overviewState.setAsking(ScreenState::Held::Dropped);
    else if (hasNoBudgets)
        m_overviewState.setAnswered(true);
    else
        m_overviewState.setFailed(*m_error.cause());
}

std::optional<QDate> PeriodPlannerViewModel::parsePeriodDate(const QString &text)
{
    return WireDate::parseDate(QStringView(text));
}

QString PeriodPlannerViewModel::periodDateText(const QDate &date)
{
    return WireDate::formatDate(date);
}

// The selected type outranks the pay cycle the overview reports; with neither, a step falls back
// to a length in days.
std::optional<QString> PeriodPlannerViewModel::periodKind() const
{
    if (m_selectedPeriodType)
        return m_selectedPeriodType;
    if (m_overview)
        return m_overview->payCycle;
    return std::nullopt;
}

int PeriodPlannerViewModel::customPeriodLength() const
{
    if (!m_overview)
        return plannerFallbackPeriodDays;
    const std::optional<QDate> start = parsePeriodDate(m_overview->periodStart);
    const std::optional<QDate> end = parsePeriodDate(m_overview->periodEnd);
    if (!start || !end)
        return plannerFallbackPeriodDays;
    // Both ends count: 1 June to 14 June is 13 days apart and 14 days long.
    return int(start->daysTo(*end)) + 1;
}

std::optional<QDate> PeriodPlannerViewModel::shiftedPeriodStart(const QDate &start,
                                                                int periods) const
{
    const std::optional<QString> kind = periodKind();
    QDate shifted;
    // An empty kind equals none of these names and falls through to the custom length. addMonths
    // stays within the target month, 31 January plus one giving the last day of February, so a
    // step forward and back need not return to the same day.
    if (kind == u"weekly"_s)
        shifted = start.addDays(7 * periods);
    else if (kind == u"fortnightly"_s)
        shifted = start.addDays(14 * periods);
    else if (kind == u"monthly"_s)
        shifted = start.addMonths(periods);
    else
        shifted = start.addDays(qint64(customPeriodLength()) * periods);
    if (!shifted.isValid())
        return std::nullopt;
    return shifted;
}

std::optional<QString> PeriodPlannerViewModel::previousStepBase() const
{
    if (m_displayedPeriodStart)
        return m_displayedPeriodStart;
    if (m_overview)
        return m_overview->periodStart;
    return std::nullopt;
}

bool PeriodPlannerViewModel::canShowPreviousPeriod() const
{
    const std::optional<QString> base = previousStepBase();
    const std::optional<QDate> baseDate = base ? parsePeriodDate(*base) : std::nullopt;
    if (!baseDate)
        return false;
    const std::optional<QDate> previous = shiftedPeriodStart(*baseDate, -1);
    if (!previous)
        return false;
    // Tested on the previous period's start, so one that begins before that date is refused even
    // if it ends after it.
    return *previous >= OfferedMonths::earliestOfferedMonth(m_dependencies.clock->now()).date();
}

bool PeriodPlannerViewModel::canShowNextPeriod() const
{
    const std::optional<QDate> current
            = m_currentPeriodStart ? parsePeriodDate(*m_currentPeriodStart) : std::nullopt;
    if (!current)
        return false;
    // No displayed start means that the current period is on show.
    const std::optional<QDate> base
            = m_displayedPeriodStart ? parsePeriodDate(*m_displayedPeriodStart) : current;
    if (!base)
        return false;
    // At most one period past the current one can be shown. With fortnights and a current start of
    // 13 June the limit is 27 June: the step from 13 June is allowed, the step from 27 June to 11
    // July is not.
    const std::optional<QDate> candidate = shiftedPeriodStart(*base, 1);
    const std::optional<QDate> limit = shiftedPeriodStart(*current, 1);
    return candidate && limit && *candidate <= *limit;
}

std::optional<PlannerSummary> PeriodPlannerViewModel::summary() const
{
    if (!m_overview)
        return std::nullopt;
    // The starts are compared as text, which puts dates in order only while they are written year
    // first with padded months and days. Without a displayed start the summary is not a future
    // one.
    const bool future = m_displayedPeriodStart && m_currentPeriodStart
            && *m_currentPeriodStart < *m_displayedPeriodStart;
    return PlannerSummary::make(*m_overview, future);
}

QCoro::Task<> PeriodPlannerViewModel::load()
{
    // After a failed load neither holds, so the next call tries again.
    if (m_overview || m_isLoading)
        co_return;
    // Set before the first wait, so that a second call made meanwhile turns back above.
    setLoading(true);
    const Async::CancellationToken token = m_work.token();
    std::optional<QString> userID;
    try {
        auto resolving = m_dependencies.signedInUserID(token);
        userID = co_await resolving;
    } catch (const std::exception &) {
        // Without an id the planner goes on without a remembered period.
    }
    // After cancellation the object may be gone, so members are left alone from here on.
    if (token.isCancelled())
        co_return;
    m_userID = userID;
    // Settled before the overview is asked for, since the request carries the period type. A type
    // chosen while the id was awaited is kept.
    if (!m_selectedPeriodType && m_userID) {
        if (const auto remembered = m_dependencies.periodMemory->rememberedPeriod(*m_userID))
            setSelectedPeriodType(remembered->rawValue());
    }

    // Both requests are started before either is awaited, so they overlap.
    auto overviewStep = loadOverview();
    auto budgetsStep = loadBudgets();
    const bool latest = co_await overviewStep;
    co_await budgetsStep;
    // When a newer request has taken over, the loading flag is left to it.
    if (token.isCancelled() || !latest)
        co_return;
    // With nothing chosen or remembered, the overview's pay cycle becomes the selection; it is not
    // stored in periodMemory, as it is not the user's pick.
    if (!m_selectedPeriodType && m_overview)
        setSelectedPeriodType(m_overview->payCycle);
    if (!m_currentPeriodStart && m_overview)
        setCurrentPeriodStart(m_overview->periodStart);
    setLoading(false);
}

QCoro::Task<> PeriodPlannerViewModel::reload()
{
    // Cleared so that loadOverview can report a failure, which it does only when no overview is
    // held.
    setOverview(std::nullopt);
    // Emptied before the request, which then asks for the current period.
    setDisplayedPeriodStart(std::nullopt);
    setCurrentPeriodStart(std::nullopt);
    setLoading(true);
    const Async::CancellationToken token = m_work.token();
    auto overviewStep = loadOverview();
    auto budgetsStep = loadBudgets();
    const bool latest = co_await overviewStep;
    co_await budgetsStep;
    if (token.isCancelled() || !latest)
        co_return;
    if (!m_selectedPeriodType && m_overview)
        setSelectedPeriodType(m_overview->payCycle);
    setCurrentPeriodStart(m_overview ? std::optional(m_overview->periodStart) : std::nullopt);
    setLoading(false);
}

QCoro::Task<> PeriodPlannerViewModel::selectPeriodType(PlannerPeriod period)
{
    if (m_selectedPeriodType == period.rawValue())
        co_return;
    setSelectedPeriodType(period.rawValue());
    // Remembered before the load, so the choice is kept even if the overview fails to arrive.
    // Without a user id there is nothing to file it under.
    if (m_userID)
        m_dependencies.periodMemory->rememberPeriod(period, *m_userID);
    // The old starts were measured in the former type of period.
    setDisplayedPeriodStart(std::nullopt);
    setCurrentPeriodStart(std::nullopt);
    setLoading(true);
    auto step = loadOverviewAlone();
    if (!co_await step)
        co_return;
    setCurrentPeriodStart(m_overview ? std::optional(m_overview->periodStart) : std::nullopt);
    setLoading(false);
}

QCoro::Task<> PeriodPlannerViewModel::showPreviousPeriod()
{
    if (!canShowPreviousPeriod())
        co_return;
    // canShowPreviousPeriod() read and shifted the base already.
    const std::optional<QDate> previous
            = shiftedPeriodStart(*parsePeriodDate(*previousStepBase()), -1);
    // Moved before the load, because loadOverview sends this start.
    setDisplayedPeriodStart(periodDateText(*previous));
    setLoading(true);
    auto step = loadOverviewAlone();
    if (co_await step)
        setLoading(false);
}

QCoro::Task<> PeriodPlannerViewModel::showNextPeriod()
{
    if (!canShowNextPeriod())
        co_return;
    // The check above guarantees that m_currentPeriodStart holds a value; value_or's argument is
    // evaluated even when it is not needed.
    const QString base = m_displayedPeriodStart.value_or(*m_currentPeriodStart);
    // canShowNextPeriod() read and shifted the base already.
    const QString next = periodDateText(*shiftedPeriodStart(*parsePeriodDate(base), 1));
    // Coming back to the current period empties the displayed start: with fortnights, a current
    // start of 13 June and 30 May on show, the next start is 13 June and nothing is stored.
    setDisplayedPeriodStart(next == *m_currentPeriodStart ? std::nullopt : std::optional(next));
    setLoading(true);
    auto step = loadOverviewAlone();
    if (co_await step)
        setLoading(false);
}

QCoro::Task<bool> PeriodPlannerViewModel::loadOverviewAlone()
{
    const Async::CancellationToken token = m_work.token();
    auto step = loadOverview();
    const bool latest = co_await step;
    // The token is asked again after the wait. False tells the caller to change nothing more.
    co_return latest && !token.isCancelled();
}

QCoro::Task<bool> PeriodPlannerViewModel::loadOverview()
{
    setError(std::nullopt);
    // After two quick steps numbered 5 and 6, the answer to 5 finds 6 here and is dropped,
    // whichever arrives first.
    const qint64 request = ++m_overviewRequest;
    const Async::CancellationToken token = m_work.token();
    std::optional<PeriodOverview> answer;
    try {
        auto fetching = m_dependencies.service->fetchPeriodOverview(m_displayedPeriodStart,
                                                                    m_selectedPeriodType, token);
        answer = co_await fetching;
    } catch (const std::exception &) { }
    // The token comes first: once it is cancelled, m_overviewRequest must not be read.
    if (token.isCancelled() || request != m_overviewRequest)
        co_return false;
    // A failed read leaves a held overview in place and sets no error.
    if (answer)
        setOverview(answer);
    else if (!m_overview)
        setError(LocalizedText(
                [] { return AppLanguage::localized("Could not load period data."); }));
    // True says that this was still the latest request, not that it succeeded.
    co_return true;
}

QCoro::Task<> PeriodPlannerViewModel::loadBudgets()
{
    const Async::CancellationToken token = m_work.token();
    QList<CategoryBudget> budgets;
    bool received = false;
    try {
        auto fetching = m_dependencies.service->fetchBudgets(token);
        budgets = co_await fetching;
        received = true;
    } catch (const std::exception &) {
        // The planner shows no budgets rather than a message.
    }
    if (token.isCancelled())
        co_return;
    // Set before setBudgets, whose signal runs updateOverviewState, which reads it. A failed read
    // stores an empty list too, and this flag tells the two apart.
    m_hasReceivedBudgets = received;
    setBudgets(budgets);
}

void PeriodPlannerViewModel::setOverview(const std::optional<PeriodOverview> &overview)
{
    // Announced even when the new value equals the old, unlike the period setters below.
    m_overview = overview;
    Q_EMIT overviewChanged();
    Q_EMIT summaryChanged();
    Q_EMIT periodStepsChanged();
}

void PeriodPlannerViewModel::setBudgets(const QList<CategoryBudget> &budgets)
{
    m_budgets = budgets;
    Q_EMIT budgetsChanged();
}

void PeriodPlannerViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void PeriodPlannerViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void PeriodPlannerViewModel::setSelectedPeriodType(const std::optional<QString> &type)
{
    if (m_selectedPeriodType == type)
        return;
    m_selectedPeriodType = type;
    Q_EMIT selectedPeriodTypeChanged();
    // The type decides how far a step goes.
    Q_EMIT periodStepsChanged();
}

void PeriodPlannerViewModel::setDisplayedPeriodStart(const std::optional<QString> &start)
{
    if (m_displayedPeriodStart == start)
        return;
    m_displayedPeriodStart = start;
    Q_EMIT displayedPeriodStartChanged();
    Q_EMIT summaryChanged();
    // Both steps start from the displayed period when there is one.
    Q_EMIT periodStepsChanged();
}

void PeriodPlannerViewModel::setCurrentPeriodStart(const std::optional<QString> &start)
{
    if (m_currentPeriodStart == start)
        return;
    m_currentPeriodStart = start;
    Q_EMIT currentPeriodStartChanged();
    Q_EMIT summaryChanged();
    // The limit on the next step is counted from this start.
    Q_EMIT periodStepsChanged();
}
