/*
 * Tests how the period planner's view model asks for an overview and budgets, steps from one
 * period to another, and words what it shows. The fake service parks each request until the test
 * answers or fails it by its index, so a test can look at the model while it waits and choose the
 * order in which answers land. The fixture gives the model that service, an in-memory store of
 * remembered periods and a clock reading a settable time. A test starts a task first, then answers
 * what it asked, and only then runs it to its end, because nothing else would complete the
 * request.
 */
#include "ViewModels/Plan/PeriodPlannerViewModel.h"

#include "Services/PendingAnswers.h"
#include "Services/PeriodPlanning.h"
#include "Services/PlannerPeriodRemembering.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/DayClock.h"

#include <QHash>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Projected and actual amounts differ in each pair, so a checked figure tells where it came from:
// a balance of 1500.00 can only be the projected one, 1450.00 only the excess cash.
PeriodOverview plannerOverview(const QString &start, const QString &end, const QString &cycle)
{
    return {.periodStart = start,
            .periodEnd = end,
            .payCycle = cycle,
            .totalProjectedIncome = u"4000.00"_s,
            .totalActualIncome = u"3900.00"_s,
            .totalProjectedExpenses = u"2500.00"_s,
            .totalActualExpenses = u"2450.00"_s,
            .excessCashBalance = u"1450.00"_s,
            .projectedCashBalance = u"1500.00"_s};
}

// Every request waits for the test; what was asked is recorded.
class PendingPeriodPlanning final : public PeriodPlanning
{
public:
    struct Asked
    {
        // No value means that the model named no start or type, which the tests tell apart from a
        // named one.
        std::optional<QString> start;
        std::optional<QString> type;
    };

    QCoro::Task<PeriodOverview> fetchPeriodOverview(std::optional<QString> periodStart,
                                                    std::optional<QString> type,
                                                    Async::CancellationToken token) override
    {
        // Recorded once for each parked overview, so asked[i] describes the request that
        // overviews.answer(i, ...) completes.
        asked.push_back({periodStart, type});
        return overviews.next(std::move(token));
    }
    // Budgets are parked in a queue of their own. Their indices match those of the overviews only
    // while both are asked together, as a load does; a step asks for an overview alone.
    QCoro::Task<QList<CategoryBudget>> fetchBudgets(Async::CancellationToken token) override
    {
        return budgets.next(std::move(token));
    }

    TestSupport::PendingAnswers<PeriodOverview> overviews;
    TestSupport::PendingAnswers<QList<CategoryBudget>> budgets;
    std::vector<Asked> asked;
};

class PlannerPeriodsInMemory final : public PlannerPeriodRemembering
{
public:
    std::optional<PlannerPeriod> rememberedPeriod(const QString &userId) const override
    {
        // A user with nothing stored gives no value instead of a default period, so a first load
        // can go out without a type.
        const auto found = periods.constFind(userId);
        return found == periods.cend() ? std::nullopt : std::optional(*found);
    }
    void rememberPeriod(PlannerPeriod period, const QString &userId) override
    {
        periods.insert(userId, period);
    }

    QHash<QString, PlannerPeriod> periods;
};

class PeriodPlannerTest : public LanguageTest
{
protected:
    // Requests a test left parked, for instance after a failed assertion, are failed here so that
    // their waits end before the base fixture is torn down.
    void TearDown() override
    {
        m_service->overviews.failUnanswered();
        m_service->budgets.failUnanswered();
        LanguageTest::TearDown();
    }

    // The user is "42" for each model, so a test must remember a period under that id for the
    // model to find it. The lambda returns without suspending; load() has therefore placed both of
    // its requests by the time it hands its task back, which loaded() relies on.
    std::unique_ptr<PeriodPlannerViewModel> makeModel()
    {
        return std::make_unique<PeriodPlannerViewModel>(PeriodPlannerViewModel::Dependencies {
                m_service, m_memory,
                [](Async::CancellationToken) -> QCoro::Task<std::optional<QString>> {
                    co_return u"42"_s;
                },
                m_clock});
    }

    // The first load of a fresh model, answered with the overview.
    std::unique_ptr<PeriodPlannerViewModel> loaded(const PeriodOverview &overview)
    {
        auto model = makeModel();
        auto loading = model->load();
        // The newest request belongs to this model even if earlier models have used the same
        // service: a second call to loaded() answers overview 1, not 0.
        m_service->overviews.answer(m_service->overviews.count() - 1, overview);
        m_service->budgets.answer(m_service->budgets.count() - 1, {});
        runTask(std::move(loading));
        return model;
    }

    // Runs a step and answers its overview with one starting where it asked.
    void answerStep(PeriodPlannerViewModel &model, QCoro::Task<> step, const QString &end = {})
    {
        // The step was started when the caller's argument was evaluated, so its request is already
        // the last one recorded. After a step forward from 2025-06-09, for example, the answer
        // starts at 2025-06-16.
        const auto start = m_service->asked.back().start.value_or(u"current"_s);
        m_service->overviews.answer(m_service->overviews.count() - 1,
                                    plannerOverview(start, end, u"weekly"_s));
        runTask(std::move(step));
        EXPECT_FALSE(model.isLoading());
    }

    std::shared_ptr<PendingPeriodPlanning> m_service = std::make_shared<PendingPeriodPlanning>();
    std::shared_ptr<PlannerPeriodsInMemory> m_memory = std::make_shared<PlannerPeriodsInMemory>();
    // The clock reads this member anew at each call, so assigning it moves the time. It is
    // declared before m_clock so that it holds a value by the time the clock is built.
    QDateTime m_now {QDate(2025, 6, 15), QTime(10, 0)};
    const std::shared_ptr<DayClock> m_clock = std::make_shared<DayClock>([this] { return m_now; });
};

TEST_F(PeriodPlannerTest, TheFirstLoadAsksWithTheRememberedPeriodOrNone)
{
    auto model = loaded(plannerOverview(u"2025-06-09"_s, u"2025-06-15"_s, u"weekly"_s));
    EXPECT_FALSE(m_service->asked[0].start);
    EXPECT_FALSE(m_service->asked[0].type);
    EXPECT_EQ(model->selectedPeriodType(), u"weekly"_s);
    EXPECT_EQ(model->currentPeriodStart(), u"2025-06-09"_s);
    // The task ends without an answer from the test because this load places no request; if it
    // did, the count would be 2.
    runTask(model->load());
    EXPECT_EQ(m_service->overviews.count(), 1) << "a held overview ends the first loads";

    m_memory->rememberPeriod(PlannerPeriod::fortnightly, u"42"_s);
    // This second model is dropped at once, but its request keeps index 1. The first model still
    // holds its weekly overview, and its next request will be index 2.
    loaded(plannerOverview(u"2025-06-02"_s, u"2025-06-15"_s, u"fortnightly"_s));
    EXPECT_EQ(m_service->asked[1].type, u"fortnightly"_s);

    // The choice is compared with the model's own type, still weekly, although the store says
    // fortnightly by now.
    runTask(model->selectPeriodType(PlannerPeriod::weekly));
    EXPECT_EQ(m_service->overviews.count(), 2) << "the selected type again asks nothing";
    auto switching = model->selectPeriodType(PlannerPeriod::monthly);
    // Checked before the answer: the choice is remembered when it is made, so the failure that
    // follows does not undo it.
    EXPECT_EQ(m_memory->rememberedPeriod(u"42"_s), PlannerPeriod::monthly);
    // A failed switch is treated unlike a failed first load: the overview already held stays on
    // screen and no error is set.
    m_service->overviews.fail(2);
    runTask(std::move(switching));
    EXPECT_EQ(model->overview()->periodStart, u"2025-06-09"_s) << "the old figures stay";
    EXPECT_FALSE(model->error());
    EXPECT_FALSE(model->isLoading());
}

TEST_F(PeriodPlannerTest, AStepMovesByOnePeriodOfItsKind)
{
    // Worked through: 10 March less 7 days is 3 March, and less 14 days is 24 February. A month
    // after 31 January 2025 is 28 February, the day after that period's end. A cycle without a
    // rule of its own is measured from its dates, both ends included: 1 to 28 March is 28 days,
    // which leads back to 1 February.
    const struct
    {
        const char *name;
        PeriodOverview current;
        bool forward;
        QString asked;
    } cases[] = {
            {"weekly back", plannerOverview(u"2025-03-10"_s, u"2025-03-16"_s, u"weekly"_s), false,
             u"2025-03-03"_s},
            {"fortnightly back",
             plannerOverview(u"2025-03-10"_s, u"2025-03-23"_s, u"fortnightly"_s), false,
             u"2025-02-24"_s},
            {"monthly forward from a month's last day",
             plannerOverview(u"2025-01-31"_s, u"2025-02-27"_s, u"monthly"_s), true,
             u"2025-02-28"_s},
            {"another cycle steps by its own length",
             plannerOverview(u"2025-03-01"_s, u"2025-03-28"_s, u"four-weekly"_s), false,
             u"2025-02-01"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        auto model = loaded(test.current);
        auto step = test.forward ? model->showNextPeriod() : model->showPreviousPeriod();
        EXPECT_EQ(m_service->asked.back().start, test.asked);
        // The displayed start moves as soon as the step is asked for, while the overview still
        // belongs to the period left behind.
        EXPECT_EQ(model->displayedPeriodStart(), test.asked);
        answerStep(*model, std::move(step));
    }
}

TEST_F(PeriodPlannerTest, SteppingBackStaysWithinTheOfferedMonths)
{
    // With the clock at 15 June 2025 the offered months reach back to July 2024. A week before 3
    // July is 26 June, which is too early; a week before 8 July is 1 July, which is still inside.
    const struct
    {
        QString start;
        bool canStepBack;
    } cases[] = {{u"2024-07-03"_s, false}, {u"2024-07-08"_s, true}};
    for (const auto &test : cases) {
        auto model = loaded(plannerOverview(test.start, {}, u"weekly"_s));
        EXPECT_EQ(model->canShowPreviousPeriod(), test.canStepBack) << test.start.toStdString();
        const auto asked = m_service->overviews.count();
        // A refused step still returns a task, but no request stands behind it, so there is
        // nothing to answer.
        auto step = model->showPreviousPeriod();
        EXPECT_EQ(m_service->overviews.count(), asked + (test.canStepBack ? 1 : 0));
        if (test.canStepBack)
            answerStep(*model, std::move(step));
    }
}

TEST_F(PeriodPlannerTest, TheFirstOfAMonthAtMidnightTakesTheOldestMonthOutOfReach)
{
    auto model = loaded(plannerOverview(u"2024-07-08"_s, {}, u"weekly"_s));
    ASSERT_TRUE(model->canShowPreviousPeriod());
    QSignalSpy stepsChanged(model.get(), &PeriodPlannerViewModel::periodStepsChanged);

    // One second into July the window moves on to begin in August 2024, so the step to 1 July 2024
    // that was possible a moment ago is refused. Setting the time is not enough: check() makes the
    // clock notice the new day.
    m_now = QDateTime(QDate(2025, 7, 1), QTime(0, 0, 1));
    m_clock->check();
    // At least one signal is needed for a view to read the step buttons again; more than one does
    // no harm.
    EXPECT_GE(stepsChanged.count(), 1);
    EXPECT_FALSE(model->canShowPreviousPeriod()) << "July 2024 is no longer offered";
}

TEST_F(PeriodPlannerTest, OnePeriodPastTheCurrentOneIsProjected)
{
    // The clock's day, 15 June, is the last day of this period, which makes it the current one and
    // the week from 16 June the projected one.
    auto model = loaded(plannerOverview(u"2025-06-09"_s, u"2025-06-15"_s, u"weekly"_s));
    EXPECT_EQ(model->summary()->incomeLabel, u"Total Income"_s);
    ASSERT_TRUE(model->canShowNextPeriod());

    answerStep(*model, model->showNextPeriod());
    const auto projected = model->summary();
    ASSERT_TRUE(projected);
    EXPECT_EQ(projected->incomeLabel, u"Projected Income"_s);
    EXPECT_EQ(projected->income, u"4000.00"_s);
    EXPECT_EQ(projected->expensesLabel, u"Projected Expenses"_s);
    EXPECT_EQ(projected->balanceLabel, u"Projected left"_s);
    EXPECT_EQ(projected->balance, u"1500.00"_s);
    EXPECT_FALSE(projected->showsIncomeSpent);
    // The projected period is the furthest one forward; stepping back below makes the step
    // available again.
    EXPECT_FALSE(model->canShowNextPeriod());

    answerStep(*model, model->showPreviousPeriod());
    EXPECT_EQ(model->displayedPeriodStart(), u"2025-06-09"_s);
    // Back on the current period the balance comes from the excess cash, 1450.00, no longer from
    // the projection of 1500.00.
    EXPECT_EQ(model->summary()->balanceLabel, u"Left this period"_s);
    EXPECT_EQ(model->summary()->balance, u"1450.00"_s);
    EXPECT_TRUE(model->summary()->showsIncomeSpent);
    EXPECT_TRUE(model->canShowNextPeriod());
}

TEST_F(PeriodPlannerTest, OnlyTheLatestStepsAnswerIsShown)
{
    auto model = loaded(plannerOverview(u"2025-06-09"_s, u"2025-06-15"_s, u"weekly"_s));
    auto first = model->showPreviousPeriod();
    // The second step counts from the displayed start, not from the held overview: 9 June, then 2
    // June, then 26 May. Counting from the overview would ask for 2 June twice.
    auto second = model->showPreviousPeriod();
    EXPECT_EQ(m_service->asked.back().start, u"2025-05-26"_s);

    // Index 0 was the load, 1 the first step and 2 the second, so the later step is answered
    // first. Loading ends with it even though request 1 is still open.
    m_service->overviews.answer(2, plannerOverview(u"2025-05-26"_s, {}, u"weekly"_s));
    EXPECT_FALSE(model->isLoading()) << "the latest step ended";
    // The overtaken answer comes last and must not replace the newer figures.
    m_service->overviews.answer(1, plannerOverview(u"2025-06-02"_s, {}, u"weekly"_s));
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(model->overview()->periodStart, u"2025-05-26"_s);
    EXPECT_EQ(model->displayedPeriodStart(), u"2025-05-26"_s);
}

TEST_F(PeriodPlannerTest, OnlyAMissingOverviewIsToldAndFailedBudgetsAreEmpty)
{
    auto model = makeModel();
    auto loading = model->load();
    // The two requests fail independently: lost budgets become an empty list, while the overview
    // is shown as usual.
    m_service->budgets.fail(0);
    m_service->overviews.answer(0, plannerOverview(u"2025-06-09"_s, {}, u"weekly"_s));
    runTask(std::move(loading));
    EXPECT_TRUE(model->budgets().isEmpty());
    EXPECT_TRUE(model->overview());

    auto reloading = model->reload();
    // A reload drops the held overview before its answer comes, unlike a step or a change of type,
    // so a failure then has no older figures to leave on screen.
    EXPECT_FALSE(model->overview());
    m_service->overviews.fail(1);
    m_service->budgets.answer(1, {});
    runTask(std::move(reloading));
    EXPECT_EQ(model->errorText(), u"Could not load period data."_s);
    EXPECT_FALSE(model->summary());
    EXPECT_FALSE(model->currentPeriodStart());
    // The type was taken from the first answer's pay cycle and outlives the overview it came with.
    EXPECT_EQ(model->selectedPeriodType(), u"weekly"_s) << "a reload keeps the period length";
}

TEST_F(PeriodPlannerTest, AFailureOnShowIsWordedAgainWhenTheLanguageChanges)
{
    auto model = makeModel();
    auto loading = model->load();
    m_service->overviews.fail(0);
    m_service->budgets.answer(0, {});
    runTask(std::move(loading));
    // Attached after the failure, so the one signal counted below comes from the change of
    // language and not from the error itself.
    QSignalSpy errorChanged(model.get(), &PeriodPlannerViewModel::errorChanged);

    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();
    EXPECT_EQ(errorChanged.count(), 1);
    EXPECT_EQ(model->errorText(), u"No se pudieron cargar los datos del periodo."_s);

    storeChoice(u"system"_s);
    AppTranslator::shared()->refresh();
    EXPECT_EQ(model->errorText(), u"Could not load period data."_s);
}

// No figure stands for an overview that has not come: the state waits through every load that
// has none yet, and a load that brings none tells a failure from a user without any budget.
TEST_F(PeriodPlannerTest, TheOverviewStateTellsWaitingFromFailedFromNoBudgets)
{
    using State = ScreenState::Phase;
    // The overview fails in each case, so the budgets alone decide: an answered, empty list gives
    // Empty, while a failed request or a list with something in it gives Failed.
    const struct
    {
        const char *name;
        bool budgetsAnswer;
        QList<CategoryBudget> budgets;
        State expected;
    } cases[] = {
            {"budgets unknown", false, {}, State::Failed},
            {"budgets held", true, {CategoryBudget {}}, State::Failed},
            {"no budget at all", true, {}, State::Empty},
    };
    // The cases share one service. Each uses two requests of either kind, the load and the reload,
    // so their first indices are 0, 2 and 4.
    int call = 0;
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        auto model = makeModel();
        // Waiting is the state of a fresh model too, before load() has been called.
        EXPECT_EQ(model->overviewState()->phase(), State::Loading);
        auto loading = model->load();
        EXPECT_EQ(model->overviewState()->phase(), State::Loading);
        if (test.budgetsAnswer)
            m_service->budgets.answer(call, test.budgets);
        else
            m_service->budgets.fail(call);
        m_service->overviews.fail(call);
        runTask(std::move(loading));
        EXPECT_EQ(model->overviewState()->phase(), test.expected);

        auto reloading = model->reload();
        EXPECT_EQ(model->overviewState()->phase(), State::Loading) << "trying again waits again";
        m_service->overviews.answer(call + 1, plannerOverview(u"2025-06-09"_s, {}, u"weekly"_s));
        m_service->budgets.answer(call + 1, test.budgets);
        runTask(std::move(reloading));
        // An overview is enough for Ready, even in the last case, where the budgets are still
        // empty.
        EXPECT_EQ(model->overviewState()->phase(), State::Ready);
        call += 2;
    }
}

} // namespace
