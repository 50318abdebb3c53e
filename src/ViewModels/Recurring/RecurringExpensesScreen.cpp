/*
 * Presents the recurring charges as a month calendar, a list and a summary. The view's calls go to
 * the model, which holds the month and the selected day; changes come back as signals from the
 * model and the shared store. These rebuild the day cells and the list rows, or announce that
 * texts computed on reading have changed. The charge waiting for the user's consent to its removal
 * is held by the screen itself. Calendar positions taken by its methods are indexes into the cells
 * built last.
 */
#include "ViewModels/Recurring/RecurringExpensesScreen.h"

#include "Services/PaydayProviding.h"
#include "Services/RecurringExpenseStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/DateLabels.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Recurring/RecurringCalendar.h"
#include "ViewModels/Recurring/RecurringExpensesViewModel.h"
#include "ViewModels/ScreenWiring.h"

#include <utility>

RecurringExpensesScreen::RecurringExpensesScreen(QObject *parent)
    : RecurringExpensesScreen(ScreenWiring<RecurringExpensesScreen>::dependencies(), parent)
{ }

// Members are initialised in the order of their declaration, so m_store and m_clock must be
// declared before m_model: its initialiser moves dependencies.store away and reads today through
// m_clock.
RecurringExpensesScreen::RecurringExpensesScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_clock(std::move(dependencies.clock))
    , m_firstWeekday(dependencies.firstWeekday)
    , m_model(std::make_unique<RecurringExpensesViewModel>(
              std::move(dependencies.store), std::move(dependencies.payday), m_clock->today()))
    , m_state([this] { appear(); })
{
    RecurringExpensesViewModel *model = m_model.get();
    connect(model, &RecurringExpensesViewModel::errorChanged, this,
            &RecurringExpensesScreen::errorChanged);
    // Bound to the screen's own signal, so the state is worked out again both after a new model
    // error and after a language change, which emits errorChanged too.
    connect(this, &RecurringExpensesScreen::errorChanged, this,
            &RecurringExpensesScreen::updateState);
    for (const auto changed :
         {&RecurringExpenseStore::hasLoadedChanged, &RecurringExpenseStore::expensesChanged})
        connect(m_store.get(), changed, this, &RecurringExpensesScreen::updateState);
    connect(model, &RecurringExpensesViewModel::isLoadingChanged, this,
            &RecurringExpensesScreen::updateState);
    // These are the model's inputs to the calendar: the month picks the grid, the others the marks
    // on it. An input added to rebuildDays() needs its signal here.
    for (const auto changed : {&RecurringExpensesViewModel::displayedMonthChanged,
                               &RecurringExpensesViewModel::selectedDateChanged,
                               &RecurringExpensesViewModel::nextPayDateChanged,
                               &RecurringExpensesViewModel::expensesChanged}) {
        connect(model, changed, this, &RecurringExpensesScreen::rebuildDays);
    }
    connect(model, &RecurringExpensesViewModel::displayedMonthChanged, this,
            &RecurringExpensesScreen::calendarChanged);
    connect(model, &RecurringExpensesViewModel::selectedDateChanged, this,
            &RecurringExpensesScreen::rebuildList);
    connect(model, &RecurringExpensesViewModel::expensesChanged, this,
            &RecurringExpensesScreen::rebuildList);
    // The rows carry a busy flag taken from the store's updating ids, so the list has to be
    // rebuilt when an action starts or ends, even if no charge changed.
    connect(m_store.get(), &RecurringExpenseStore::updatingIDsChanged, this,
            &RecurringExpensesScreen::rebuildList);
    connect(m_store.get(), &RecurringExpenseStore::summaryChanged, this,
            &RecurringExpensesScreen::summaryChanged);
    // Most texts are computed when read and need only their signal. The rows hold a frequency
    // label already translated, so they must be built again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        Q_EMIT errorChanged();
        Q_EMIT calendarChanged();
        Q_EMIT summaryChanged();
        Q_EMIT pendingRemovalChanged();
        rebuildList();
    });
    // A screen left open past midnight rings the new today.
    connect(m_clock.get(), &DayClock::dayChanged, this, &RecurringExpensesScreen::rebuildDays);
    // The signals report only later changes. The first fill is made here, since the store is
    // shared and may have loaded before this screen existed.
    rebuildDays();
    rebuildList();
    updateState();
}

RecurringExpensesScreen::~RecurringExpensesScreen() = default;

QString RecurringExpensesScreen::error() const
{
    return m_model->errorText();
}

QString RecurringExpensesScreen::monthTitle() const
{
    return DateLabels::fullMonthYearLabel(m_model->displayedMonth().date(),
                                          AppLanguage::currentLocale());
}

// Starts at the same m_firstWeekday that rebuildDays() gives the grid; with different values the
// headings would stand over the wrong columns.
QStringList RecurringExpensesScreen::weekdaySymbols() const
{
    return RecurringCalendar::weekdaySymbols(AppLanguage::currentLocale(), m_firstWeekday);
}

bool RecurringExpensesScreen::hasSelection() const
{
    return m_model->selectedDate().has_value();
}

QString RecurringExpensesScreen::listTitle() const
{
    const auto &selected = m_model->selectedDate();
    if (!selected)
        return AppLanguage::localized("All Recurring");
    return AppLanguage::localized("Due on %1")
            .arg(DateLabels::dayMonthLabel(selected->date(), AppLanguage::currentLocale()));
}

QString RecurringExpensesScreen::emptyText() const
{
    return hasSelection() ? AppLanguage::localized("No charges due on this date.")
                          : AppLanguage::localized("No recurring expenses detected yet.");
}

// Counts the rows of the last rebuildList(), so with a day selected it is that day's number,
// written with the locale's digits.
QString RecurringExpensesScreen::countText() const
{
    return AppLanguage::currentLocale().toString(m_expenses.count());
}

bool RecurringExpensesScreen::hasSummary() const
{
    return m_store->summary().has_value();
}

// 0 stands for a missing summary as well as for a total that does not read; hasSummary() tells the
// first case apart.
double RecurringExpensesScreen::confirmedTotal() const
{
    const auto &summary = m_store->summary();
    if (!summary)
        return 0;
    return WireMoney::readCountingUnreadableAsZero(summary->totalConfirmedThisMonth).toDouble();
}

QString RecurringExpensesScreen::nextConfirmedName() const
{
    const auto &summary = m_store->summary();
    return summary && summary->nextConfirmed ? summary->nextConfirmed->merchantName : QString();
}

// Empty without a summary, without a next confirmed charge, or when its day does not read. In the
// last case nextConfirmedName() still gives the name.
QString RecurringExpensesScreen::nextConfirmedDate() const
{
    const auto &summary = m_store->summary();
    if (!summary || !summary->nextConfirmed)
        return {};
    const auto day = RecurringExpensesViewModel::expectedDay(*summary->nextConfirmed);
    return day ? DateLabels::dayMonthLabel(*day, AppLanguage::currentLocale()) : QString();
}

QString RecurringExpensesScreen::waitingMessage() const
{
    const auto &summary = m_store->summary();
    return summary ? summary->unconfirmedMessage.value_or(QString()) : QString();
}

// With a pending charge named "Gym" this reads "Remove Gym?". Once the pending charge is cleared
// the general wording takes the name's place.
QString RecurringExpensesScreen::removalTitle() const
{
    const QString name = m_pendingRemoval ? m_pendingRemoval->merchantName
                                          : AppLanguage::localized("this payment");
    return AppLanguage::localized("Remove %1?").arg(name);
}

// The order decides what is shown. Once the store has loaded, its charges win, so a later failure
// does not replace the list with the failed state. Before that, an error counts only when no load
// is running; during a retry the state goes back to asking although the old error may still be
// set.
void RecurringExpensesScreen::updateState()
{
    if (m_store->hasLoaded())
        m_state.setAnswered(m_store->expenses().isEmpty());
    else if (!m_model->isLoading() && m_model->error())
        m_state.setFailed(*m_model->errorCause());
    else
        m_state.setAsking();
}

void RecurringExpensesScreen::appear()
{
    // Stopped by the model when the screen goes.
    m_model->load();
}

// The selection is dropped before the wait, so the list is back to its unfiltered form while the
// new data is on its way.
QCoro::Task<> RecurringExpensesScreen::refresh()
{
    m_model->setSelectedDate(std::nullopt);
    // The model stops its waits when the screen goes; nothing here is touched afterwards.
    co_await m_model->refresh();
}

void RecurringExpensesScreen::moveMonth(int by)
{
    m_model->moveMonth(by);
}

// A tap toggles: a selected day is cleared, another one takes the selection. Positions outside the
// grid and cells with day 0, which stand for no day of the month, are ignored.
void RecurringExpensesScreen::tapDay(int position)
{
    if (position < 0 || position >= m_days.count())
        return;
    const RecurringCalendarCell &cell = m_days.rows().at(position);
    if (cell.day == 0)
        return;
    if (cell.isSelected)
        m_model->setSelectedDate(std::nullopt);
    else
        m_model->setSelectedDate(cell.date);
}

void RecurringExpensesScreen::clearSelection()
{
    m_model->setSelectedDate(std::nullopt);
}

void RecurringExpensesScreen::confirm(const QString &id)
{
    // Runs on at the store when the screen goes; the store sends nothing for a busy charge.
    m_model->confirm(QUuid::fromString(id));
}

// Keeps a copy of the charge, so the question can still name it if the store drops it meanwhile.
// An id the store does not hold changes nothing, and asking again for the same unchanged charge
// emits nothing.
void RecurringExpensesScreen::requestRemoval(const QString &id)
{
    const auto pending = expense(id);
    if (!pending || pending == m_pendingRemoval)
        return;
    m_pendingRemoval = pending;
    Q_EMIT pendingRemovalChanged();
}

void RecurringExpensesScreen::confirmRemoval()
{
    if (!m_pendingRemoval)
        return;
    // Copied first, because cancelRemoval() empties m_pendingRemoval. Clearing before the removal
    // starts also makes a second confirmation do nothing.
    const QUuid id = m_pendingRemoval->id;
    cancelRemoval();
    m_model->remove(id);
}

void RecurringExpensesScreen::cancelRemoval()
{
    if (!m_pendingRemoval)
        return;
    m_pendingRemoval.reset();
    Q_EMIT pendingRemovalChanged();
}

// Builds the whole grid anew from the displayed month and the marks. The keyboard's entry cell is
// derived from the new rows, so it must follow the replace; its signal goes out only when the
// position moved.
void RecurringExpensesScreen::rebuildDays()
{
    const RecurringCalendarCell::Marks marks {
            .today = m_clock->today(),
            .selected = m_model->selectedDate()
                    ? std::optional<QDate>(m_model->selectedDate()->date())
                    : std::nullopt,
            .confirmedDays = m_model->confirmedDays(),
            .unconfirmedDays = m_model->unconfirmedDays(),
            .payday = m_model->paydayInDisplayedMonth()};
    m_days.replace(
            RecurringCalendarCell::grid(m_model->displayedMonth().date(), m_firstWeekday, marks));
    const int keyboardDay = RecurringCalendarCell::keyboardEntry(m_days.rows());
    if (keyboardDay != m_keyboardDay) {
        m_keyboardDay = keyboardDay;
        Q_EMIT keyboardDayChanged();
    }
}

int RecurringExpensesScreen::dayBeside(int position, int step) const
{
    return RecurringCalendarCell::keyboardStep(m_days.rows(), position, step);
}

// Takes the busy ids once, so the rows of one rebuild agree with each other. listChanged comes
// after the replace, because the count is read from the new rows, and it is emitted even when the
// rows are equal: the title and the empty text depend on the selection too.
void RecurringExpensesScreen::rebuildList()
{
    const QSet<QUuid> busy = m_store->updatingIDs();
    QList<RecurringExpenseListRow> rows;
    for (const RecurringExpense &expense : m_model->visibleExpenses())
        rows.append(RecurringExpenseListRow::from(expense, busy.contains(expense.id)));
    m_expenses.replace(rows);
    Q_EMIT listChanged();
}

// Looks in the store and not in the visible rows, so a charge is found even when the selected day
// hides it. Text that is no UUID becomes the null id.
std::optional<RecurringExpense> RecurringExpensesScreen::expense(const QString &id) const
{
    return m_store->expense(QUuid::fromString(id));
}
