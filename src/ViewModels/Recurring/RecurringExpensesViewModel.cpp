/*
 * Answers the calendar's questions from the store's current list and runs the screen's requests as
 * coroutines. The day sets and the visible list are worked out on each call from the store, the
 * shown month and the picked day, while the setters emit only when a value really changes. load()
 * leads to refresh(), which runs the store's load beside the pay day's request; confirm() and
 * remove() share act(). Since the model can be destroyed during a wait, load() and refresh() check
 * a token, and act() a QPointer, before they touch a member again.
 */
#include "ViewModels/Recurring/RecurringExpensesViewModel.h"

#include "Models/ServerDate.h"
#include "Platform/Async.h"
#include "Services/PaydayProviding.h"
#include "Services/RecurringExpenseStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/DateLabels.h"
#include "ViewModels/Window/RetryHint.h"

#include <QPointer>

#include <exception>
#include <utility>

namespace {

// The year counts too: 5 March 2025 does not belong to March 2026.
bool sameMonth(const QDate &day, const QDate &month)
{
    return day.year() == month.year() && day.month() == month.month();
}

} // namespace

std::optional<QDate> RecurringExpensesViewModel::expectedDay(const RecurringExpense &expense)
{
    if (!expense.nextExpected)
        return std::nullopt;
    // The moment becomes a local day, so 23:30 UTC on 4 May is 5 May at UTC+2. A text that does
    // not parse ends like a missing one: the charge marks no day.
    if (const auto moment = parseServerDate(*expense.nextExpected))
        return DateLabels::localDay(*moment);
    return std::nullopt;
}

// Any day of the month serves as `today`: 17 May gives the start of 1 May, the form that
// moveMonth() keeps.
RecurringExpensesViewModel::RecurringExpensesViewModel(std::shared_ptr<RecurringExpenseStore> store,
                                                       std::shared_ptr<PaydayProviding> payday,
                                                       QDate today, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_payday(std::move(payday))
    , m_displayedMonth(QDate(today.year(), today.month(), 1).startOfDay())
{
    // Signal to signal: nothing is copied, so listeners read the store anew. Qt drops the
    // connection with this model, though the store may live on.
    connect(m_store.get(), &RecurringExpenseStore::expensesChanged, this,
            &RecurringExpensesViewModel::expensesChanged);
}

RecurringExpensesViewModel::~RecurringExpensesViewModel() = default;

void RecurringExpensesViewModel::setSelectedDate(const std::optional<QDateTime> &date)
{
    if (m_selectedDate == date)
        return;
    m_selectedDate = date;
    Q_EMIT selectedDateChanged();
}

void RecurringExpensesViewModel::setSelectedDateValue(const QDateTime &date)
{
    // An invalid date-time lets go of the picked day, the mirror of what selectedDateValue()
    // returns when none is picked.
    setSelectedDate(date.isValid() ? std::optional(date) : std::nullopt);
}

QSet<int> RecurringExpensesViewModel::confirmedDays() const
{
    return daysWhere(true);
}

QSet<int> RecurringExpensesViewModel::unconfirmedDays() const
{
    return daysWhere(false);
}

QSet<int> RecurringExpensesViewModel::daysWhere(bool confirmed) const
{
    QSet<int> days;
    for (const RecurringExpense &expense : m_store->expenses()) {
        if (expense.confirmed != confirmed)
            continue;
        const auto day = expectedDay(expense);
        // Only the day number is kept, so the month has to match first: otherwise 31 January would
        // mark 31 March. Two charges on one day leave a single entry.
        if (day && sameMonth(*day, m_displayedMonth.date()))
            days.insert(day->day());
    }
    return days;
}

QList<RecurringExpense> RecurringExpensesViewModel::visibleExpenses() const
{
    if (!m_selectedDate)
        return m_store->expenses();
    // Both sides are compared as local days, so the time of day in the picked moment does not
    // matter.
    const QDate selectedDay = m_selectedDate->toLocalTime().date();
    QList<RecurringExpense> visible;
    for (const RecurringExpense &expense : m_store->expenses()) {
        // An empty optional equals no date, so a charge without a readable day drops out of the
        // list while a day is picked.
        if (expectedDay(expense) == selectedDay)
            visible.append(expense);
    }
    return visible;
}

std::optional<int> RecurringExpensesViewModel::paydayInDisplayedMonth() const
{
    if (!m_nextPayDate)
        return std::nullopt;
    const QDate payday = m_nextPayDate->toLocalTime().date();
    if (!sameMonth(payday, m_displayedMonth.date()))
        return std::nullopt;
    return payday.day();
}

QString RecurringExpensesViewModel::loadFailedMessage()
{
    return AppLanguage::localized("Could not load recurring expenses. %1").arg(retryHint());
}

QCoro::Task<> RecurringExpensesViewModel::load()
{
    if (m_store->hasLoaded()) {
        auto refreshing = refreshNextPayDate();
        co_await refreshing;
        co_return;
    }
    // Taken before the wait and held by the coroutine itself, so it can still be asked once the
    // model and m_work are gone.
    const Async::CancellationToken token = m_work.token();
    setLoading(true);
    auto refreshing = refresh();
    co_await refreshing;
    if (!token.isCancelled())
        setLoading(false);
}

QCoro::Task<> RecurringExpensesViewModel::refresh()
{
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    // Both requests leave now; the pay day's is awaited after the store's.
    auto paying = refreshNextPayDate();
    // The token ends only this wait; the store's load goes on for its other readers.
    auto loading = Async::withCancellation(m_store->load(), token);
    bool failed = false;
    try {
        co_await loading;
    } catch (const std::exception &) {
        // Only noted here, because the token must be checked before setError() touches the model.
        failed = true;
    }
    if (token.isCancelled())
        co_return;
    // The function is stored rather than its text, so the message follows a later change of
    // language.
    if (failed)
        setError(LocalizedText(&RecurringExpensesViewModel::loadFailedMessage));
    // Reached after a failed store load too. The pay day's task swallows its own exceptions, so it
    // cannot replace the error just set.
    co_await paying;
}

QCoro::Task<> RecurringExpensesViewModel::refreshNextPayDate()
{
    PayDayAnswer answer;
    try {
        auto fetching = m_payday->fetchNextPayDate(m_work.token());
        answer = co_await fetching;
    } catch (const std::exception &) {
        // The day known before stays marked.
        co_return;
    }
    // Insights without figures say nothing of the pay day and leave the day known before; a day
    // they give that does not read clears the mark.
    if (answer.tellsPayDay)
        setNextPayDate(answer.day);
}

void RecurringExpensesViewModel::moveMonth(int by)
{
    // The shown month is held as its first day, so no day is clipped on the way: 1 January moved
    // by 1 is 1 February, by -1 it is 1 December.
    const QDate month = m_displayedMonth.date().addMonths(by);
    // A step out of the calendar's range changes nothing, the picked day included.
    if (!month.isValid())
        return;
    setDisplayedMonth(month.startOfDay());
    // Cleared after the month is set, so a listener to displayedMonthChanged() still sees the old
    // picked day. A step of 0 clears it as well.
    setSelectedDate(std::nullopt);
}

QCoro::Task<> RecurringExpensesViewModel::confirm(QUuid id)
{
    LocalizedText failureText(
            [] { return AppLanguage::localized("Failed to confirm. Try again."); });
    auto acting = act(m_store->confirm(id), std::move(failureText));
    co_await acting;
}

QCoro::Task<> RecurringExpensesViewModel::remove(QUuid id)
{
    LocalizedText failureText(
            [] { return AppLanguage::localized("Failed to remove. Try again."); });
    auto acting = act(m_store->remove(id), std::move(failureText));
    co_await acting;
}

QCoro::Task<>
RecurringExpensesViewModel::act(QCoro::Task<RecurringExpenseStore::ActionOutcome> action,
                                LocalizedText failureText)
{
    // Made before the wait: it turns null when the model is destroyed, while `this` would dangle.
    const QPointer<RecurringExpensesViewModel> self(this);
    auto reporting = reportRecurringAction(std::move(action));
    const RecurringActionReport report = co_await reporting;
    // The action ran on at the store after the screen had gone.
    if (!self)
        co_return;
    // m_error is read after the wait, so the report is weighed against the error of that moment,
    // not of the tap.
    setError(errorAfter(report, m_error, failureText));
}

void RecurringExpensesViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void RecurringExpensesViewModel::setError(const std::optional<LocalizedText> &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void RecurringExpensesViewModel::setDisplayedMonth(const QDateTime &month)
{
    if (m_displayedMonth == month)
        return;
    m_displayedMonth = month;
    Q_EMIT displayedMonthChanged();
}

void RecurringExpensesViewModel::setNextPayDate(const std::optional<QDateTime> &date)
{
    if (m_nextPayDate == date)
        return;
    m_nextPayDate = date;
    Q_EMIT nextPayDateChanged();
}
