/*
 * Keeps a single focused day from which the year, the month and the title are derived, so that
 * turning the page means moving that day. The moves compute a new day, bring it through
 * withinBounds() and hand it to focus(), which stores and signals it. The bounds stay in the form
 * they were given and are turned into days each time they are needed. A language change signals
 * the page as well, because the title and the locale name depend on it.
 */
#include "ViewModels/Components/CalendarPage.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Components/DayClock.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

int monthIndexOf(QDate day)
{
    // March 2025 gives 2025 * 12 + 2 = 24302; December 2025 and January 2026 give 24311 and 24312,
    // so neighbouring months differ by one across a year's end too.
    return day.year() * 12 + day.month() - 1;
}

} // namespace

CalendarPage::CalendarPage(QObject *parent)
    : QObject(parent)
{
    focus(DayClock::shared()->today());
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &CalendarPage::pageChanged);
}

std::optional<QDate> CalendarPage::dayOf(const QVariant &date)
{
    switch (date.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime moment = date.toDateTime();
        // Converted to local time before the date is taken: a moment late in the evening in UTC
        // may already be the next day here.
        if (moment.isValid())
            return moment.toLocalTime().date();
        return std::nullopt;
    }
    case QMetaType::QDate:
        if (date.toDate().isValid())
            return date.toDate();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void CalendarPage::setMinimumDate(const QVariant &date)
{
    if (m_minimumDate == date)
        return;
    m_minimumDate = date;
    Q_EMIT boundsChanged();
    // canGoBack and canGoForward notify through pageChanged, so a new bound has to signal the page
    // although the day shown stays the same.
    Q_EMIT pageChanged();
}

void CalendarPage::setMaximumDate(const QVariant &date)
{
    if (m_maximumDate == date)
        return;
    m_maximumDate = date;
    Q_EMIT boundsChanged();
    Q_EMIT pageChanged();
}

int CalendarPage::monthIndex() const
{
    return monthIndexOf(m_focused);
}

std::optional<int> CalendarPage::firstMonthIndex() const
{
    const std::optional<QDate> first = dayOf(m_minimumDate);
    return first ? std::optional(monthIndexOf(*first)) : std::nullopt;
}

std::optional<int> CalendarPage::lastMonthIndex() const
{
    const std::optional<QDate> last = dayOf(m_maximumDate);
    return last ? std::optional(monthIndexOf(*last)) : std::nullopt;
}

bool CalendarPage::canGoBack() const
{
    const std::optional<int> first = firstMonthIndex();
    return !first || monthIndex() > *first;
}

bool CalendarPage::canGoForward() const
{
    const std::optional<int> last = lastMonthIndex();
    return !last || monthIndex() < *last;
}

QString CalendarPage::title() const
{
    return AppLanguage::currentLocale().toString(QDate(year(), month(), 1), u"MMMM yyyy"_s);
}

QString CalendarPage::localeName() const
{
    return AppLanguage::currentLocale().name();
}

void CalendarPage::goBack()
{
    if (canGoBack())
        turnMonths(-1);
}

void CalendarPage::goForward()
{
    if (canGoForward())
        turnMonths(1);
}

void CalendarPage::turnMonths(int months)
{
    // addMonths() shortens the day to fit: 31 January goes to 28 February in 2025, and turning
    // back from there gives 28 January. A first day of 10 March takes a turn back from 5 April to
    // 10 March, not 5 March.
    focus(withinBounds(m_focused.addMonths(months)));
}

void CalendarPage::showMonthOf(const QVariant &date)
{
    focus(withinBounds(dayOf(date).value_or(DayClock::shared()->today())));
}

void CalendarPage::moveFocus(int days)
{
    focus(withinBounds(m_focused.addDays(days)));
}

void CalendarPage::moveFocusToFirstDay()
{
    // The keyboard's day is within the bounds, so a bound that this brings it to is on the page.
    focus(withinBounds(QDate(year(), month(), 1)));
}

void CalendarPage::moveFocusToLastDay()
{
    focus(withinBounds(QDate(year(), month(), m_focused.daysInMonth())));
}

QDate CalendarPage::withinBounds(QDate day) const
{
    if (const std::optional<QDate> last = dayOf(m_maximumDate); last && day > *last)
        day = *last;
    if (const std::optional<QDate> first = dayOf(m_minimumDate); first && day < *first)
        day = *first;
    return day;
}

bool CalendarPage::isSelectable(int year, int month, int day) const
{
    const QDate date(year, month, day);
    // 30 February, for instance, makes an invalid QDate, which must not reach the comparisons with
    // the bounds.
    if (!date.isValid())
        return false;
    const std::optional<QDate> first = dayOf(m_minimumDate);
    const std::optional<QDate> last = dayOf(m_maximumDate);
    return (!first || date >= *first) && (!last || date <= *last);
}

bool CalendarPage::isDayOf(int year, int month, int day, const QVariant &date)
{
    const std::optional<QDate> dateDay = dayOf(date);
    return dateDay && *dateDay == QDate(year, month, day);
}

void CalendarPage::focus(QDate day)
{
    // A move stopped by a bound ends on the same day and so signals nothing.
    if (day == m_focused)
        return;
    m_focused = day;
    Q_EMIT pageChanged();
}
