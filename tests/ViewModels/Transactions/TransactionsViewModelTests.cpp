/*
 * Runs the transactions view model on a BankingService whose client talks to a scriptable fake,
 * and checks both the state it publishes and the signals it sends on the way. The fixture routes
 * the list endpoint to a generated history. Answers queued with script() are used up first, in
 * order, and later requests fall back to the route. To stop a load midway, a test queues a held
 * answer, starts the task, waits for the held request, looks at the model, then releases the
 * request and runs the task to its end. The clock is a fixture member read through a lambda, so a
 * test can move time by assigning to it.
 */
#include "ViewModels/Transactions/TransactionsViewModel.h"

#include "NewYorkInGermanTest.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TemporaryExportFolder.h"
#include "TransactionPages.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Midnight by default, so with day 1 this gives the first instant of a month in New York, the form
// in which the model reports its selected and available months.
QDateTime transactionsNewYork(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone("America/New_York"));
}

// 150 in March 2025, then 100 in February unless told otherwise, newest first as the service
// lists them.
std::vector<nlohmann::json> history(const std::string &idPrefix = "t-", int inMarch = 150,
                                    int inFebruary = 100)
{
    // The day counts down from 28 to 1 and starts over, so 150 March entries are five full rounds
    // plus ten: days 19 to 28 get six entries, the others five. Stopping at 28 keeps each date
    // valid in February too. 15:00 UTC is 10:00 or 11:00 in New York, so an entry has the same
    // calendar day in both zones.
    std::vector<nlohmann::json> all;
    for (int index = 0; index < inMarch + inFebruary; ++index) {
        const int month = index < inMarch ? 3 : 2;
        const int day = 28 - index % 28;
        char date[32];
        std::snprintf(date, sizeof date, "2025-%02d-%02dT15:00:00Z", month, day);
        all.push_back(TransactionPages::transaction(idPrefix + std::to_string(index), date));
    }
    return all;
}

// Keeps the order of the list, so comparing two results checks the sequence as well as the
// members. A template, so it takes whatever range of transactions the model or its groups hand
// out.
template<typename Transactions> QStringList transactionsIds(const Transactions &transactions)
{
    QStringList list;
    for (const Transaction &each : transactions)
        list.append(each.id);
    return list;
}

// Member order matters here: the client and the clock value are declared before the model that
// uses them, so they are built first and destroyed last.
class TransactionsViewModelTest : public NewYorkInGermanTest
{
protected:
    // The base set-up runs first, then the default history of 250 is routed. The model already
    // exists by then, but it asks for nothing until a test starts a load.
    void SetUp() override
    {
        NewYorkInGermanTest::SetUp();
        serve(history());
    }

    // The list the fake pages from now on.
    void serve(std::vector<nlohmann::json> all)
    {
        // The list is moved into the handler, which then owns it, so the caller's vector may
        // change or go away afterwards. Calling this again in the same test changes what later
        // requests see, not what was already answered.
        m_client.fake.route("GET", "bank/transactions/",
                            [all = std::move(all)](const Fake::RecordedRequest &request) {
                                return TransactionPages::answer(all, request);
                            });
    }

    // Counts from the start of the test, not from the last call, so a second load adds to the
    // earlier requests. Exports go to a path of their own and are not among these.
    std::vector<Fake::RecordedRequest> pageRequests() const
    {
        return m_client.fake.requestsTo("GET", "bank/transactions/");
    }

    ClientOverFake m_client;
    TestSupport::TemporaryExportFolder m_exports;
    // Noon on 20 March 2025, which makes March 2025 the current month unless a test says
    // otherwise. The model gets a lambda that reads this member at each call, so a later
    // assignment takes effect without building a new model.
    QDateTime m_now = transactionsNewYork(2025, 3, 20, 12);
    TransactionsViewModel m_model {std::make_shared<BankingService>(m_client.client()), [this] {
                                       return m_now;
                                   }};
};

TEST_F(TransactionsViewModelTest, ANewModelShowsTheEmptyCurrentMonthWithItsDays)
{
    // The clock is moved before the model is built, because the constructor already picks the
    // current month. The fixture's own model was made with March 2025, so a second one is needed
    // to see February of a leap year with its 29 days.
    m_now = transactionsNewYork(2024, 2, 10, 12);
    const TransactionsViewModel leapFebruary(std::make_shared<BankingService>(m_client.client()),
                                             [this] { return m_now; });

    EXPECT_EQ(leapFebruary.selectedMonth(), transactionsNewYork(2024, 2, 1));
    EXPECT_EQ(leapFebruary.daysInSelectedMonth(), 29);
    EXPECT_TRUE(leapFebruary.availableMonths().isEmpty());
    EXPECT_TRUE(leapFebruary.monthTransactions().isEmpty());
    EXPECT_TRUE(leapFebruary.dayGroups().isEmpty());
    EXPECT_TRUE(leapFebruary.currentMonthSummary().categoryGroups.isEmpty());
}

TEST_F(TransactionsViewModelTest, TheFirstLoadReadsTheWholeHistoryInPagesOfAHundred)
{
    QSignalSpy loading(&m_model, &TransactionsViewModel::isLoadingChanged);
    // February is chosen first so that the later check for March proves that the load itself moved
    // the selection.
    m_model.setSelectedMonth(transactionsNewYork(2025, 2, 1));

    runTask(m_model.loadIfNeeded());

    std::vector<std::string> asked;
    for (const auto &request : pageRequests())
        asked.push_back(request.target);
    // 250 transactions at a hundred per page take three requests: two full pages, then one of 50
    // that links no further.
    EXPECT_EQ(asked,
              (std::vector<std::string> {"/bank/transactions/?limit=100&offset=0",
                                         "/bank/transactions/?limit=100&offset=100",
                                         "/bank/transactions/?limit=100&offset=200"}));
    EXPECT_EQ(m_model.allTransactions().size(), 250);
    // One change when the load starts and one when it ends. The flag does not flicker between
    // pages.
    EXPECT_EQ(loading.count(), 2);
    EXPECT_FALSE(m_model.isLoading());
    // The twelve months up to the clock's, and the current one chosen whatever was before.
    ASSERT_EQ(m_model.availableMonths().size(), 12);
    EXPECT_EQ(m_model.availableMonths().first(), transactionsNewYork(2025, 3, 1));
    // Twelve months counted with the current one, newest first: March 2025 back to April 2024.
    EXPECT_EQ(m_model.availableMonths().last(), transactionsNewYork(2024, 4, 1));
    EXPECT_EQ(m_model.selectedMonth(), transactionsNewYork(2025, 3, 1));
    EXPECT_EQ(m_model.monthTransactions().size(), 150);
    EXPECT_EQ(m_model.daysInSelectedMonth(), 31);
    EXPECT_EQ(m_model.currentMonthSummary().totalExpenses, 150);
    // 28 rather than 31, because the generated dates stop at the 28th: a day without transactions
    // gets no group, although the month still reports 31 days.
    EXPECT_EQ(m_model.dayGroups().size(), 28);
    EXPECT_EQ(m_model.dailySpends().size(), 28);

    // Loaded already: nothing more is asked, and the flag stays down.
    runTask(m_model.loadIfNeeded());
    EXPECT_EQ(pageRequests().size(), 3u);
    EXPECT_EQ(loading.count(), 2);
}

TEST_F(TransactionsViewModelTest, AFailedPageKeepsWhatWasLoadedAndSaysHowToTryAgain)
{
    // Two ways for a page to fail: an error status from the service, and a body that cannot be
    // decoded although the answer itself arrives. Both must end in the same message and the same
    // kept state.
    const struct
    {
        const char *name;
        Fake::Answer failure;
    } cases[] = {
            {"a server error", Fake::Answer::json({{"detail", "Try later."}}, 503)},
            {"a page whose Brotli does not inflate",
             Fake::Answer {.body = std::string(64, '\xff'),
                           .headers = {{"Content-Encoding", "br"}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from a good load of the "t-" history, because the round before ended
        // with the "new-" one held.
        serve(history());
        runTask(m_model.load());
        // Chosen so that the reset can be seen: load() goes back to the current month even when it
        // fails, unlike refresh().
        m_model.setSelectedMonth(transactionsNewYork(2025, 2, 1));
        const std::vector<nlohmann::json> newer = history("new-");
        serve(newer);
        // The first page succeeds with a hundred newer transactions and links on to offset 100,
        // where the queued failure waits. This puts the failure in the middle of a load, with part
        // of the new history already received.
        m_client.fake.script("GET", "bank/transactions/",
                             Fake::Answer::json(TransactionPages::page(
                                     {newer.begin(), newer.begin() + 100}, std::size_t(100))));
        m_client.fake.script("GET", "bank/transactions/", c.failure);

        runTask(m_model.load());

        EXPECT_EQ(m_model.error(), u"Could not load transactions. Press Ctrl-R to try again."_s);
        // Still the old first id: the hundred newer transactions that did arrive are dropped, so
        // the list never mixes two histories or shows a partial one.
        EXPECT_EQ(transactionsIds(m_model.allTransactions()).first(), u"t-0"_s);
        EXPECT_EQ(m_model.allTransactions().size(), 250);
        EXPECT_EQ(m_model.selectedMonth(), transactionsNewYork(2025, 3, 1));
        EXPECT_EQ(m_model.availableMonths().size(), 12);

        // The next load clears it.
        runTask(m_model.load());
        // Both queued answers are used up by now, so this load reads the routed "new-" history in
        // full.
        EXPECT_EQ(m_model.error(), std::nullopt);
        EXPECT_EQ(transactionsIds(m_model.allTransactions()).first(), u"new-0"_s);
    }
}

// Only a received history states figures: a load that hangs or fails leaves nothing to show but
// the wait or the failure, and a failure after a received history keeps it.
TEST_F(TransactionsViewModelTest, NothingIsStatedBeforeAHistoryIsReceived)
{
    using State = AnswerState;
    // An empty history counts as received, not as failed: having no transactions is an answer, and
    // the screen may state it.
    struct Case
    {
        const char *name;
        Fake::Answer answer;
        State state;
    };
    const Case cases[] = {
            {"garbage", Fake::Answer {.body = "<html>"}, State::failed},
            {"a server error", Fake::Answer::json({{"detail", "Down."}}, 503), State::failed},
            {"an empty history", Fake::Answer::json(TransactionPages::page({}, std::nullopt)),
             State::received},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case, since a model that has once received a history no longer
        // goes back to waiting.
        TransactionsViewModel model(std::make_shared<BankingService>(m_client.client()),
                                    [this] { return m_now; });
        EXPECT_EQ(model.historyState(), State::waiting);
        Fake::Answer held = c.answer;
        held.held = true;
        m_client.fake.script("GET", "bank/transactions/", held);
        // The task is kept in a variable while the answer is held, so the model can be looked at
        // in the middle of its load. Running it here would block on the held answer.
        auto loading = model.loadIfNeeded();
        const auto request = m_client.heldRequest();
        // An assertion rather than an expectation, because the request is dereferenced below.
        ASSERT_TRUE(request);
        EXPECT_TRUE(model.isLoading());
        EXPECT_EQ(model.historyState(), State::waiting);

        // Released before the task is run to its end, as the task cannot finish while its answer
        // is held.
        m_client.fake.release(*request);
        runTask(std::move(loading));
        EXPECT_FALSE(model.isLoading());
        EXPECT_EQ(model.historyState(), c.state);
        // An error is present exactly when the state is failed, so a received empty history
        // carries none.
        EXPECT_EQ(model.error().has_value(), c.state == State::failed);
        if (c.state != State::failed)
            continue;

        // Trying again waits again, then shows what comes.
        Fake::Answer whole = Fake::Answer::json(TransactionPages::page(history(), std::nullopt));
        whole.held = true;
        m_client.fake.script("GET", "bank/transactions/", whole);
        auto retrying = model.load();
        const auto retried = m_client.heldRequest();
        ASSERT_TRUE(retried);
        // From failed back to waiting as soon as the retry starts, so the old failure is not shown
        // beside the new wait.
        EXPECT_EQ(model.historyState(), State::waiting);
        EXPECT_TRUE(model.isLoading());
        m_client.fake.release(*retried);
        runTask(std::move(retrying));
        EXPECT_EQ(model.historyState(), State::received);
        EXPECT_EQ(model.allTransactions().size(), 250);

        // Received once, a history stays shown through a later failure.
        m_client.fake.script("GET", "bank/transactions/", c.answer);
        runTask(model.refresh());
        // The error is set while the state stays received: the two are separate, so a screen can
        // show the kept list together with the message.
        EXPECT_EQ(model.historyState(), State::received);
        EXPECT_TRUE(model.error());
        EXPECT_EQ(model.allTransactions().size(), 250);
    }
}

// What shows follows the newest load alone: its failure shows at once, even while an older load
// still hangs, and that load's late answer changes nothing.
TEST_F(TransactionsViewModelTest, TheNewestLoadsFailureShowsWhileAnOlderOneHangs)
{
    using State = AnswerState;
    // A complete history, so if the late answer were applied after all, the list would hold 250
    // transactions and the state would turn to received.
    Fake::Answer late = Fake::Answer::json(TransactionPages::page(history(), std::nullopt));
    late.held = true;
    m_client.fake.script("GET", "bank/transactions/", late);
    auto hanging = m_model.loadIfNeeded();
    const auto request = m_client.heldRequest();
    ASSERT_TRUE(request);

    // Queued only after the older load has taken its own answer, so this one goes to the refresh.
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer {.body = "<html>"});
    runTask(m_model.refresh());
    EXPECT_EQ(m_model.historyState(), State::failed);
    // Loading is over although the older request still hangs, because the flag follows the newest
    // load and does not count the open ones.
    EXPECT_FALSE(m_model.isLoading());

    m_client.fake.release(*request);
    runTask(std::move(hanging));
    EXPECT_EQ(m_model.historyState(), State::failed);
    EXPECT_TRUE(m_model.allTransactions().isEmpty());
}

TEST_F(TransactionsViewModelTest, ALoadOvertakenByANewerOneAppliesNothing)
{
    struct Overtaken
    {
        const char *name;
        Fake::Answer heldAnswer;
    };
    const std::vector<nlohmann::json> older {TransactionPages::transaction("old", "2025-03-02")};
    // Either outcome of the older load must be ignored. Its transactions would shrink the list
    // from 250 to one, and its failure would put an error over a good history.
    const Overtaken cases[] {
            {"its transactions", Fake::Answer::json(TransactionPages::page(older, std::nullopt))},
            {"its failure", Fake::Answer::json({{"detail", "Down."}}, 500)},
    };
    for (const Overtaken &overtaken : cases) {
        SCOPED_TRACE(overtaken.name);
        TransactionsViewModel model(std::make_shared<BankingService>(m_client.client()),
                                    [this] { return m_now; });
        Fake::Answer held = overtaken.heldAnswer;
        held.held = true;
        m_client.fake.script("GET", "bank/transactions/", held);
        auto first = model.load();
        const auto request = m_client.heldRequest();
        ASSERT_TRUE(request);

        // The queued answer is already taken by the older load, so the refresh reads the routed
        // history and finishes first.
        runTask(model.refresh());
        ASSERT_EQ(model.allTransactions().size(), 250);
        // The spies are made after the refresh, so they count just what the late answer causes.
        // Checking the values alone would miss an announcement that leaves them the same.
        QSignalSpy changes(&model, &TransactionsViewModel::allTransactionsChanged);
        QSignalSpy errors(&model, &TransactionsViewModel::errorChanged);
        m_client.fake.release(*request);
        runTask(std::move(first));

        EXPECT_EQ(model.allTransactions().size(), 250);
        EXPECT_EQ(model.error(), std::nullopt);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(errors.count(), 0);
    }
}

TEST_F(TransactionsViewModelTest, APageThatAddsNothingNewEndsTheLoad)
{
    // The same hundred ids on each page. With a link that never ends, the load needs a stop of its
    // own or it would ask forever.
    std::vector<nlohmann::json> repeated;
    for (int index = 0; index < 100; ++index)
        repeated.push_back(TransactionPages::transaction("r-" + std::to_string(index),
                                                         "2025-03-10T12:00:00Z"));
    // Each page links on to another, yet brings back the same hundred.
    m_client.fake.route("GET", "bank/transactions/", [repeated](const Fake::RecordedRequest &r) {
        return Fake::Answer::json(TransactionPages::page(repeated, r.id + 100));
    });

    runTask(m_model.load());

    // The first page adds a hundred and the second adds none, which ends the load. Repeated
    // entries are not held twice, and ending this way is no error.
    EXPECT_EQ(pageRequests().size(), 2u);
    EXPECT_EQ(m_model.allTransactions().size(), 100);
    EXPECT_EQ(m_model.error(), std::nullopt);
}

TEST_F(TransactionsViewModelTest, RefreshKeepsTheChosenMonthWhileItIsStillOffered)
{
    runTask(m_model.load());
    m_model.setSelectedMonth(transactionsNewYork(2025, 2, 1));

    // This is where refresh() differs from load(): load() would have moved the selection back to
    // March.
    runTask(m_model.refresh());
    EXPECT_EQ(m_model.selectedMonth(), transactionsNewYork(2025, 2, 1));
    EXPECT_EQ(m_model.monthTransactions().size(), 100);

    // A year on, February 2025 is no longer offered: the current month is shown.
    m_now = transactionsNewYork(2026, 3, 2, 9);
    runTask(m_model.refresh());
    EXPECT_EQ(m_model.selectedMonth(), transactionsNewYork(2026, 3, 1));
    // The current month is empty because the history ends in March 2025, yet the 250 older
    // transactions are still held. The offered months limit what can be chosen, not what is kept.
    EXPECT_TRUE(m_model.monthTransactions().isEmpty());
    EXPECT_EQ(m_model.allTransactions().size(), 250);
}

// A history too long for the main thread is taken in with its opening month made beside it on a
// worker: what shows must be what building that month again shows, and only a history that
// differs from the held one is announced as new.
TEST_F(TransactionsViewModelTest, ALongHistoryOpensOnTheMonthAsARebuildWouldShowIt)
{
    // Flattens what the screen shows into strings: ids in order, total, group sizes, days with
    // their ids, daily expenses and month length. Two snapshots can then be compared at once, and
    // a mismatch prints readable values.
    const auto shown = [this] {
        QStringList days;
        for (const TransactionDayGroup &group : m_model.dayGroups())
            days.append(group.id.toString(Qt::ISODate) + u':'
                        + transactionsIds(group.transactions).join(u','));
        QStringList groups;
        for (const CategoryGroup &group : m_model.currentMonthSummary().categoryGroups)
            groups.append(group.id + u':' + QString::number(group.transactions.size()));
        QStringList series;
        for (const DailySpend &spend : m_model.dailySpends())
            series.append(spend.id.toString(Qt::ISODate) + u':' + QString::number(spend.expenses));
        return QStringList {transactionsIds(m_model.monthTransactions()).join(u','),
                            QString::number(m_model.currentMonthSummary().totalExpenses),
                            groups.join(u';'),
                            days.join(u';'),
                            series.join(u';'),
                            QString::number(m_model.daysInSelectedMonth())};
    };
    // 700 in March and 600 in February, 1300 in all, which takes the path for long histories that
    // the default 250 is too short for.
    std::vector<nlohmann::json> longer = history("t-", 700, 600);
    serve(longer);

    // The steps build on each other: each one refreshes the history the step before left in the
    // model, so their order matters.
    struct Step
    {
        const char *name;
        // Also picks the call: without a month the step uses load(), with one it uses refresh(),
        // which is expected to keep that month.
        std::optional<QDateTime> chosenBefore;
        // The amount of the first transaction the fake serves.
        const char *firstAmount;
        QDateTime expectedMonth;
        qsizetype expectedInMonth;
        qsizetype expectedAnnouncements;
        // The history held before is held still: the copy received again is let go rather than
        // held beside the one every list of the screen shares.
        bool keepsTheHeldList;
    };
    const Step steps[] {
            {"first load", std::nullopt, "1.00", transactionsNewYork(2025, 3, 1), 700, 1, false},
            {"refresh of the same history", transactionsNewYork(2025, 2, 1), "1.00",
             transactionsNewYork(2025, 2, 1), 600, 0, true},
            {"refresh of a changed history", transactionsNewYork(2025, 2, 1), "2.50",
             transactionsNewYork(2025, 2, 1), 600, 1, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // The changed entry is the first one, in March, while February is shown. So the changed
        // history must be announced although the visible month keeps its 600 transactions.
        longer[0]["amount"] = step.firstAmount;
        serve(longer);
        if (step.chosenBefore)
            m_model.setSelectedMonth(*step.chosenBefore);
        // Made after the month is chosen, because that choice rebuilds the lists too and would be
        // counted otherwise.
        QSignalSpy announced(&m_model, &TransactionsViewModel::allTransactionsChanged);
        QSignalSpy rebuilt(&m_model, &TransactionsViewModel::dayGroupsChanged);
        // This copy shares its storage with the model's list and keeps that storage alive. So the
        // sharing check below tells whether the model still holds the same list, not merely an
        // equal one.
        const QList<Transaction> heldBefore = m_model.allTransactions();

        runTask(step.chosenBefore ? m_model.refresh() : m_model.load());

        EXPECT_EQ(m_model.allTransactions().isSharedWith(heldBefore), step.keepsTheHeldList);
        EXPECT_EQ(m_model.allTransactions().size(), 1300);
        EXPECT_EQ(m_model.selectedMonth(), step.expectedMonth);
        EXPECT_EQ(m_model.monthTransactions().size(), step.expectedInMonth);
        EXPECT_EQ(announced.count(), step.expectedAnnouncements);
        // Built once.
        EXPECT_EQ(rebuilt.count(), 1);
        const QStringList published = shown();
        // Choosing the month already chosen still rebuilds it, which gives the second snapshot to
        // hold against the one the load published.
        m_model.setSelectedMonth(m_model.selectedMonth());
        EXPECT_EQ(shown(), published);
    }
    EXPECT_EQ(m_model.allTransactions().first().amount, u"2.50"_s);
}

// The month chips and list rows rely on exactly these announcements.
TEST_F(TransactionsViewModelTest, RebuildsAnnounceTheMonthOnlyWhenItChangedAndTheRestAlways)
{
    runTask(m_model.load());
    QSignalSpy month(&m_model, &TransactionsViewModel::monthTransactionsChanged);
    QSignalSpy summary(&m_model, &TransactionsViewModel::currentMonthSummaryChanged);
    QSignalSpy dayGroups(&m_model, &TransactionsViewModel::dayGroupsChanged);
    QSignalSpy dailySpends(&m_model, &TransactionsViewModel::dailySpendsChanged);
    QSignalSpy history(&m_model, &TransactionsViewModel::allTransactionsChanged);
    QSignalSpy selected(&m_model, &TransactionsViewModel::selectedMonthChanged);
    // The order is month list, summary, day groups, daily spends, history, selected month. The
    // counts add up over the whole test, so each expectation below differs from the one before by
    // what a single call announced.
    const auto counts = [&] {
        return std::vector<qsizetype> {month.count(),       summary.count(), dayGroups.count(),
                                       dailySpends.count(), history.count(), selected.count()};
    };

    // The same month again: the summary and both day lists are announced, while the month's list
    // and the selection stay silent because neither changed.
    m_model.setSelectedMonth(transactionsNewYork(2025, 3, 1));
    EXPECT_EQ(counts(), (std::vector<qsizetype> {0, 1, 1, 1, 0, 0}));
    // January has no transactions, so the list goes from 150 entries to none and is announced
    // together with the new selection.
    m_model.setSelectedMonth(transactionsNewYork(2025, 1, 1));
    EXPECT_EQ(counts(), (std::vector<qsizetype> {1, 2, 2, 2, 0, 1}));
    // A month without transactions after another without: the list is still the same.
    m_model.setSelectedMonth(transactionsNewYork(2024, 12, 1));
    EXPECT_EQ(counts(), (std::vector<qsizetype> {1, 3, 3, 3, 0, 2}));

    // An id the model does not hold: nothing is added or replaced, yet the history is announced
    // and the month rebuilt. The month's own list is equal afterwards, so its count stays at 1.
    Transaction unknown = m_model.allTransactions().first();
    unknown.id = u"not-held"_s;
    m_model.replaceTransaction(unknown);
    EXPECT_EQ(counts(), (std::vector<qsizetype> {1, 4, 4, 4, 1, 2}));
}

TEST_F(TransactionsViewModelTest, AChangedTransactionMovesToItsNewGroupWithoutARequest)
{
    runTask(m_model.load());
    // Taken after the load, so the check at the end shows that the regrouping was done from the
    // transactions in memory.
    const auto requests = m_client.fake.requests().size();
    Transaction changed = m_model.monthTransactions().first();
    changed.category = u"dining"_s;

    m_model.replaceTransaction(changed);

    const QList<CategoryGroup> &groups = m_model.currentMonthSummary().categoryGroups;
    ASSERT_EQ(groups.size(), 2);
    // The 150 March transactions split into 149 and 1, so the changed one has left its old group
    // and is not listed in both.
    EXPECT_EQ(groups[0].id, u"expense_groceries"_s);
    EXPECT_EQ(groups[0].transactions.size(), 149);
    EXPECT_EQ(groups[1].id, u"expense_dining"_s);
    EXPECT_EQ(transactionsIds(groups[1].transactions), QStringList {changed.id});
    // The first of March is also the first of the whole history, so the change has reached the
    // full list in its old place, not just the month shown.
    EXPECT_EQ(m_model.allTransactions().first(), changed);
    EXPECT_EQ(m_client.fake.requests().size(), requests);
}

TEST_F(TransactionsViewModelTest, FiltersChangeNothingShownAndGoOnlyWithTheExport)
{
    runTask(m_model.load());
    QSignalSpy filters(&m_model, &TransactionsViewModel::filtersChanged);
    QSignalSpy month(&m_model, &TransactionsViewModel::currentMonthSummaryChanged);
    TransactionFilters groceries;
    groceries.category = BudgetCategory::groceries;

    m_model.setFilters(groceries);
    m_model.setFilters(groceries);
    m_model.setSearch(QString());
    // Three calls, two announcements. The summary is not rebuilt for any of them, as the next
    // check shows.
    EXPECT_EQ(filters.count(), 2);
    EXPECT_EQ(month.count(), 0);

    // The export gives a file URL on success and nothing otherwise, so the assertion must hold
    // before the URL is used.
    const std::optional<QUrl> file = runTask(m_model.exportTransactions());
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->isLocalFile());
    const auto exported = m_client.fake.requestsTo("GET", "bank/transactions/export/");
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0].target, "/bank/transactions/export/?category=Groceries");
    for (const auto &request : pageRequests())
        EXPECT_EQ(request.target.find("category"), std::string::npos);
}

TEST_F(TransactionsViewModelTest, ExportsRunOneAtATimeAndEachTakesBackOnlyTheFailureOfTheOneBefore)
{
    // A failed load comes first, so that there is an error on show which the exports did not
    // cause.
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json({}, 500));
    runTask(m_model.load());
    const QString loadFailure = u"Could not load transactions. Press Ctrl-R to try again."_s;
    ASSERT_EQ(m_model.error(), loadFailure);

    // A successful export leaves the earlier failure in place.
    m_client.fake.script("GET", "bank/transactions/export/",
                         Fake::Answer {.body = "id\n", .contentType = "text/csv", .held = true});
    auto first = m_model.exportTransactions();
    const auto request = m_client.heldRequest();
    ASSERT_TRUE(request);
    EXPECT_TRUE(m_model.isExporting());
    // A second export while one is running gives nothing at once instead of waiting for the held
    // one. The request count below stays at 1, so it never reached the service.
    EXPECT_EQ(runTask(m_model.exportTransactions()), std::nullopt);
    m_client.fake.release(*request);
    runTask(std::move(first));
    EXPECT_EQ(m_client.fake.requestCount("GET", "bank/transactions/export/"), 1u);
    EXPECT_FALSE(m_model.isExporting());
    // The export succeeded, but the message belongs to the load and stays until something replaces
    // or clears it.
    EXPECT_EQ(m_model.error(), loadFailure);

    m_client.fake.script("GET", "bank/transactions/export/", Fake::Answer::json({}, 500));
    EXPECT_EQ(runTask(m_model.exportTransactions()), std::nullopt);
    // There is one place for an error, so the export's failure replaces the load's. The load's
    // message does not come back once the next export clears this one.
    EXPECT_EQ(m_model.error(), u"Could not export transactions. Please try again."_s);
    EXPECT_FALSE(m_model.isExporting());

    // The next export takes that failure back as it starts, and its success leaves none.
    m_client.fake.script("GET", "bank/transactions/export/",
                         Fake::Answer {.body = "id\n", .contentType = "text/csv", .held = true});
    auto again = m_model.exportTransactions();
    const auto retried = m_client.heldRequest();
    ASSERT_TRUE(retried);
    // Checked while the answer is still held, which shows that the old failure goes when the
    // export starts and not when it succeeds.
    EXPECT_EQ(m_model.error(), std::nullopt);
    m_client.fake.release(*retried);
    EXPECT_TRUE(runTask(std::move(again)));
    EXPECT_EQ(m_model.error(), std::nullopt);
}

TEST_F(TransactionsViewModelTest, AModelGoneDuringItsLoadIsNeverResumedInto)
{
    // Held by pointer so that the test can destroy the model while its load is still waiting. The
    // task is a separate local and outlives it.
    auto model = std::make_unique<TransactionsViewModel>(
            std::make_shared<BankingService>(m_client.client()), [this] { return m_now; });
    m_client.holdNext("GET", "bank/transactions/");
    auto loading = model->loadIfNeeded();
    const auto request = m_client.heldRequest();
    ASSERT_TRUE(request);

    model.reset();

    // The task must still come to an end although its answer was never released, and without
    // touching the destroyed model.
    runTask(std::move(loading));
    // Destroying the model also drops its open request. The fake learns of the closed connection a
    // little later, so the test keeps running until it has.
    EXPECT_TRUE(runUntil([&] { return m_client.fake.wasClosedByClient(*request); }));
}

} // namespace
