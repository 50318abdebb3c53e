// The month a date picker shows, which of its days may be chosen and the day the keyboard is on.
// Months are numbered 1 to 12. Bounds are optional: an undefined or null bound leaves that side
// open; a bound given as a moment counts by the day it falls on in the system's time zone. The
// keyboard's day is always on the page: the page turns with it, and turning the page takes it to
// the same day of the other month (or that month's last). It never leaves the bounds.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class CalendarPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int year READ year NOTIFY pageChanged)
    Q_PROPERTY(int month READ month NOTIFY pageChanged)
    Q_PROPERTY(QVariant minimumDate READ minimumDate WRITE setMinimumDate NOTIFY boundsChanged)
    Q_PROPERTY(QVariant maximumDate READ maximumDate WRITE setMaximumDate NOTIFY boundsChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY pageChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY pageChanged)
    // The month and year in the chosen language ("March 2025", "marzo 2025").
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    // The chosen language's locale, for the grid's weekday names and first day of the week.
    Q_PROPERTY(QString localeName READ localeName NOTIFY pageChanged)
    // The day of the month the keyboard is on.
    Q_PROPERTY(int focusedDay READ focusedDay NOTIFY pageChanged)

public:
    // Starts on the month of today.
    explicit CalendarPage(QObject *parent = nullptr);

    int year() const { return m_focused.year(); }
    int month() const { return m_focused.month(); }
    int focusedDay() const { return m_focused.day(); }

    QVariant minimumDate() const { return m_minimumDate; }
    void setMinimumDate(const QVariant &date);
    QVariant maximumDate() const { return m_maximumDate; }
    void setMaximumDate(const QVariant &date);

    // Whether the month before (after) the page still holds a day within the bounds.
    bool canGoBack() const;
    bool canGoForward() const;

    QString title() const;
    QString localeName() const;

    // Turns to the previous (next) month when it may be shown.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    // Turns as many months on (back, when negative), as far as the bounds let.
    Q_INVOKABLE void turnMonths(int months);
    // Puts the keyboard on the day of `date`, or on today when no date is given, brought within
    // the bounds, and turns to its month.
    Q_INVOKABLE void showMonthOf(const QVariant &date);
    // Moves the keyboard's day on by `days` (back, when negative), as far as the bounds let.
    Q_INVOKABLE void moveFocus(int days);
    // Moves the keyboard to the first (last) day of the page that may be chosen.
    Q_INVOKABLE void moveFocusToFirstDay();
    Q_INVOKABLE void moveFocusToLastDay();

    // Whether the day is a real date within the bounds.
    Q_INVOKABLE bool isSelectable(int year, int month, int day) const;
    // Whether the day is the one `date` falls on; no date matches no day.
    Q_INVOKABLE static bool isDayOf(int year, int month, int day, const QVariant &date);

    // The day of a QML date (a moment) or of a C++ QDate; none for anything else.
    static std::optional<QDate> dayOf(const QVariant &date);

Q_SIGNALS:
    void pageChanged();
    void boundsChanged();

private:
    // Months counted from year 0, so that turning a page is one step.
    int monthIndex() const;
    std::optional<int> firstMonthIndex() const;
    std::optional<int> lastMonthIndex() const;
    // `day` brought within the bounds; bounds the wrong way round bring it to the first.
    QDate withinBounds(QDate day) const;
    void focus(QDate day);

    QDate m_focused;
    QVariant m_minimumDate;
    QVariant m_maximumDate;
};
