// The recurring-expenses screen: the list of the charges the service detected, a month calendar
// that marks the days on which they are next expected and the next pay day, the day the user
// picked to narrow the list, and the rows' confirm and remove actions.
//
// It keeps no list of its own: the expenses are read from the shared store on every access, so
// whatever changes the store (this screen, the home screen, a detail screen) shows here at once;
// expensesChanged() tells when to read again. Only a charge's next expected day marks the
// calendar: a charge is not projected forward by its frequency.
//
// Main thread only; bound to its screen: destroying the model stops its waits (a store load it
// asked for runs on for the store's other readers) and changes nothing afterwards.
#pragma once

#include "Models/RecurringExpense.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Recurring/RecurringActionReport.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class PaydayProviding;

class RecurringExpensesViewModel : public QObject
{
    Q_OBJECT
    // True while the first load of a store that never loaded runs from this model.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    // The start of the shown month, local midnight of its first day.
    Q_PROPERTY(QDateTime displayedMonth READ displayedMonth NOTIFY displayedMonthChanged)
    // An invalid date-time when no day is picked.
    Q_PROPERTY(QDateTime selectedDate READ selectedDateValue WRITE setSelectedDateValue NOTIFY
                       selectedDateChanged)
    // An invalid date-time while the pay day is unknown.
    Q_PROPERTY(QDateTime nextPayDate READ nextPayDateValue NOTIFY nextPayDateChanged)

public:
    // The calendar starts at the month of `today`.
    RecurringExpensesViewModel(std::shared_ptr<RecurringExpenseStore> store,
                               std::shared_ptr<PaydayProviding> payday,
                               QDate today = DayClock::shared()->today(),
                               QObject *parent = nullptr);
    ~RecurringExpensesViewModel() override;

    bool isLoading() const { return m_isLoading; }
    // In the language of the moment.
    std::optional<QString> error() const
    {
        return m_error ? std::optional(m_error->text()) : std::nullopt;
    }
    const std::optional<LocalizedText> &errorCause() const { return m_error; }
    QString errorText() const { return error().value_or(QString()); }
    const QDateTime &displayedMonth() const { return m_displayedMonth; }
    const std::optional<QDateTime> &selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const std::optional<QDateTime> &date);
    QDateTime selectedDateValue() const { return m_selectedDate.value_or(QDateTime()); }
    void setSelectedDateValue(const QDateTime &date);
    const std::optional<QDateTime> &nextPayDate() const { return m_nextPayDate; }
    QDateTime nextPayDateValue() const { return m_nextPayDate.value_or(QDateTime()); }

    // Days of the shown month on which a confirmed (unconfirmed) charge is next expected.
    QSet<int> confirmedDays() const;
    QSet<int> unconfirmedDays() const;
    // All of the store's charges while no day is picked; else, in the store's order, those next
    // expected on that day.
    QList<RecurringExpense> visibleExpenses() const;
    // The next pay day's day of the month when it lies in the shown month.
    std::optional<int> paydayInDisplayedMonth() const;
    // In the language chosen at the moment of the call.
    static QString loadFailedMessage();
    // The day a charge is next expected, when it names one.
    static std::optional<QDate> expectedDay(const RecurringExpense &expense);

    // When the screen comes into view: loads the store the first time, with isLoading set;
    // once it has loaded, only the pay day is asked again.
    QCoro::Task<> load();
    // Clears the error, then reloads the store and the pay day together and returns when both
    // are done. A failed store load sets loadFailedMessage(); a failed pay-day request keeps the
    // day known before.
    QCoro::Task<> refresh();
    // Calendar months, forwards or back; clears the picked day.
    void moveMonth(int by);
    QCoro::Task<> confirm(QUuid id);
    QCoro::Task<> remove(QUuid id);

Q_SIGNALS:
    void isLoadingChanged();
    void errorChanged();
    void displayedMonthChanged();
    void selectedDateChanged();
    void nextPayDateChanged();
    // The store's list changed: the day sets and the visible list may read differently.
    void expensesChanged();

private:
    QCoro::Task<> refreshNextPayDate();
    QCoro::Task<> act(QCoro::Task<RecurringExpenseStore::ActionOutcome> action,
                      LocalizedText failureText);
    QSet<int> daysWhere(bool confirmed) const;
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);
    void setDisplayedMonth(const QDateTime &month);
    void setNextPayDate(const std::optional<QDateTime> &date);

    const std::shared_ptr<RecurringExpenseStore> m_store;
    const std::shared_ptr<PaydayProviding> m_payday;
    bool m_isLoading = false;
    std::optional<LocalizedText> m_error;
    QDateTime m_displayedMonth;
    std::optional<QDateTime> m_selectedDate;
    std::optional<QDateTime> m_nextPayDate;
    // Last: destroying the model stops its waits while every other member still stands.
    Async::CancellationScope m_work;
};
