/*
 * Tests the plan screen, first its rules that need no screen (segments, wins, goal stages,
 * suggestion cards, banners and forms), then the controller over a fake server. The fixture shares
 * the router, the inspector and the preferences with the screen, so a test can leave a request or
 * a remembered segment there and see what the screen made of it. show() loads the data and takes
 * waiting requests; refresh() loads again and compares with what was held before. The controller
 * opens forms by signals, which the tests count, so a spy has to be attached before the call that
 * may emit. A confirmed deletion runs on after the call returns and is waited for with runUntil.
 */
#include "ViewModels/Plan/PlanScreenController.h"

#include "Platform/UserDefaults.h"
#include "Services/CurrencyStore.h"
#include "Shared/CategoryName.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/StoppedClock.h"
#include "TestSupport/VirtualClock.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Plan/BudgetSuggestionCard.h"
#include "ViewModels/Plan/GoalProgress.h"
#include "ViewModels/Plan/PlanSegment.h"
#include "ViewModels/Plan/PlanWins.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace PlanScreenControllerTests {

using Routed = TabRouter::BudgetsSegment;

TEST(PlanSegmentTest, RawValuesRoutesAndResolution)
{
    struct Case
    {
        QString raw;
        std::optional<PlanSegment> parsed;
    };
    // The match is exact: a capital letter or an empty string gives no segment. The parser does
    // not fall back to budgets itself; the screen does that when it reads a remembered value.
    for (const Case &c :
         {Case {u"budgets"_s, PlanSegment::budgets}, Case {u"goals"_s, PlanSegment::goals},
          Case {u"shared"_s, PlanSegment::shared}, Case {u"roundups"_s, PlanSegment::roundups},
          Case {u"Goals"_s, std::nullopt}, Case {u""_s, std::nullopt}})
        EXPECT_EQ(PlanSegments::fromRawValue(c.raw), c.parsed) << c.raw.toStdString();

    // The router declares round-ups before shared: a positional mapping would swap them.
    struct Route
    {
        Routed requested;
        // Mapping and resolving are separate steps. A round-ups request is mapped faithfully, and
        // only resolved() turns it into budgets because the segment is not offered.
        PlanSegment mapped;
        PlanSegment shown;
    };
    for (const Route &r : {Route {Routed::budgets, PlanSegment::budgets, PlanSegment::budgets},
                           Route {Routed::goals, PlanSegment::goals, PlanSegment::goals},
                           Route {Routed::roundups, PlanSegment::roundups, PlanSegment::budgets},
                           Route {Routed::shared, PlanSegment::shared, PlanSegment::shared}}) {
        EXPECT_EQ(PlanSegments::fromRouter(r.requested), r.mapped);
        EXPECT_EQ(PlanSegments::resolved(r.mapped), r.shown);
    }
    EXPECT_FALSE(PlanSegments::offered().contains(PlanSegment::roundups));
}

// Sets just what the search for wins goes by: the id to recognise a period again, the budget to
// name it and the status to judge it.
BudgetPeriod planPeriod(const QString &id, const QString &budgetId, const QString &status)
{
    BudgetPeriod period;
    period.id = id;
    period.budgetId = budgetId;
    period.status = status;
    return period;
}

SavingsGoal planGoal(const QString &id, const QString &status)
{
    SavingsGoal goal;
    goal.id = id;
    goal.status = status;
    return goal;
}

// A win is the difference between two moments: the baseline notes what was already kept or
// completed, and find() looks for the first entry in the new lists that has the status now but was
// not in the baseline.
TEST(PlanWinsTest, AnnouncesOnlyTheFirstNewlyKeptPeriodAndReachedGoal)
{
    CategoryBudget groceries;
    groceries.id = u"b1"_s;
    groceries.category = u"groceries"_s;
    groceries.categoryLabel = u"Groceries"_s;
    const QList<CategoryBudget> budgets {groceries};

    struct Case
    {
        const char *name;
        QList<BudgetPeriod> before, after;
        QList<SavingsGoal> goalsBefore, goalsAfter;
        // The expected text is the budget's label, "Groceries", not its category key "groceries".
        std::optional<QString> category;
        std::optional<QString> goal;
    };
    // In the case of the unknown budget, p2 is the first newly kept period but its budget is not
    // in the list. The search does not go on to p3, whose budget is known, so no category is
    // announced. With two goals reached at once, g1 is announced and g2 is not.
    const QList<Case> cases {
            {"nothing new",
             {planPeriod(u"p1"_s, u"b1"_s, u"under"_s)},
             {planPeriod(u"p1"_s, u"b1"_s, u"under"_s)},
             {planGoal(u"g1"_s, u"completed"_s)},
             {planGoal(u"g1"_s, u"completed"_s)},
             std::nullopt,
             std::nullopt},
            {"period turns under",
             {planPeriod(u"p1"_s, u"b1"_s, u"active"_s)},
             {planPeriod(u"p1"_s, u"b1"_s, u"under"_s)},
             {},
             {},
             u"Groceries"_s,
             std::nullopt},
            {"under period of an unknown budget",
             {},
             {planPeriod(u"p2"_s, u"gone"_s, u"under"_s), planPeriod(u"p3"_s, u"b1"_s, u"under"_s)},
             {},
             {},
             std::nullopt,
             std::nullopt},
            {"status compared exactly",
             {},
             {planPeriod(u"p1"_s, u"b1"_s, u"Under"_s)},
             {},
             {planGoal(u"g1"_s, u"Completed"_s)},
             std::nullopt,
             std::nullopt},
            {"two goals reached",
             {},
             {},
             {planGoal(u"g1"_s, u"active"_s), planGoal(u"g2"_s, u"active"_s)},
             {planGoal(u"g1"_s, u"completed"_s), planGoal(u"g2"_s, u"completed"_s)},
             std::nullopt,
             u"g1"_s},
    };
    for (const Case &c : cases) {
        // The baseline has to be taken from the lists before the load replaces them; captured
        // afterwards, it would already contain the new wins and find() would report none.
        const PlanWins wins = PlanWins::find(PlanWinBaseline::capture(c.before, c.goalsBefore),
                                             c.after, budgets, c.goalsAfter);
        EXPECT_EQ(wins.keptBudgetCategory, c.category) << c.name;
        EXPECT_EQ(wins.completedGoal ? std::optional(wins.completedGoal->id) : std::nullopt, c.goal)
                << c.name;
    }
}

// The target is 100 throughout, so the saved amount is the percentage. The stages begin at 25, 50
// and 75 with the bound included: 74 is still "Halfway" and 75 is "Almost There". A negative
// amount falls into the lowest stage.
TEST(GoalProgressTest, StageAndTonesByStatusPlanAndInclusiveBounds)
{
    using Tone = GoalProgress::Tone;
    struct Case
    {
        const char *saved;
        QString status;
        // Without a plan an active goal's stage is named by its share; with one, the plan's label
        // takes that place. A completed goal ignores its plan: "tight" at 10 percent still reads
        // "Complete".
        std::optional<QString> plan;
        QString stage;
        // This tone follows the share even where the label does not: a cancelled goal at 80
        // percent stays blue, and a realistic plan at 60 percent is cyan. Completion alone
        // overrides it, giving blue at 10 percent.
        Tone stageTone;
        // The label's tone follows the plan or the completion, not the share, and is secondary
        // where neither applies.
        Tone labelTone;
    };
    const QList<Case> cases {
            {"75", u"active"_s, std::nullopt, u"Almost There"_s, Tone::blue, Tone::secondary},
            {"74", u"active"_s, std::nullopt, u"Halfway"_s, Tone::cyan, Tone::secondary},
            {"50", u"active"_s, std::nullopt, u"Halfway"_s, Tone::cyan, Tone::secondary},
            {"25", u"active"_s, std::nullopt, u"On Track"_s, Tone::amber, Tone::secondary},
            {"24", u"active"_s, std::nullopt, u"Just Started"_s, Tone::faint, Tone::secondary},
            {"-5", u"active"_s, std::nullopt, u"Just Started"_s, Tone::faint, Tone::secondary},
            {"10", u"completed"_s, u"tight"_s, u"Complete"_s, Tone::blue, Tone::blue},
            {"80", u"cancelled"_s, std::nullopt, u"Cancelled"_s, Tone::blue, Tone::secondary},
            {"10", u"active"_s, u"not_realistic"_s, goalPlanStatusLabel(u"not_realistic"),
             Tone::faint, Tone::red},
            {"60", u"active"_s, u"realistic"_s, goalPlanStatusLabel(u"realistic"), Tone::cyan,
             Tone::green},
    };
    for (const Case &c : cases) {
        SavingsGoal goal;
        goal.status = c.status;
        goal.currentAmount = QString::fromLatin1(c.saved);
        goal.targetAmount = u"100"_s;
        if (c.plan) {
            GoalPlan plan;
            plan.status = *c.plan;
            goal.plan = plan;
        }
        const GoalProgress progress = GoalProgress::of(goal);
        EXPECT_EQ(progress.stageLabel, c.stage) << c.saved << " " << c.status.toStdString();
        EXPECT_EQ(progress.stageTone, c.stageTone) << c.saved << " " << c.status.toStdString();
        EXPECT_EQ(progress.labelTone, c.labelTone) << c.saved << " " << c.status.toStdString();
    }
}

TEST(GoalProgressTest, TileBorderIsStrongerFromHalfwayAndOnceReached)
{
    struct Case
    {
        const char *saved;
        QString status;
        double opacity;
    };
    for (const Case &c : {Case {"50", u"active"_s, 0.35}, Case {"49", u"active"_s, 0.15},
                          Case {"10", u"completed"_s, 0.35}, Case {"90", u"cancelled"_s, 0.35}}) {
        SavingsGoal goal;
        goal.status = c.status;
        goal.currentAmount = QString::fromLatin1(c.saved);
        goal.targetAmount = u"100"_s;
        // Compared as exact doubles, which holds as long as the opacity is one of two fixed values
        // and not the result of arithmetic.
        EXPECT_EQ(GoalProgress::of(goal).tileBorderOpacity, c.opacity) << c.saved;
    }
}

TEST(BudgetSuggestionCardTest, ShowsTheTypicalSpendInWholeUnitsAndKeepsUnknownCategories)
{
    struct Case
    {
        QString category;
        // Without a label the category key itself becomes the name, so a category the app does not
        // know still shows something.
        std::optional<QString> label;
        QString typicalSpend;
        QString name;
        QString symbol;
        bool tinted;
        QString rowDetail;
        QString tileDetail;
    };
    // 412.60 is rounded to $413, not cut to $412. The amount is parsed strictly: the leading space
    // in " 412" makes it unreadable, and it counts as 0 just like "abc".
    const QList<Case> cases {
            {u"dining"_s, u"Eating out"_s, u"412.60"_s, u"Eating out"_s, u"fork.knife"_s, true,
             u"You usually spend about $413 a month"_s, u"About $413 a month"_s},
            {u"dining"_s, u"Eating out"_s, u" 412"_s, u"Eating out"_s, u"fork.knife"_s, true,
             u"You usually spend about $0 a month"_s, u"About $0 a month"_s},
            {u"zz-hobby-kits"_s, std::nullopt, u"abc"_s, u"zz-hobby-kits"_s,
             u"ellipsis.circle.fill"_s, false, u"You usually spend about $0 a month"_s,
             u"About $0 a month"_s},
    };
    for (const Case &c : cases) {
        BudgetSuggestion suggestion;
        suggestion.category = c.category;
        suggestion.categoryLabel = c.label;
        suggestion.typicalSpend = c.typicalSpend;
        const BudgetSuggestionCard card = BudgetSuggestionCard::from(suggestion, u"USD"_s);
        // Two cases share the category "dining", so the amount is added to tell them apart in a
        // failure message.
        const std::string name = QString(c.category + u" "_s + c.typicalSpend).toStdString();
        EXPECT_EQ(card.id, c.category) << name;
        EXPECT_EQ(card.name, c.name) << name;
        EXPECT_EQ(card.symbol, c.symbol) << name;
        // An unknown category leaves both tints invalid instead of choosing a colour, so whoever
        // draws the card has to check them before use.
        EXPECT_EQ(card.tintLight.isValid(), c.tinted) << name;
        EXPECT_EQ(card.tintDark.isValid(), c.tinted) << name;
        EXPECT_EQ(card.rowDetail, c.rowDetail) << name;
        EXPECT_EQ(card.tileDetail, c.tileDetail) << name;
    }
}

// A goal's celebration stands alone; under it no win banner waits on screen, and of the two the
// kept budget goes first.
TEST(PlanScreenRulesTest, AGoalsCelebrationSilencesTheBannersAndAKeptBudgetGoesBeforeXP)
{
    using Banner = PlanScreenController::WinBanner;
    const struct
    {
        bool celebration;
        bool keptBudget;
        bool pendingXP;
        Banner banner;
    } cases[] = {
            {false, false, false, Banner::NoWinBanner},
            {false, false, true, Banner::XPGainedBanner},
            {false, true, false, Banner::BudgetKeptBanner},
            {false, true, true, Banner::BudgetKeptBanner},
            {true, false, true, Banner::NoWinBanner},
            {true, true, false, Banner::NoWinBanner},
            {true, true, true, Banner::NoWinBanner},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "celebration " << c.celebration << ", kept budget "
                                        << c.keptBudget << ", XP " << c.pendingXP);
        // The choice depends on these three flags alone and is made without a screen, so the order
        // of precedence can be tested without loading anything.
        EXPECT_EQ(PlanScreenController::winBanner(c.celebration, c.keptBudget, c.pendingXP),
                  c.banner);
    }
}

// On the goals segment the suggestions make no difference. On budgets they decide between the
// guided set-up, which needs something to offer, and the plain form.
TEST(PlanScreenRulesTest, TheEmptyCardOpensTheGoalFormOnGoalsElseTheSetUpWhereSuggestionsWait)
{
    using Form = PlanScreenController::EmptyCardForm;
    const struct
    {
        PlanSegment segment;
        bool hasSuggestions;
        Form form;
    } cases[] = {
            {PlanSegment::goals, true, Form::GoalForm},
            {PlanSegment::goals, false, Form::GoalForm},
            {PlanSegment::budgets, true, Form::BudgetSetupForm},
            {PlanSegment::budgets, false, Form::BudgetForm},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << PlanSegments::rawValue(c.segment).toStdString()
                                        << ", suggestions " << c.hasSuggestions);
        EXPECT_EQ(PlanScreenController::emptyCardForm(c.segment, c.hasSuggestions), c.form);
    }
}

// The fake server answers by path, so this has to match the path under which the budget history is
// requested.
constexpr auto planHistoryPath = "user/budgets/history/";

nlohmann::json planHistory(const nlohmann::json &periods)
{
    // The JSON library turns a braced list of pairs that begin with strings into an object. A null
    // "next" marks this page as the last, so the periods given are the whole history.
    return {{"count", periods.size()},
            {"next", nullptr},
            {"previous", nullptr},
            {"results", periods}};
}

// Amounts travel as strings and the awarded XP as a number. The status is passed in and not
// derived from the spend, so a test can choose a kept period without matching figures.
nlohmann::json planPeriodJson(const std::string &id, const std::string &budgetId,
                              const std::string &status)
{
    return {{"id", id},
            {"budgetId", budgetId},
            {"periodStart", "2025-06-01"},
            {"periodEnd", "2025-06-30"},
            {"actualSpend", "10.00"},
            {"budgetAmount", "100.00"},
            {"xpAwarded", 0},
            {"status", status}};
}

class PlanScreenControllerTest : public ::testing::Test
{
protected:
    // The same store that the screen is given, so a key set here is what the screen reads, and
    // what it writes can be checked here.
    UserDefaults &defaults() { return *UserDefaults::standard(); }

    // Builds a screen without showing it, for tests that must attach a spy before show() emits. A
    // model may be passed in by a test that wants to watch how long it lives.
    std::unique_ptr<PlanScreenController> makeScreen(InterfaceTestSwitches testSwitches = {},
                                                     std::shared_ptr<GamificationViewModel> model
                                                     = {})
    {
        // A fresh model over the fake server for each screen, so data held by one screen does not
        // reach the next one in the same test.
        if (!model)
            model = std::make_shared<GamificationViewModel>(m_game.service);
        return std::make_unique<PlanScreenController>(PlanScreenController::Dependencies {
                .goals = std::make_shared<GoalsHost>(GoalsHost::Dependencies {.model = model}),
                .router = m_router,
                .inspector = m_inspector,
                .defaults = &defaults(),
                .testSwitches = testSwitches,
                .sleep = m_clock.sleep()});
    }

    // Shows the screen and waits for its first load.
    std::unique_ptr<PlanScreenController> shownScreen(InterfaceTestSwitches testSwitches = {})
    {
        auto screen = makeScreen(testSwitches);
        runTask(screen->show());
        return screen;
    }

    // No value means the key is not set, which the tests tell apart from a stored text or flag.
    std::optional<QString> stored(const char *key)
    {
        return defaults().string(QString::fromLatin1(key));
    }

    // Keeps the first-time budget set-up from opening on show, for tests in which that prompt
    // would only be in the way.
    static InterfaceTestSwitches noPrompts() { return {.suppressPrompts = true}; }

    static bool holds(const QList<CategoryBudget> &budgets, const QString &id)
    {
        return std::ranges::any_of(budgets, [&id](const CategoryBudget &b) { return b.id == id; });
    }

    // The screen's delays are measured on this clock, so they pass only when a test advances it.
    TestSupport::VirtualClock m_clock;
    // The budgets' running periods hold the demo's purchases.
    const TestSupport::StoppedClock m_serviceDay {TestSupport::ordinaryAfternoon};
    TestSupport::ScopedPreferences m_preferences;
    TestSupport::OfflineClient m_offline;
    // Members are initialised in the order of their declaration, and this one reads m_serviceDay,
    // so it has to stay below it.
    GameServiceOverFake m_game {m_serviceDay.serviceTime()};
    // Outlives the screens of a test, so a request can be left here before a screen exists.
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
};

TEST_F(PlanScreenControllerTest, ChoosesTheSegmentOnAppearanceAndRemembersOnlyARealChange)
{
    struct Case
    {
        std::optional<QString> remembered;
        std::optional<Routed> request;
        PlanSegment shown;
        std::optional<QString> rememberedAfter;
    };
    // Falling back is not a choice: a remembered "roundups" or "Goals" shows budgets, yet the
    // stored text stays as it was. A router request wins over the remembered segment and is stored
    // when it changes what is shown. A round-ups request resolves to budgets, which already shows,
    // so nothing is written.
    const QList<Case> cases {
            {std::nullopt, std::nullopt, PlanSegment::budgets, std::nullopt},
            {u"goals"_s, std::nullopt, PlanSegment::goals, u"goals"_s},
            {u"roundups"_s, std::nullopt, PlanSegment::budgets, u"roundups"_s},
            {u"Goals"_s, std::nullopt, PlanSegment::budgets, u"Goals"_s},
            {u"shared"_s, Routed::goals, PlanSegment::goals, u"goals"_s},
            {std::nullopt, Routed::roundups, PlanSegment::budgets, std::nullopt},
    };
    for (const Case &c : cases) {
        // The cases share one store, so the key left by the previous case has to go before this
        // one starts.
        defaults().remove(QString::fromLatin1(PlanScreenController::segmentKey));
        if (c.remembered)
            defaults().set(QString::fromLatin1(PlanScreenController::segmentKey), *c.remembered);
        m_router->setBudgetsSegment(c.request);
        auto screen = shownScreen();
        EXPECT_EQ(screen->segment(), c.shown) << c.remembered.value_or(u"-"_s).toStdString();
        EXPECT_EQ(stored(PlanScreenController::segmentKey), c.rememberedAfter);
        // The request is used up by the appearance; left in place, it would override the
        // remembered segment the next time the screen shows.
        EXPECT_FALSE(m_router->budgetsSegment());
    }
}

// The suggestions are named by the catalogue, which comes in a new language after a switch.
TEST_F(PlanScreenControllerTest, TheSuggestionsFollowTheCatalogueThatComesAfterALanguageSwitch)
{
    // The catalogue is shared by the whole process, which is why the test empties it again at its
    // end; the Spanish name would otherwise reach later tests.
    const std::shared_ptr<CategoryName::ListedNames> names = CategoryName::ListedNames::shared();
    auto screen = shownScreen(noPrompts());
    const QVariantList before = screen->budgetSuggestionEntries();
    ASSERT_FALSE(before.isEmpty());
    // Taken from the first suggestion, so the replaced name has to turn up in the first entry.
    const QString category = screen->vm()->suggestions().constFirst().category;
    QSignalSpy told(screen.get(), &PlanScreenController::budgetSuggestionsChanged);
    names->replace({{category, u"En español"_s}});
    // One signal for the whole replacement: a view reads the entries again after it, and they are
    // then built with the new names.
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(screen->budgetSuggestionEntries().constFirst().toMap().value(u"name"_s),
              u"En español"_s);
    names->replace({});
}

// A transaction opened from the budget beside the list leaves the inspector once another budget
// shows there; choosing the budget already shown keeps it.
TEST_F(PlanScreenControllerTest, ChoosingAnotherBudgetEmptiesTheInspector)
{
    auto screen = shownScreen(noPrompts());
    const QList<CategoryBudget> budgets = screen->vm()->budgets();
    ASSERT_GE(budgets.size(), 2);
    // The steps build on one another, so their order matters. What counts is the budget shown, not
    // the id written: after the second budget an empty id brings the first one back, which is a
    // change, while the unknown id after it still shows the first and changes nothing.
    const struct
    {
        const char *name;
        QString chosen;
        bool keepsTheTransaction;
    } steps[] = {
            {"the first budget, shown before it was chosen", budgets[0].id, true},
            {"another budget", budgets[1].id, false},
            {"none, which shows the first again", QString(), false},
            {"a budget not in the list, which shows the first too", u"gone"_s, true},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        // Filled anew for each step, because the step before may have emptied it.
        m_inspector->setTransaction(Transaction {});
        screen->setSelectedBudgetID(step.chosen);
        EXPECT_EQ(bool(m_inspector->transaction()), step.keepsTheTransaction);
    }
}

TEST_F(PlanScreenControllerTest, TakesSegmentRequestsWhileShownAndClearsThem)
{
    // The screen starts on goals through the remembered segment, so that the first request below
    // can name the segment already shown.
    defaults().set(QString::fromLatin1(PlanScreenController::segmentKey), u"goals"_s);
    auto screen = shownScreen();
    ASSERT_EQ(screen->segment(), PlanSegment::goals);
    Transaction shown;
    m_inspector->setTransaction(shown);

    // A request for the segment already shown is only cleared: no change, so the inspector stays.
    m_router->setBudgetsSegment(Routed::goals);
    EXPECT_FALSE(m_router->budgetsSegment());
    EXPECT_TRUE(m_inspector->transaction());

    // A real change does four things before the setter returns: it moves the segment, clears the
    // request, stores the choice and empties the inspector. The checks follow without waiting.
    m_router->setBudgetsSegment(Routed::shared);
    EXPECT_EQ(screen->segment(), PlanSegment::shared);
    EXPECT_FALSE(m_router->budgetsSegment());
    EXPECT_EQ(stored(PlanScreenController::segmentKey), u"shared"_s);
    EXPECT_FALSE(m_inspector->transaction());
    EXPECT_TRUE(screen->showsPane());

    // The picker offers no round-ups: writing it is refused with nothing changed.
    screen->setSegmentRawValue(u"roundups"_s);
    EXPECT_EQ(screen->segment(), PlanSegment::shared);
}

TEST_F(PlanScreenControllerTest, OpensARequestedBudgetInTheListOrItsHistory)
{
    struct Case
    {
        const char *remembered;
        QString requested;
        QString selected;
        QString opened;
    };
    // What the request does depends on the segment shown. On budgets the budget is selected in the
    // list; on goals, where that list is not visible, its history is asked for instead. An unknown
    // id does neither but is still cleared.
    for (const Case &c : {Case {"budgets", u"budget-dining"_s, u"budget-dining"_s, u""_s},
                          Case {"goals", u"budget-dining"_s, u""_s, u"budget-dining"_s},
                          Case {"budgets", u"budget-unknown"_s, u""_s, u""_s}}) {
        defaults().set(QString::fromLatin1(PlanScreenController::segmentKey),
                       QString::fromLatin1(c.remembered));
        auto screen = shownScreen();
        QSignalSpy opened(screen.get(), &PlanScreenController::budgetHistoryRequested);
        m_router->setBudgetToOpen(c.requested);
        // The request may be taken only after the setter has returned, so the test waits for the
        // router to be empty before it looks at the outcome.
        EXPECT_TRUE(runUntil([&] { return !m_router->budgetToOpen(); }))
                << c.requested.toStdString();
        EXPECT_EQ(screen->selectedBudgetID(), c.selected) << c.requested.toStdString();
        // Has to stop the test when it fails, since the next check reads the first recorded
        // signal.
        ASSERT_EQ(opened.count(), c.opened.isEmpty() ? 0 : 1) << c.requested.toStdString();
        if (!c.opened.isEmpty())
            EXPECT_EQ(opened.first().first().toString(), c.opened);
    }
}

// The current-quest card asks for the goal the quest is a step towards: it shows beside the goals
// list, whether the request came before the screen showed or while it stands, and the request is
// used up even for a goal the list does not hold.
TEST_F(PlanScreenControllerTest, SelectsARequestedGoalBesideTheGoalsList)
{
    const struct
    {
        const char *name;
        bool beforeShowing;
        QString requested;
        QString selected;
    } cases[] = {
            {"before the screen showed", true, u"goal-5c08"_s, u"goal-5c08"_s},
            {"while the screen stands", false, u"goal-9b71"_s, u"goal-9b71"_s},
            {"a goal the list does not hold", true, u"goal-gone"_s, QString()},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Asked for again in each case because the screen clears it on appearing; the selection is
        // checked with the goals segment showing.
        m_router->setBudgetsSegment(Routed::goals);
        if (test.beforeShowing)
            m_router->setGoalToOpen(test.requested);
        auto screen = shownScreen(noPrompts());
        if (!test.beforeShowing)
            m_router->setGoalToOpen(test.requested);
        // Waiting for the request to go covers both orders, and also the goal that is not found:
        // without the clearing it would stay in the router and this wait would fail.
        EXPECT_TRUE(runUntil([&] { return !m_router->goalToOpen(); }));
        EXPECT_EQ(screen->segment(), PlanSegment::goals);
        EXPECT_EQ(screen->selectedGoalID(), test.selected);
    }
}

TEST_F(PlanScreenControllerTest, TakesANewBudgetRequestLeftBeforeTheScreenShowed)
{
    m_router->setNewBudgetRequested(true);
    // Built without being shown, because the signal is emitted during show() and a spy attached
    // after that would miss it.
    auto screen = makeScreen();
    QSignalSpy asked(screen.get(), &PlanScreenController::budgetFormRequested);
    runTask(screen->show());
    EXPECT_EQ(asked.count(), 1);
    EXPECT_FALSE(m_router->newBudgetRequested());
}

// The toolbar's add button asks for the form of the segment shown, and for none on a segment
// without one.
TEST_F(PlanScreenControllerTest, TheAddButtonAsksForTheFormOfTheSegmentShown)
{
    const struct
    {
        PlanSegment segment;
        int budgetForms;
        int goalForms;
    } cases[] = {
            {PlanSegment::budgets, 1, 0},
            {PlanSegment::goals, 0, 1},
            {PlanSegment::shared, 0, 0},
    };
    auto screen = shownScreen(noPrompts());
    for (const auto &c : cases) {
        SCOPED_TRACE(PlanSegments::rawValue(c.segment).toStdString());
        screen->setSegment(c.segment);
        // The spies are created for each case after the segment has been set, so they count only
        // what add() asks for.
        QSignalSpy budgetForms(screen.get(), &PlanScreenController::budgetFormRequested);
        QSignalSpy goalForms(screen.get(), &PlanScreenController::goalFormRequested);
        screen->add();
        EXPECT_EQ(budgetForms.count(), c.budgetForms);
        EXPECT_EQ(goalForms.count(), c.goalForms);
    }
}

// The user has no budgets in these cases. The prompt then needs three more things: suggestions to
// offer, prompts not suppressed and a load that succeeded.
TEST_F(PlanScreenControllerTest, FirstTimePromptOpensOnceOnlyAfterASuccessfulLoad)
{
    struct Case
    {
        const char *name;
        bool suggestions;
        bool suppressed;
        bool loadFails;
        bool opens;
    };
    for (const Case &c : {Case {"suggestions", true, false, false, true},
                          Case {"no suggestions", false, false, false, false},
                          Case {"suppressed", true, true, false, false},
                          Case {"failed load", true, false, true, false}}) {
        defaults().remove(QString::fromLatin1(PlanScreenController::budgetPromptKey));
        m_game.answer("GET", "user/budgets/", nlohmann::json::array());
        m_game.answer("GET", "user/budgets/suggestions/",
                      c.suggestions ? m_game.demo("user-budget-suggestions.json")
                                    : nlohmann::json::array());
        if (c.loadFails)
            m_game.fail("GET", "user/gamification/");
        else
            m_game.answer("GET", "user/gamification/",
                          m_game.demo("user-gamification-profile.json"));
        auto screen = makeScreen(c.suppressed ? noPrompts() : InterfaceTestSwitches {});
        QSignalSpy asked(screen.get(), &PlanScreenController::budgetSetupRequested);
        runTask(screen->show());
        EXPECT_EQ(asked.count(), c.opens ? 1 : 0) << c.name;
        // The flag is written together with the prompt and not before: where nothing opened the
        // key stays unset, not false, so the prompt is not used up by a failed or suppressed show.
        EXPECT_EQ(defaults().boolValue(QString::fromLatin1(PlanScreenController::budgetPromptKey)),
                  c.opens ? std::optional(true) : std::nullopt)
                << c.name;
    }
}

TEST_F(PlanScreenControllerTest, RefreshAnnouncesAKeptBudgetAndTheFirstReachedGoal)
{
    // This first load is what the refresh is compared with; the goals and the period changed below
    // are new only against it.
    auto screen = shownScreen(noPrompts());
    ASSERT_FALSE(screen->vm()->goals().isEmpty());
    auto goals = m_game.demo("user-goals.json");
    for (auto &goal : goals["results"])
        goal["status"] = "completed";
    // The demo's goals are all turned to completed, and of those not completed at the first load
    // this one comes first in the list.
    const QString firstActive = u"goal-3f2a"_s;
    m_game.answer("GET", "user/goals/", goals);
    m_game.answer("GET", planHistoryPath,
                  planHistory(nlohmann::json::array(
                          {planPeriodJson("p-new", "budget-groceries", "under")})));

    runTask(screen->refresh());

    ASSERT_EQ(screen->vm()->periods().size(), 1);
    EXPECT_EQ(screen->budgetWinCategory(), u"Groceries"_s);
    ASSERT_TRUE(screen->completedGoal());
    EXPECT_EQ(screen->completedGoal()->id, firstActive);

    // Nothing newly reached: the celebration still up is taken away; the win banner stays.
    runTask(screen->refresh());
    // The second refresh gets the same answers, but by now its baseline already holds these goals
    // as completed and the period as kept, so neither is found as new.
    EXPECT_FALSE(screen->completedGoal());
    EXPECT_EQ(screen->budgetWinCategory(), u"Groceries"_s);
}

TEST_F(PlanScreenControllerTest, AGoalReachedUnderASheetIsCelebratedOnceTheSheetHasGone)
{
    auto screen = shownScreen(noPrompts());
    auto goals = m_game.demo("user-goals.json");
    for (auto &goal : goals["results"])
        goal["status"] = "completed";
    m_game.answer("GET", "user/goals/", goals);
    // A sheet covers the screen, so the refresh may record the reached goal but must not celebrate
    // it yet.
    screen->setCovered(true);

    runTask(screen->refresh());

    ASSERT_TRUE(screen->completedGoal());
    EXPECT_FALSE(screen->showsGoalCelebration());
    // The goal itself does not change when the sheet goes; the signal is needed because whether it
    // is celebrated does, and a view would otherwise not look again.
    QSignalSpy celebration(screen.get(), &PlanScreenController::completedGoalChanged);
    screen->setCovered(false);
    EXPECT_TRUE(screen->showsGoalCelebration());
    EXPECT_EQ(celebration.count(), 1);
}

TEST_F(PlanScreenControllerTest, ADeleteAsksFirstAndAnswersNothingToARefusal)
{
    auto screen = shownScreen(noPrompts());
    const QString groceries = u"budget-groceries"_s;
    // Kept to show at the end that a refused deletion leaves the selection as it was.
    const QString selected = screen->selectedBudgetID();

    screen->askToDeleteBudget(groceries);
    ASSERT_TRUE(screen->asksToDeleteBudget());
    EXPECT_EQ(screen->budgetDeleteTitle(), u"Delete Groceries budget"_s);
    screen->dismissBudgetDelete();
    EXPECT_FALSE(screen->asksToDeleteBudget());
    // Dismissing ends the question without a request: asking alone sends nothing, and only the
    // confirmation does.
    EXPECT_EQ(m_game.sent("DELETE", "user/budgets/{id}/"), 0U);

    m_game.fail("DELETE", "user/budgets/{id}/", 403);
    QSignalSpy announced(screen.get(), &PlanScreenController::announcement);
    screen->askToDeleteBudget(groceries);
    screen->confirmBudgetDelete();
    EXPECT_FALSE(screen->asksToDeleteBudget());
    // Confirming closes the prompt at once, but the request goes out later, so the test waits
    // until the server has seen it.
    ASSERT_TRUE(runUntil([&] { return m_game.sent("DELETE", "user/budgets/{id}/") == 1; }));
    // Lets the refusal reach the model. Without this the checks below could pass merely because
    // the answer had not arrived yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(holds(screen->vm()->budgets(), groceries));
    EXPECT_FALSE(screen->vm()->error());
    EXPECT_EQ(screen->selectedBudgetID(), selected);
    EXPECT_EQ(announced.count(), 0) << "a refusal leaves the item, with nothing to tell";

    // The refused deletion is over and does not block a new question about the same budget.
    screen->askToDeleteBudget(groceries);
    EXPECT_TRUE(screen->asksToDeleteBudget());
}

// A deletion done is told to a reader by the item's name, whichever page confirmed it: the row
// it leaves says nothing of it.
TEST_F(PlanScreenControllerTest, ADeletionDoneIsAnnouncedByTheItemsName)
{
    auto screen = shownScreen(noPrompts());
    QSignalSpy announced(screen.get(), &PlanScreenController::announcement);
    screen->askToDeleteBudget(u"budget-groceries"_s);
    screen->confirmBudgetDelete();
    // The announcement follows the server's answer and not the confirmation, hence the wait.
    ASSERT_TRUE(runUntil([&] { return announced.count() == 1; }));
    EXPECT_EQ(announced.at(0).at(0).toString(), u"Groceries budget deleted"_s);

    // A copy, because the goal leaves the model's list and its name is still needed for the last
    // check.
    const SavingsGoal goal = screen->vm()->goals().front();
    screen->askToDeleteGoal(goal.id);
    screen->confirmGoalDelete();
    ASSERT_TRUE(runUntil([&] { return announced.count() == 2; }));
    EXPECT_EQ(announced.at(1).at(0).toString(), goal.name + u" goal deleted"_s);
}

TEST_F(PlanScreenControllerTest, AConfirmedDeletionLandsOnlyOnTheAnswerEvenAfterTheScreenWent)
{
    auto model = std::make_shared<GamificationViewModel>(m_game.service);
    // Watches the model without keeping it alive; the end of the test turns on when the last owner
    // lets go.
    const std::weak_ptr<GamificationViewModel> watched = model;
    QList<CategoryBudget> lastBudgets;
    // Records the list at each change, as the model can no longer be asked once it is gone. The
    // lambda holds a plain pointer: a shared one stored in the model's own connection would keep
    // the model alive for good.
    QObject::connect(model.get(), &GamificationViewModel::budgetsChanged, model.get(),
                     [&lastBudgets, raw = model.get()] { lastBudgets = raw->budgets(); });
    // Moved, not copied, so that the test keeps no share of the model; otherwise it could not
    // expire below.
    auto screen = makeScreen(noPrompts(), std::move(model));
    runTask(screen->show());
    const QString groceries = u"budget-groceries"_s;
    m_game.hold("DELETE", "user/budgets/{id}/", nlohmann::json::object());

    screen->askToDeleteBudget(groceries);
    screen->confirmBudgetDelete();
    const auto held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    // The budget stays in the list while the request is open; it is not removed in advance and put
    // back on a refusal.
    EXPECT_TRUE(holds(screen->vm()->budgets(), groceries));

    // The screen goes while the server has not answered: the deletion keeps its model.
    screen.reset();
    // The screen is gone and the test holds only a weak pointer, so the pending deletion is what
    // still owns the model.
    EXPECT_FALSE(watched.expired());
    EXPECT_TRUE(holds(lastBudgets, groceries));
    m_game.over.fake.release(*held);
    // The model goes away only after the answer has been handled, so waiting for its end also
    // waits for the last change to the list.
    EXPECT_TRUE(runUntil([&] { return watched.expired(); }));
    EXPECT_FALSE(holds(lastBudgets, groceries));
    // Shows that one budget was removed, not that the whole list was cleared on the way out.
    EXPECT_FALSE(lastBudgets.isEmpty());
}

TEST_F(PlanScreenControllerTest, TheGoalPromptDeletesTheGoalItWasOpenedFor)
{
    auto screen = shownScreen(noPrompts());
    ASSERT_FALSE(screen->vm()->goals().isEmpty());
    // The id is copied, since the goal it belongs to is removed before the list is searched for
    // it.
    const QString goal = screen->vm()->goals().front().id;
    screen->askToDeleteGoal(goal);
    ASSERT_TRUE(screen->asksToDeleteGoal());
    screen->confirmGoalDelete();
    EXPECT_FALSE(screen->asksToDeleteGoal());
    // The prompt closes on confirmation, but the goal leaves the list only after the server has
    // answered.
    EXPECT_TRUE(runUntil([&] {
        return std::ranges::none_of(screen->vm()->goals(),
                                    [&goal](const SavingsGoal &held) { return held.id == goal; });
    }));
    EXPECT_EQ(m_game.sent("DELETE", "user/goals/{id}/"), 1U);
}

TEST_F(PlanScreenControllerTest, RowActionsOpenFormsWithoutTouchingTheSelection)
{
    auto screen = shownScreen(noPrompts());
    // A budget other than those acted on below, so a row action that moved the selection would
    // show in the last check.
    screen->setSelectedBudgetID(u"budget-transport"_s);

    // Each asks for its form at once with the held item; an id none holds asks for none.
    QSignalSpy edits(screen.get(), &PlanScreenController::budgetEditRequested);
    screen->editBudget(u"budget-dining"_s);
    screen->editBudget(u"budget-gone"_s);
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).value<CategoryBudget>().id, u"budget-dining"_s);

    ASSERT_FALSE(screen->vm()->suggestions().isEmpty());
    const QString category = screen->vm()->suggestions().front().category;
    QSignalSpy prefills(screen.get(), &PlanScreenController::budgetSuggestionChosen);
    screen->chooseBudgetSuggestion(category);
    screen->chooseBudgetSuggestion(u"no-such-category"_s);
    // The second call, with a category that is not among the suggestions, emits nothing. The
    // signal carries the whole suggestion, so the form can be filled without looking it up again.
    ASSERT_EQ(prefills.count(), 1);
    EXPECT_EQ(prefills.at(0).at(0).value<BudgetSuggestion>().category, category);
    EXPECT_EQ(screen->selectedBudgetID(), u"budget-transport"_s);
}

TEST_F(PlanScreenControllerTest, AChosenGoalSuggestionOpensItsFormOnlyAfterTheSheetHasGone)
{
    auto screen = shownScreen(noPrompts());
    screen->setShowGoalSuggestions(true);
    QSignalSpy handedOver(screen.get(), &PlanScreenController::goalSuggestionHandedOver);
    screen->chooseGoalSuggestion(u"Emergency fund"_s);
    // The sheet is closed at once and the suggestion held back for the hand-over delay, so the
    // form does not open while the sheet is still leaving.
    EXPECT_FALSE(screen->showGoalSuggestions());
    // Stops one millisecond short of the delay; the events processed next give a hand-over that
    // came too early the chance to show itself.
    m_clock.advance(PlanScreenController::goalSuggestionHandOver - std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(handedOver.count(), 0);
    // The last millisecond completes the delay. The waiting task may still need the event loop to
    // resume, so the signal is waited for.
    m_clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(runUntil([&] { return handedOver.count() == 1; }));
    EXPECT_EQ(handedOver.at(0).at(0).toString(), u"Emergency fund"_s);
}

} // namespace PlanScreenControllerTests
