/*
 * Keeps the home screen's card lists in step with the dashboard model, the recurring expenses, the
 * language and the local day. Each change signal names the parts it touches; rebuild() adds them
 * to m_heldParts and asks m_rebuilds for a pass, which runs rebuildHeld(). That pass refills the
 * held parts from the current state of the sources, not from anything the signals carried, and
 * ends with one rowsChanged().
 */
#include "ViewModels/Dashboard/HomeCards.h"

#include "Models/ServerDate.h"
#include "Services/RecurringExpenseStore.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"

#include <initializer_list>
#include <utility>

namespace {

// The context goes unchanged to every Row::from(), so all rows of a list are built against the
// same moment.
template<typename Row, typename Item, typename... Context>
QList<Row> rowsOf(const QList<Item> &items, const Context &...context)
{
    QList<Row> rows;
    rows.reserve(items.size());
    for (const auto &item : items)
        rows.append(Row::from(item, context...));
    return rows;
}

} // namespace

// m_rebuilds is built from *m_home, so m_home has to be declared before it in the class.
HomeCards::HomeCards(std::shared_ptr<DashboardViewModel> home,
                     std::shared_ptr<RecurringExpenseStore> recurring,
                     std::shared_ptr<DayClock> clock, QObject *parent)
    : QObject(parent)
    , m_home(std::move(home))
    , m_recurringStore(std::move(recurring))
    , m_clock(std::move(clock))
    , m_rebuilds(*m_home, this, [this] { rebuildHeld(); })
{
    // QML reads these through the screen's properties and must never collect them.
    for (QObject *object : std::initializer_list<QObject *> {
                 &m_accounts, &m_transactions, &m_recurring, &m_nextBill, &m_checklistSteps,
                 &m_missions, &m_quest, &m_activeChallenges, &m_dailyChallenges, &m_joinable})
        keptByCpp(object);
    watch();
    // The model may already hold data whose signals went out before this object existed, so the
    // first fill cannot wait for one.
    rebuild(All);
}

void HomeCards::watch()
{
    DashboardViewModel *home = m_home.get();
    const auto rebuilding = [this](int parts) {
        return [this, parts] {
            rebuild(parts);
        };
    };
    for (const auto signal :
         {&DashboardViewModel::accountsChanged, &DashboardViewModel::recentTransactionsChanged}) {
        connect(home, signal, this, rebuilding(Rows));
    }
    connect(home, &DashboardViewModel::onboardingChanged, this, rebuilding(Checklist));
    connect(m_recurringStore.get(), &RecurringExpenseStore::expensesChanged, this,
            rebuilding(Recurring));
    // missionChanged belongs here because the current mission stands in when no mission is active.
    for (const auto signal :
         {&DashboardViewModel::activeMissionsChanged, &DashboardViewModel::missionChanged,
          &DashboardViewModel::currentQuestChanged, &DashboardViewModel::activeChallengesChanged,
          &DashboardViewModel::activeDailyChallengesChanged}) {
        connect(home, signal, this, rebuilding(GameCards));
    }
    // Each joinable card is built with the slug being joined, so the start and the end of a join
    // both refill the list.
    for (const auto signal : {&DashboardViewModel::joinableChallengesChanged,
                              &DashboardViewModel::enrollingSlugChanged}) {
        connect(home, signal, this, rebuilding(Joinable));
    }
    // Due labels and frequencies, the accounts' types, the steps and the cards' texts are words
    // of the chosen language.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            rebuilding(Rows | Recurring | Checklist | GameCards));
    // The bills' due days and the challenges' days left are counted again when the next local
    // day begins.
    connect(m_clock.get(), &DayClock::dayChanged, this, rebuilding(Recurring | GameCards));
}

void HomeCards::rebuild(int parts)
{
    // Parts add up until the pass: Rows, then Checklist, then Rows again leave Rows | Checklist,
    // and each is rebuilt once.
    m_heldParts |= parts;
    m_rebuilds.request();
}

void HomeCards::rebuildHeld()
{
    // Emptied before the work starts, so that parts requested during the rebuild stay held for a
    // later pass instead of being wiped at the end.
    const int parts = std::exchange(m_heldParts, 0);
    if (parts & Rows)
        rebuildRows();
    if (parts & Recurring)
        rebuildRecurring();
    if (parts & Checklist)
        rebuildChecklist();
    if (parts & GameCards)
        rebuildGameCards();
    if (parts & Joinable)
        rebuildJoinable();
    Q_EMIT rowsChanged();
}

// Expenses without a date that parses are passed over, and the strict comparison keeps the first
// of equals: with 9 March, none, 2 March and 2 March, the third wins. Dates are not compared with
// today, so one already past can be the result.
std::optional<RecurringExpense>
HomeCards::nextRecurringExpense(const QList<RecurringExpense> &expenses)
{
    std::optional<RecurringExpense> next;
    QDateTime earliest;
    for (const auto &expense : expenses) {
        const auto date
                = expense.nextExpected ? parseServerDate(*expense.nextExpected) : std::nullopt;
        if (date && (!next || *date < earliest)) {
            next = expense;
            earliest = *date;
        }
    }
    return next;
}

QList<Mission> HomeCards::shownMissions(const QList<Mission> &active,
                                        const std::optional<Mission> &current)
{
    // QList::first() must not be asked for more than the list holds, hence the minimum. The
    // current mission is used only when the active list is empty; it is never added to others.
    QList<Mission> shown = active.first(std::min(active.size(), missionCardLimit));
    if (shown.isEmpty() && current)
        shown.append(*current);
    return shown;
}

void HomeCards::rebuildRows()
{
    QList<BankAccount> active;
    for (const auto &account : m_home->accounts()) {
        if (account.isActive)
            active.append(account);
    }
    m_accounts.replace(rowsOf<HomeAccountCard>(active));
    m_transactions.replace(rowsOf<HomeTransactionRow>(m_home->recentTransactions()));
}

void HomeCards::rebuildRecurring()
{
    const auto &expenses = m_recurringStore->expenses();
    const QDate today = m_clock->today();
    QList<HomeRecurringRow> rows;
    for (const auto &expense : expenses.first(std::min(expenses.size(), recurringRowLimit)))
        rows.append(HomeRecurringRow::from(expense, today));
    m_recurring.replace(std::move(rows));
    // Searched over all expenses, not just the rows shown, since the earliest may lie beyond
    // recurringRowLimit. The list holds one row or none.
    const auto next = nextRecurringExpense(expenses);
    m_nextBill.replace(next ? QList {HomeRecurringRow::from(*next, today)}
                            : QList<HomeRecurringRow> {});
}

void HomeCards::rebuildChecklist()
{
    // Ready steps come before waiting ones; without a summary the list is emptied.
    const auto &summary = m_home->onboarding();
    m_checklistSteps.replace(
            summary ? rowsOf<ChecklistStepRow>(summary->readySteps() + summary->waitingSteps())
                    : QList<ChecklistStepRow> {});
}

void HomeCards::rebuildGameCards()
{
    m_missions.replace(
            rowsOf<HomeMissionCard>(shownMissions(m_home->activeMissions(), m_home->mission())));
    const auto &quest = m_home->currentQuest();
    m_quest.replace(quest ? QList {HomeQuestCard::from(*quest)} : QList<HomeQuestCard> {});
    // Read once, so that both challenge lists count their days left from the same moment.
    const QDateTime now = m_clock->now();
    m_activeChallenges.replace(rowsOf<HomeChallengeCard>(m_home->activeChallenges(), now));
    m_dailyChallenges.replace(rowsOf<HomeChallengeCard>(m_home->activeDailyChallenges(), now));
}

void HomeCards::rebuildJoinable()
{
    QList<HomeJoinableCard> cards;
    for (const auto &challenge : m_home->joinableChallenges())
        cards.append(HomeJoinableCard::from(challenge, m_home->enrollingSlug()));
    m_joinable.replace(cards);
}
