/*
 * Tests the screen of one savings goal from its figures up to its list of transactions. The first
 * tests call the pure functions that turn a goal into percentages, amounts and labelled rows. The
 * fixture then runs the whole screen on a game model whose service is an in-process fake, covering
 * closing, deletion and reload. The section tests replace the transaction service with one whose
 * fetches wait until the test answers them by call number, so loading, failure and paging can each
 * be observed.
 */
#include "ViewModels/Goals/GoalDetailViewModel.h"

#include "Services/GoalTransactionsServicing.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalFigures.h"
#include "ViewModels/Goals/GoalsHost.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace GoalDetailViewModelTests {

// Fixed, so that the money and dates expected below do not depend on the locale of the machine.
const QLocale detailEnglish {QLocale::English, QLocale::UnitedStates};

// A goal linked to an account and without a progress report, so its figures have to be worked out
// from the two amounts, which arrive as text.
SavingsGoal detailGoal(const QString &saved, const QString &target)
{
    SavingsGoal goal;
    goal.id = u"goal-1"_s;
    goal.name = u"Emergency fund"_s;
    goal.currentAmount = saved;
    goal.targetAmount = target;
    goal.accountId = u"acc-1"_s;
    goal.status = u"active"_s;
    return goal;
}

TEST(GoalFiguresOf, ReadsTheReportAsSentElseWorksTheFiguresOut)
{
    const struct
    {
        const char *label;
        QString saved;
        QString target;
        bool linked;
        qint64 percent;
        double remaining;
        bool stale;
    } cases[] = {
            {"no target", u"50"_s, u"0"_s, true, 0, 0, false},
            {"over the target", u"150"_s, u"100"_s, true, 100, 0, false},
            {"truncated", u"33.9"_s, u"100"_s, true, 33, 66.1, false},
            {"negative saved", u"-20"_s, u"100"_s, true, -20, 120, false},
            {"unreadable amounts, no account", u"lots"_s, u"x"_s, false, 0, 0, true},
    };
    // Without a report, the percentage is cut rather than rounded, so 33.9 of 100 gives 33, and
    // 150 of 100 stops at 100 with nothing remaining. There is no such floor below zero: -20 of
    // 100 gives -20 percent and 120 remaining. A zero target or unreadable text gives 0, and a
    // goal without an account counts as stale.
    for (const auto &test : cases) {
        auto goal = detailGoal(test.saved, test.target);
        if (!test.linked)
            goal.accountId.reset();
        const auto figures = GoalFigures::of(goal);
        EXPECT_EQ(figures.percent, test.percent) << test.label;
        // A tolerance is needed because 100 minus 33.9 has no exact result in binary floating
        // point.
        EXPECT_NEAR(figures.remaining, test.remaining, 1e-9) << test.label;
        EXPECT_EQ(figures.isStale, test.stale) << test.label;
    }

    // The report disagrees with the goal on purpose, 140 saved against 10, to show that the report
    // wins. Its percentage is not capped at 100, its unreadable remaining amount reads as 0, and
    // it is stale although the goal has an account.
    auto reported = detailGoal(u"10"_s, u"100"_s);
    reported.progress = GoalProgressReport {.saved = u"140"_s,
                                            .target = u"100"_s,
                                            .remaining = u"n/a"_s,
                                            .percent = 140,
                                            .currency = u"AUD"_s,
                                            .asOf = u"2026-01-01"_s,
                                            .stale = true};
    const auto figures = GoalFigures::of(reported);
    EXPECT_EQ(figures.percent, 140);
    EXPECT_EQ(figures.saved, 140);
    EXPECT_EQ(figures.remaining, 0);
    EXPECT_TRUE(figures.isStale);
    EXPECT_EQ(figures.currency, u"AUD"_s);
}

TEST(GoalFigureRows, OptionalRowsShowOnlyWhenTheGoalHasThem)
{
    auto goal = detailGoal(u"250"_s, u"1000"_s);
    // Flattens a row to id=value, followed by a slash and the detail if it has one, so that whole
    // lists can be compared.
    const auto labels = [](const QList<GoalFigureRow> &rows) {
        QStringList texts;
        for (const auto &row : rows)
            texts << row.id + u'=' + row.value
                            + (row.detail.isEmpty() ? u""_s : u" / "_s + row.detail);
        return texts;
    };
    // The goal has an account id but no account name, and no account row appears.
    EXPECT_EQ(labels(GoalDetailViewModel::figureRows(goal, GoalFigures::of(goal), u"USD"_s,
                                                     detailEnglish)),
              (QStringList {u"Saved=$250.00"_s, u"Target=$1,000.00"_s, u"Remaining=$750.00"_s}));

    // With the id gone and a name set the row does appear, so it is the name that brings it. The
    // call to mid below skips the three rows that every goal here has.
    goal.accountId.reset();
    goal.accountName = u"Everyday Saver"_s;
    goal.accountShared = true;
    goal.deadline = u"2026-03-05"_s;
    goal.xpAwarded = 1;
    EXPECT_EQ(labels(GoalDetailViewModel::figureRows(goal, GoalFigures::of(goal), u"USD"_s,
                                                     detailEnglish))
                      .mid(3),
              (QStringList {u"Linked account=Everyday Saver / Shared with another goal"_s,
                            u"Target date=Mar 5, 2026"_s, u"XP earned=+1 XP"_s}));

    // A deadline that is no date and an award of 0 each drop their row, leaving the three amounts
    // and the linked account: 4.
    goal.deadline = u"soon"_s;
    goal.xpAwarded = 0;
    EXPECT_EQ(GoalDetailViewModel::figureRows(goal, GoalFigures::of(goal), u"USD"_s, detailEnglish)
                      .size(),
              4);
}

// The detail of one goal of a game model of the in-process fake, which holds the goal.
class GoalDetailTest : public ::testing::Test
{
protected:
    // The goal is in the model before the detail starts, so the screen opens on a goal it can
    // find. Deletion gets a route that answers 204 without a body, which the tests override when
    // they want a refusal.
    GoalDetailTest()
    {
        m_game.over.fake.route("DELETE", "user/goals/{id}/", [](const Fake::RecordedRequest &) {
            return Fake::Answer {.status = 204, .contentType = {}};
        });
        m_model->setGoals({detailGoal(u"250"_s, u"1000"_s)});
        m_detail.start(&m_host, u"goal-1"_s);
    }

    // The shared stores the screen reads (display currency) reach no host.
    TestSupport::OfflineClient m_offline;
    // The order of the members from here on matters: the model needs the service, the host needs
    // both, and the detail is given a pointer to the host. Members are destroyed in reverse, so
    // the host outlives the detail that uses it.
    GameServiceOverFake m_game;
    std::shared_ptr<GamificationViewModel> m_model
            = std::make_shared<GamificationViewModel>(m_game.service);
    // One fake service fills the saving, planning and transaction roles. There are no cached
    // accounts, and today is fixed so that nothing depends on the clock.
    GoalsHost m_host {{.model = m_model,
                       .saving = m_game.service,
                       .planning = m_game.service,
                       .transactions = m_game.service,
                       .sleep = {},
                       .accounts = []() -> QCoro::Task<QList<CachedAccount>> { co_return {}; },
                       .today =
                               [] {
                                   return QDate(2026, 1, 15);
                               }}};
    GoalDetailViewModel m_detail;
    // Exists before the constructor's body runs, so it would also catch a close requested while
    // the screen starts.
    QSignalSpy m_closing {&m_detail, &GoalDetailViewModel::closeRequested};
};

TEST_F(GoalDetailTest, AGoalThatLeavesTheGoalsElsewhereClosesTheScreenOnce)
{
    ASSERT_TRUE(m_detail.hasGoal());
    EXPECT_EQ(m_detail.percentText(), u"25%"_s);
    EXPECT_TRUE(m_closing.isEmpty());
    m_model->setGoals({});
    // The goal is already gone, so this second change must not ask for another close.
    m_model->setGoals({});
    EXPECT_FALSE(m_detail.hasGoal());
    EXPECT_EQ(m_detail.title(), u"Goal"_s);
    EXPECT_EQ(m_closing.size(), 1);
}

TEST_F(GoalDetailTest, ARefusedDeletionKeepsTheScreenAndTheGoalWithAMessage)
{
    // Refuses one request only; the second removeGoal below reaches the route that answers 204.
    m_game.fail("DELETE", "user/goals/{id}/");
    runTask(m_detail.removeGoal());
    EXPECT_TRUE(m_closing.isEmpty());
    EXPECT_EQ(m_detail.error(), u"Could not delete goal. Please try again."_s);
    EXPECT_EQ(m_model->goals().size(), 1);
    // The flag has to fall after a refusal too, or the screen would go on showing a deletion under
    // way.
    EXPECT_FALSE(m_detail.isDeleting());

    runTask(m_detail.removeGoal());
    // Deleting also takes the goal out of the model, which by itself closes the screen, as the
    // test above shows; the two together must still make one request to close.
    EXPECT_EQ(m_closing.size(), 1);
    EXPECT_TRUE(m_detail.error().isEmpty());
    EXPECT_TRUE(m_model->goals().isEmpty());
}

TEST_F(GoalDetailTest, EveryCloseOfTheEditSheetReloadsTheGoalsOnce)
{
    // Compared with a count taken beforehand, so requests made while the screen was set up do not
    // matter.
    const auto before = m_game.sent("GET", "user/goals/");
    m_detail.editClosed();
    ASSERT_TRUE(runUntil([&] { return m_game.sent("GET", "user/goals/") == before + 1; }));
    // Waits for the reload to finish before counting again, so that a second request sent in the
    // meantime would show.
    ASSERT_TRUE(runUntil([&] { return !m_model->isRefreshing(); }));
    EXPECT_EQ(m_game.sent("GET", "user/goals/"), before + 1);
}

// Pages that the test hands out as they are asked for.
class SectionGoalTransactions final : public GoalTransactionsServicing
{
public:
    // Ignores the goal, direction and page asked for; the fetch stays suspended until the test
    // settles it. Calls are numbered from 0 in the order they arrive, and tests answer or fail
    // them by that number.
    QCoro::Task<PaginatedResponse<GoalTransaction>>
    fetchGoalTransactions(QString, GoalTransactionDirection, int, int,
                          Async::CancellationToken token) override
    {
        return answers.next(std::move(token));
    }

    TestSupport::PendingAnswers<PaginatedResponse<GoalTransaction>> answers;
};

// A row with just enough to be shown. The index makes the id unique, and there is no name, which
// the entry test relies on for its fallback.
GoalTransaction sectionRow(int index, const QString &type = u"credit"_s,
                           const QString &amount = u"50.00"_s)
{
    GoalTransaction row;
    row.transaction.id = u"t-"_s + QString::number(index);
    row.transaction.transactionDate = u"2026-01-10T09:00:00Z"_s;
    row.transaction.amount = amount;
    row.transaction.transactionType = type;
    return row;
}

TEST(GoalTransactionsSection, TheLastRowKeepsItsDividerWhileMoreAreToCome)
{
    TestSupport::OfflineClient offline;
    const auto service = std::make_shared<SectionGoalTransactions>();
    const auto pager = std::make_shared<GoalTransactionsViewModel>(u"goal-1"_s, service);
    GoalTransactionsSectionModel section(pager);
    QAbstractItemModelTester tester(section.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(section.countText(), u"0 transactions"_s);

    section.load();
    // The phase changes within the call to load, before any answer is given.
    EXPECT_EQ(section.state()->phase(), ScreenState::Phase::Loading);
    PaginatedResponse<GoalTransaction> page;
    // The total is larger than the 50 rows sent, which is how the section knows that more are to
    // come.
    page.count = 120;
    for (int index = 0; index < 50; ++index)
        page.results.append(sectionRow(index));
    service->answers.answer(0, page);
    ASSERT_TRUE(runUntil([&] { return section.rows()->count() == 50; }));
    EXPECT_EQ(section.state()->phase(), ScreenState::Phase::Ready);
    EXPECT_TRUE(section.showsMore());
    // Row 49 is the last one held, but it keeps its divider because further rows will follow it.
    EXPECT_TRUE(section.rows()->get(49)[u"showsDivider"_s].toBool());
    EXPECT_EQ(section.countText(), u"120 transactions"_s);

    section.loadMore();
    PaginatedResponse<GoalTransaction> rest;
    // The newer total replaces the 120: 50 rows held plus this one make 51, so nothing is left to
    // load and the divider goes from row 50, the new last row.
    rest.count = 51;
    rest.results.append(sectionRow(50));
    service->answers.answer(1, rest);
    ASSERT_TRUE(runUntil([&] { return section.rows()->count() == 51; }));
    EXPECT_FALSE(section.showsMore());
    EXPECT_FALSE(section.rows()->get(50)[u"showsDivider"_s].toBool());
    EXPECT_TRUE(section.rows()->get(49)[u"showsDivider"_s].toBool());
    service->answers.failUnanswered();
}

// In the calls below, the first currency labels the running balance and the second the amount,
// hence A$12.50 beside $20.00. The sign comes from the type, so -20.00 as a debit shows one minus
// and not two. The match is case-sensitive: DEBIT counts as money in. Unreadable amounts show as
// zero.
TEST(GoalTransactionsSection, TheTypeAloneChoosesTheSignAndTheSecondLineTheFirstThatReads)
{
    const struct
    {
        const char *label;
        QString type;
        QString amount;
        // The second line takes the running total if it reads as a number, else the original
        // amount with its currency. In the cases below, x as a total and 5 without a currency both
        // leave the line empty.
        std::optional<QString> runningTotal;
        std::optional<QString> originalAmount;
        std::optional<QString> originalCurrency;
        bool isDebit;
        QString shown;
        QString secondLine;
    } cases[] = {
            {"debit",
             u"debit"_s,
             u"20.00"_s,
             u"12.5"_s,
             {},
             {},
             true,
             u"-$20.00"_s,
             u"Balance A$12.50"_s},
            {"negative debit",
             u"debit"_s,
             u"-20.00"_s,
             {},
             u"30"_s,
             u"EUR"_s,
             true,
             u"-$20.00"_s,
             u"€30.00"_s},
            {"capitals are money in",
             u"DEBIT"_s,
             u"20.00"_s,
             u"x"_s,
             {},
             {},
             false,
             u"+$20.00"_s,
             u""_s},
            {"unreadable amount", u"credit"_s, u"abc"_s, {}, u"5"_s, {}, false, u"+$0.00"_s, u""_s},
    };
    for (const auto &test : cases) {
        auto row = sectionRow(1, test.type, test.amount);
        row.runningTotal = test.runningTotal;
        row.transaction.originalAmount = test.originalAmount;
        row.transaction.originalCurrency = test.originalCurrency;
        const auto entry = GoalTransactionEntry::of(row, u"AUD"_s, u"USD"_s, detailEnglish);
        EXPECT_EQ(entry.isDebit, test.isDebit) << test.label;
        EXPECT_EQ(entry.amount, test.shown) << test.label;
        EXPECT_EQ(entry.secondLine, test.secondLine) << test.label;
        // The rows carry nothing to name them by, so the general word stands in.
        EXPECT_EQ(entry.name, u"Transaction"_s) << test.label;
    }
}

TEST(GoalTransactionsSection, AFailureIsToldInPlaceOfTheListOnlyUntilAnAnswerForTheDirection)
{
    using Phase = ScreenState::Phase;
    TestSupport::OfflineClient offline;
    const auto service = std::make_shared<SectionGoalTransactions>();
    GoalTransactionsSectionModel section(
            std::make_shared<GoalTransactionsViewModel>(u"goal-1"_s, service));
    const QString failed = u"Could not load this goal's transactions."_s;
    PaginatedResponse<GoalTransaction> none;
    none.count = 0;
    PaginatedResponse<GoalTransaction> two;
    two.count = 2;
    two.results = {sectionRow(1), sectionRow(2)};
    const auto answer = [&](int call, const PaginatedResponse<GoalTransaction> &page) {
        service->answers.answer(call, page);
    };
    const auto fail = [&](int call) {
        service->answers.fail(call);
    };
    // The steps run in order on one section, and each starts from the state the one before left,
    // so they cannot be reordered or run alone.
    const struct
    {
        const char *step;
        // Must start exactly one fetch, since the loop takes the step's position as the number of
        // its call.
        std::function<void()> act;
        std::function<void(int call)> end;
        Phase phase;
        // The failure text goes here when it stands in place of the list, and into errorLine when
        // an earlier answer stays on show.
        QString message;
        QString errorLine;
    } steps[] = {
            {"a first load that fails", [&] { section.load(); }, fail, Phase::Failed, failed, {}},
            {"Try again, answered empty",
             [&] { section.state()->retry(); },
             [&](int call) { answer(call, none); },
             Phase::Empty,
             {},
             {}},
            {"a reload that fails keeps the empty answer",
             [&] { section.load(); },
             fail,
             Phase::Empty,
             {},
             failed},
            {"a reload with rows",
             [&] { section.load(); },
             [&](int call) { answer(call, two); },
             Phase::Ready,
             {},
             {}},
            {"another direction that fails is no empty list",
             [&] { section.showMoneyIn(false); },
             fail,
             Phase::Failed,
             failed,
             {}},
    };
    // The counter follows the fetches: step 0 settles call 0, and the fifth step settles call 4.
    for (int call = 0; const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        // Checked before settling, because a step that fetched nothing, or twice, would shift the
        // numbers of all later calls.
        ASSERT_EQ(service->answers.count(), call + 1);
        step.end(call++);
        // Waits on the error line as well as the phase. The failing reload ends in Empty, the
        // phase it began with, so the phase alone could not show that its failure has arrived.
        EXPECT_TRUE(runUntil([&] {
            return section.state()->phase() == step.phase && section.errorLine() == step.errorLine;
        })) << int(section.state()->phase())
            << " " << section.errorLine().toStdString();
        EXPECT_EQ(section.state()->message(), step.message);
    }
}

} // namespace GoalDetailViewModelTests
