// The recurring-expenses screen's state for the view: the calendar's title, weekday letters and
// cells, the list's heading and rows, the summary, and the removal that waits for the user's
// answer. It reads everything through its RecurringExpensesViewModel, which reads the shared
// store, and rebuilds what the view shows whenever one of them or the language changes.
//
// Main thread only; made with its screen and gone with it. Confirmations and removals run on at
// the store when the screen goes.
#pragma once

#include "Models/RecurringExpense.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Recurring/RecurringCalendarCell.h"
#include "ViewModels/Recurring/RecurringExpenseListRow.h"
#include "ViewModels/Window/Refreshable.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DayClock;
class PaydayProviding;
class RecurringExpenseStore;
class RecurringExpensesViewModel;

class RecurringExpensesScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    // Ready or empty once the store has loaded, whoever loaded it; failed while its first load
    // failed here.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    // A failure after the store loaded, such as a removal's; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The shown month's full name and year, in the chosen language.
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY calendarChanged)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY calendarChanged)
    Q_PROPERTY(KeyedListModelBase *days READ days CONSTANT)
    // The place in `days` of the day Tab reaches (RecurringCalendarCell::keyboardEntry).
    Q_PROPERTY(int keyboardDay READ keyboardDay NOTIFY keyboardDayChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY listChanged)
    // "All Recurring", or "Due on" the picked day.
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY listChanged)
    // What the list says when it has no row.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY listChanged)
    Q_PROPERTY(KeyedListModelBase *expenses READ expenses CONSTANT)
    // The number of rows in the chosen language's digits.
    Q_PROPERTY(QString countText READ countText NOTIFY listChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    // This month's confirmed total; 0 when its text is not a number.
    Q_PROPERTY(double confirmedTotal READ confirmedTotal NOTIFY summaryChanged)
    // Empty without a next confirmed charge.
    Q_PROPERTY(QString nextConfirmedName READ nextConfirmedName NOTIFY summaryChanged)
    // Its day's label; empty when the charge has no readable date.
    Q_PROPERTY(QString nextConfirmedDate READ nextConfirmedDate NOTIFY summaryChanged)
    // Empty when the service sent none.
    Q_PROPERTY(QString waitingMessage READ waitingMessage NOTIFY summaryChanged)
    Q_PROPERTY(bool hasPendingRemoval READ hasPendingRemoval NOTIFY pendingRemovalChanged)
    // "Remove <name>?", "Remove this payment?" when none waits.
    Q_PROPERTY(QString removalTitle READ removalTitle NOTIFY pendingRemovalChanged)

public:
    // The calendar opens on the month of the clock's today and marks whatever day the clock says
    // it is.
    struct Dependencies
    {
        std::shared_ptr<RecurringExpenseStore> store;
        std::shared_ptr<PaydayProviding> payday;
        std::shared_ptr<DayClock> clock;
        Qt::DayOfWeek firstWeekday;
    };

    // Over its installed wiring.
    explicit RecurringExpensesScreen(QObject *parent = nullptr);
    explicit RecurringExpensesScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~RecurringExpensesScreen() override;

    RecurringExpensesViewModel &model() { return *m_model; }

    ScreenState *state() { return &m_state; }
    QString error() const;
    QString monthTitle() const;
    QStringList weekdaySymbols() const;
    KeyedListModelBase *days() { return &m_days; }
    int keyboardDay() const { return m_keyboardDay; }
    // The place the arrow keys reach from the day at `position`
    // (RecurringCalendarCell::keyboardStep).
    Q_INVOKABLE int dayBeside(int position, int step) const;
    bool hasSelection() const;
    QString listTitle() const;
    QString emptyText() const;
    KeyedListModelBase *expenses() { return &m_expenses; }
    QString countText() const;
    bool hasSummary() const;
    double confirmedTotal() const;
    QString nextConfirmedName() const;
    QString nextConfirmedDate() const;
    QString waitingMessage() const;
    bool hasPendingRemoval() const { return m_pendingRemoval.has_value(); }
    QString removalTitle() const;

    // When the screen comes into view.
    Q_INVOKABLE void appear();
    // The list goes back to every charge before the reload starts.
    QCoro::Task<> refresh() override;
    Q_INVOKABLE void moveMonth(int by);
    // A tap on the cell at `position`: picks its day, or lets go of it when it was picked.
    Q_INVOKABLE void tapDay(int position);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void confirm(const QString &id);
    // Asks before removing: the charge waits for confirmRemoval() or cancelRemoval().
    Q_INVOKABLE void requestRemoval(const QString &id);
    Q_INVOKABLE void confirmRemoval();
    Q_INVOKABLE void cancelRemoval();

Q_SIGNALS:
    void errorChanged();
    void calendarChanged();
    void listChanged();
    void summaryChanged();
    void pendingRemovalChanged();
    void keyboardDayChanged();

private:
    void updateState();
    void rebuildDays();
    void rebuildList();
    std::optional<RecurringExpense> expense(const QString &id) const;

    const std::shared_ptr<RecurringExpenseStore> m_store;
    const std::shared_ptr<DayClock> m_clock;
    const Qt::DayOfWeek m_firstWeekday;
    std::unique_ptr<RecurringExpensesViewModel> m_model;
    ScreenState m_state;
    KeyedListModel<RecurringCalendarCell> m_days;
    int m_keyboardDay = -1;
    KeyedListModel<RecurringExpenseListRow> m_expenses;
    std::optional<RecurringExpense> m_pendingRemoval;
};
