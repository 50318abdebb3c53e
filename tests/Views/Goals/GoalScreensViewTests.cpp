/*
 * Loads the goal sheets and the goal detail view into a test window and checks them by what they
 * show, what accessibility reports and what they ask of the server. A QML type name and its
 * properties go through showSized() to the harness, and the parts of the view are then found by
 * object name. Behind the views, m_host draws on the suggestions and goals set on m_model and
 * sends its requests to m_game. Goals and answers are set before a view is loaded, and a test that
 * loads several views clears the harness between them.
 */
#include "Views/ViewTest.h"

#include "TestSupport/RunTask.h"
#include "TestSupport/VirtualClock.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalTransactionsViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runUntil;

namespace GoalScreensViewTests {

GoalSuggestion viewSuggestion(const QString &name, const QString &description,
                              const QString &amount, const QString &icon)
{
    return {.name = name,
            .description = description,
            .suggestedAmount = amount,
            .icon = icon,
            .goalType = u"savings"_s};
}

CachedAccount viewAccount(const QString &id, const QString &name)
{
    CachedAccount account;
    account.id = id;
    account.accountName = name;
    account.institutionName = u"Harbour Bank"_s;
    account.accountType = u"savings"_s;
    account.isActive = true;
    return account;
}

// Everything but the plan's status and reason is fixed, so two of these goals differ on screen by
// those two alone. The account is always filled in, so a plan may report a missing account even
// though the goal names acc-1.
SavingsGoal viewGoal(const QString &planStatus, const QString &reasonCode)
{
    SavingsGoal goal;
    goal.id = u"goal-1"_s;
    goal.name = u"Emergency fund"_s;
    goal.targetAmount = u"5000.00"_s;
    goal.currentAmount = u"1250.50"_s;
    goal.accountId = u"acc-1"_s;
    goal.accountName = u"Everyday Saver"_s;
    goal.deadline = u"2026-12-31"_s;
    goal.status = u"active"_s;
    goal.xpAwarded = 120;
    goal.currency = u"AUD"_s;
    GoalPlan plan;
    plan.status = planStatus;
    plan.reasonCode = reasonCode;
    plan.message = u"Save about $160 a week to get there by the end of the year."_s;
    // The three rates agree with one another: 160.00 a week is 320.00 a fortnight, and 160 × 52 /
    // 12 gives 693.33 a month.
    plan.required
            = GoalPlanRequired {.perWeek = u"160.00"_s,
                                .perMonth = u"693.33"_s,
                                .perPayPeriod = GoalPlanPayPeriod {u"320.00"_s, u"fortnightly"_s}};
    plan.suggestedDate = u"2026-02-28"_s;
    plan.shortfallPerMonth = u"83.33"_s;
    goal.plan = plan;
    return goal;
}

// The goal screens over a host whose game model and services talk to the in-process fake, with
// the preview's settle delay on a clock the test moves.
class GoalScreensViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The suggestions sheet gets these through m_host, and the form looks one up by its name.
        // Between them they cover a suggestion with an amount and one without.
        m_model->setGoalSuggestions(
                {viewSuggestion(u"Emergency fund"_s,
                                u"Three months of essentials set aside for surprises, so that a "
                                u"broken fridge or a sudden bill never becomes a debt."_s,
                                u"4500.00"_s, u"umbrella"_s),
                 viewSuggestion(u"Holiday"_s, u"Spread the cost of your next trip."_s, u""_s,
                                u"airplane"_s)});
    }

    // The view filling a window of that size, as a sheet or the detail column would lay it out.
    QQuickItem *showSized(const QString &type, const QVariantMap &properties, QSize size)
    {
        // The size is also set on the view itself, so its implicit size does not decide the
        // layout. Settling comes last, so that tests look at the final size. A view that fails to
        // load is passed on as null, which is why callers assert the result.
        QQuickItem *view = m_view.load(type, properties, size);
        if (view)
            view->setSize(size);
        m_view.settle();
        return view;
    }

    QQuickItem *showSuggestions(int width)
    {
        return showSized(u"GoalSuggestionsSheet"_s,
                         {{u"suggestions"_s, QVariant::fromValue(m_host.suggestions())}},
                         QSize(width, 640));
    }

    QQuickItem *showForm(const QString &suggestionName = {})
    {
        return showSized(
                u"GoalFormSheet"_s,
                {{u"host"_s, QVariant::fromValue(&m_host)}, {u"suggestionName"_s, suggestionName}},
                QSize(520, 1100));
    }

    // A missing item and a hidden one both count as not shown. isVisible() takes the parents'
    // visibility into account but not scrolling, so an item scrolled out of the window still
    // counts as shown.
    bool shows(const QString &name) const
    {
        const QQuickItem *item = m_view.find(name);
        return item && item->isVisible();
    }

    // Members are initialised in the order they are declared: m_model takes m_game.service, and
    // m_host takes the model, the service and the clock's sleep. Moving m_host above any of them
    // would hand it something not yet built.
    GameServiceOverFake m_game;
    TestSupport::VirtualClock m_clock;
    std::shared_ptr<GamificationViewModel> m_model
            = std::make_shared<GamificationViewModel>(m_game.service);
    // One service fills the saving, planning and transactions roles, so the requests of all three
    // are counted and answered in m_game. The date is pinned to 15 January 2026, which keeps
    // whatever is reckoned from today the same on every run.
    GoalsHost m_host {{.model = m_model,
                       .saving = m_game.service,
                       .planning = m_game.service,
                       .transactions = m_game.service,
                       .sleep = m_clock.sleep(),
                       .accounts = []() -> QCoro::Task<QList<CachedAccount>> {
                           // The lambda captures nothing. A capture would live in the lambda
                           // object and not in the coroutine's frame, so it could be gone by the
                           // time the coroutine resumed.
                           co_return QList<CachedAccount> {
                                   viewAccount(u"acc-1"_s, u"Everyday Saver"_s),
                                   viewAccount(u"acc-2"_s, u"Rainy Day"_s)};
                       },
                       .today =
                               [] {
                                   return QDate(2026, 1, 15);
                               }}};
};

TEST_F(GoalScreensViewTest, SuggestionsLayOutWideFrom360AndATapOnlyTellsThePresenter)
{
    // The two widths fall on either side of the change of layout: at 520 the amount stands beside
    // the text, at 380 below it, and the other item must be hidden each time.
    const struct
    {
        int width;
        bool wide;
        const char *name;
    } cases[] = {{520, true, "goal-suggestions-wide"}, {380, false, "goal-suggestions-narrow"}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QQuickItem *sheet = showSuggestions(test.width);
        ASSERT_TRUE(sheet);
        m_view.settle();
        EXPECT_EQ(shows(u"goal-suggestion-amount-beside"_s), test.wide);
        EXPECT_EQ(shows(u"goal-suggestion-amount-below"_s), !test.wide);
        screenshotAll(QString::fromLatin1(test.name));

        // These signals are declared in QML, so QQuickItem has no member pointer for them and the
        // spies must name them by string.
        QSignalSpy selected(sheet, SIGNAL(selected(QString)));
        QSignalSpy closing(sheet, SIGNAL(closeRequested()));
        // The click reaches the first of the two suggestions. It reports the name and leaves the
        // sheet open, since closing is up to whoever listens; here the skip button is what asks
        // for it.
        m_view.click(u"goal-suggestion-row"_s);
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first().first().toString(), u"Emergency fund"_s);
        EXPECT_TRUE(closing.isEmpty());
        m_view.click(u"goal-suggestions-skip"_s);
        EXPECT_EQ(closing.size(), 1);
        m_view.clear();
    }
}

TEST_F(GoalScreensViewTest, TheFormShowsTheHintThenTheSkeletonThenThePlanOfWhatIsTyped)
{
    ASSERT_TRUE(showForm());
    EXPECT_TRUE(shows(u"goal-plan-hint"_s));
    screenshotAll(u"goal-form-hint"_s);

    m_view.type(u"goal-form-name"_s, u"Car"_s);
    // The single decimal and the trailing space are deliberate: "12.5 " as typed has to reach the
    // server as "12.50".
    m_view.type(u"goal-form-amount"_s, u"12.5 "_s);
    m_view.settle();
    // The clock has not moved yet, so the request is still held back by the settle delay and the
    // skeleton fills the plan's place.
    EXPECT_TRUE(shows(u"goal-plan-skeleton"_s));
    screenshotAll(u"goal-form-skeleton"_s);

    // Moving the clock ends the delay, but the answer still arrives asynchronously, hence the
    // wait. Two fields were typed into, yet one request may go out, because the delay gathers
    // quick changes.
    m_clock.advance(400ms);
    ASSERT_TRUE(runUntil([this] { return shows(u"goal-plan-preview"_s); }));
    EXPECT_EQ(m_game.sent("POST", "user/goals/plan-preview/"), 1u);
    EXPECT_EQ(m_game.lastBody("POST", "user/goals/plan-preview/")["targetAmount"], "12.50");
    m_view.settle();
    screenshotAll(u"goal-form-card"_s);
}

// The linked account's choices are one radio group, as on the desktop: Tab stops on the chosen
// one only, and the arrows choose the one beside it, which takes the keyboard with its ring and
// is heard as the checked radio button, the one left as unchecked.
TEST_F(GoalScreensViewTest, TheLinkedAccountsAreOneTabStopWhoseArrowsMoveTheChoice)
{
    QQuickItem *form = showForm();
    ASSERT_TRUE(form);
    // In the order they stand, as the items' tree holds them.
    QList<QQuickItem *> options;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == u"goal-account-option"_s)
                options << child;
            collect(child);
        }
    };
    // The accounts come from a coroutine, so the options are collected until all three stand: no
    // account, Everyday Saver and Rainy Day. Clearing first keeps an earlier, partial pass from
    // being counted again.
    ASSERT_TRUE(runUntil([&] {
        options.clear();
        collect(form);
        return options.size() == 3;
    }));
    // Asks accessibility and not the QML properties, because what a screen reader hears is the
    // point. The states keep the order of the options, so {true, false, false} means that the
    // first alone is checked.
    const auto checked = [&] {
        QList<bool> states;
        for (QQuickItem *option : options) {
            QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(option);
            EXPECT_EQ(heard->role(), QAccessible::RadioButton);
            states << heard->state().checked;
        }
        return states;
    };
    ASSERT_EQ(checked(), (QList<bool> {true, false, false})) << "no account until one is chosen";
    QQuickWindow *window = &m_view.window();

    options[0]->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_FALSE(options.contains(window->activeFocusItem())) << "one stop for the group";
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->activeFocusItem(), options[0]);

    // Each step starts from the option the one before it left. Down and Right go forward, Up and
    // Left go back, and at the last option the choice stays put instead of wrapping round, so the
    // focused index runs 1, 2, 2, 1, 0.
    const struct
    {
        const char *name;
        Qt::Key key;
        int focused;
        QList<bool> checked;
    } steps[] = {{"Down", Qt::Key_Down, 1, {false, true, false}},
                 {"Right", Qt::Key_Right, 2, {false, false, true}},
                 {"Down at the last", Qt::Key_Down, 2, {false, false, true}},
                 {"Up", Qt::Key_Up, 1, {false, true, false}},
                 {"Left", Qt::Key_Left, 0, {true, false, false}}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(window, step.key);
        m_view.settle();
        EXPECT_EQ(window->activeFocusItem(), options[step.focused]);
        EXPECT_EQ(checked(), step.checked);
        EXPECT_EQ(m_view.ringedControls(), QStringList {u"goal-account-option"_s});
    }

    // The loop ends on option 0, so one Down chooses option 1. A tab stop fixed to the first
    // option would pass the earlier check and fail this one.
    QTest::keyClick(window, Qt::Key_Down);
    m_view.settle();
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->activeFocusItem(), options[1]) << "the stop follows the choice";
}

TEST_F(GoalScreensViewTest, ASaveWithABadAmountShowsWhyWhereverTheFormStoodAndSendsNothing)
{
    // A window too short for the whole form, scrolled down to its plan as a person scrolls.
    ASSERT_TRUE(showSized(
            u"GoalFormSheet"_s,
            {{u"host"_s, QVariant::fromValue(&m_host)}, {u"suggestionName"_s, u"Holiday"_s}},
            QSize(520, 420)));
    // The Holiday suggestion carries no amount, so the field stays blank, and that is the bad
    // amount the save is refused for.
    EXPECT_EQ(m_view.text(u"goal-form-amount"_s), u""_s);
    m_view.scrollTo(m_view.find(u"goal-form-plan"_s));
    // Without this the error might be in sight from the start, and seeing it after the click would
    // prove nothing about scrolling.
    ASSERT_GT(m_view.find(u"goal-form-scroll"_s)->property("contentY").toReal(), 0)
            << "the form scrolls";
    m_view.click(u"goal-form-save"_s);
    const QQuickItem *refusal = m_view.find(u"goal-form-error"_s);
    EXPECT_TRUE(m_view.waitForSight(refusal));
    EXPECT_EQ(m_game.sent("POST", "user/goals/"), 0u);
    screenshotAll(u"goal-form-error"_s);
}

TEST_F(GoalScreensViewTest, TheDetailShowsItsTransactionsLoadingEmptyAndFailed)
{
    m_model->setGoals({viewGoal(u"tight"_s, u"ok"_s)});
    const auto showDetail = [this] {
        return showSized(u"GoalDetailView"_s,
                         {{u"host"_s, QVariant::fromValue(&m_host)}, {u"goalId"_s, u"goal-1"_s}},
                         QSize(560, 1200));
    };
    const auto transactionsPath = "user/goals/{id}/transactions/";

    // Holding the request keeps the view in its loading state for as long as the test looks at it.
    m_game.over.holdNext("GET", transactionsPath);
    ASSERT_TRUE(showDetail());
    EXPECT_TRUE(shows(u"goal-transactions-skeleton"_s));
    screenshotAll(u"goal-detail-loading"_s);
    m_view.clear();

    auto empty = m_game.demo("user-goal-transactions.json");
    empty["count"] = 0;
    empty["results"] = nlohmann::json::array();
    m_game.answer("GET", transactionsPath, empty);
    ASSERT_TRUE(showDetail());
    ASSERT_TRUE(runUntil([this] { return shows(u"goal-transactions-empty"_s); }));
    screenshotAll(u"goal-detail-empty"_s);
    m_view.clear();

    // A failed read must hide both the card and the count, so that it is not taken for a goal
    // without transactions.
    m_game.fail("GET", transactionsPath);
    ASSERT_TRUE(showDetail());
    ASSERT_TRUE(runUntil([this] { return shows(u"goal-transactions-failure"_s); }));
    EXPECT_FALSE(shows(u"goal-transactions-card"_s));
    EXPECT_FALSE(shows(u"goal-transactions-count"_s)) << "no count of transactions never read";
    screenshotAll(u"goal-detail-failed"_s);
    m_view.clear();

    m_game.answer("GET", transactionsPath, m_game.demo("user-goal-transactions.json"));
    ASSERT_TRUE(showDetail());
    ASSERT_TRUE(runUntil([this] { return shows(u"goal-transaction-row"_s); }));
    // A screen reader hears the ring and each figure with its caption, once.
    m_view.expectHeard(m_view.find(u"goal-progress-ring"_s), "[0-9]+ percent saved");
    m_view.expectHeard(m_view.find(u"goal-figure"_s), R"(.+, .+)");
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    screenshotAll(u"goal-detail-rows"_s);
}

TEST_F(GoalScreensViewTest, APageOfMovementsMakesOnlyTheRowsInSightAndTheRestAsTheyCome)
{
    m_model->setGoals({viewGoal(u"tight"_s, u"ok"_s)});
    auto page = m_game.demo("user-goal-transactions.json");
    const nlohmann::json movement = page["results"][0];
    constexpr int movements = GoalTransactionsViewModel::pageSize;
    page["count"] = movements;
    page["results"] = nlohmann::json::array();
    // Copies of one movement, told apart by id and by amount: 1000.00, 1001.00 and so on. The
    // amount is what the test later reads off the screen to know which row it has reached.
    for (int at = 0; at < movements; ++at) {
        nlohmann::json each = movement;
        each["id"] = "txn-goal-" + std::to_string(at);
        each["amount"] = std::to_string(1000 + at) + ".00";
        page["results"].push_back(std::move(each));
    }
    m_game.answer("GET", "user/goals/{id}/transactions/", page);
    QQuickItem *view
            = showSized(u"GoalDetailView"_s,
                        {{u"host"_s, QVariant::fromValue(&m_host)}, {u"goalId"_s, u"goal-1"_s}},
                        QSize(560, 900));
    ASSERT_TRUE(view);
    ASSERT_TRUE(runUntil([this] { return shows(u"goal-transactions-card"_s); }));
    m_view.settle();
    // The rows made, shown or not, through the items' tree, where the list view parents them.
    const auto madeRows = [view] {
        QList<QQuickItem *> made;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == u"goal-transaction-row"_s)
                    made.append(child);
                walk(child);
            }
        };
        walk(view);
        return made;
    };
    // A page 900 high holds a few rows under the goal's figures and plan.
    EXPECT_LT(madeRows().size(), movements / 2) << "rows made out of sight";

    QQuickItem *scroller = view->findChild<QQuickItem *>(u"goal-detail-scroll"_s);
    ASSERT_TRUE(scroller);
    // The furthest the view can scroll is its content height less its own height: content 2000
    // high in a view of 900, say, gives 1100.
    scroller->setProperty("contentY",
                          scroller->property("contentHeight").toReal() - scroller->height());
    // The rows coming into sight are made over the next frames, a few at a time.
    QStringList shown;
    // The last row's amount without its decimals. A page of 20, for example, would run from
    // 1000.00 to 1019.00 and make this 1019.
    const QString last = QString::number(1000 + movements - 1);
    // The texts are gathered afresh on each try, as rows come and go during the scroll. A row that
    // is made but out of sight is left out.
    EXPECT_TRUE(runUntil([&] {
        shown.clear();
        for (QQuickItem *row : madeRows()) {
            const auto *amount = row->findChild<QQuickItem *>(u"goal-transaction-amount"_s);
            if (amount && row->isVisible() && TestSupport::ViewHarness::isInSight(row))
                shown.append(amount->property("text").toString());
        }
        // Currency signs, spaces and thousands separators are stripped first, so "$1,019.00"
        // becomes "1019.00", which starts with 1019.
        return std::ranges::any_of(shown, [&](const QString &text) {
            return QString(text).remove(QRegularExpression(u"[^0-9.]"_s)).startsWith(last);
        });
    })) << shown.join(u", "_s).toStdString();
    // The limit holds at the bottom as well: reaching the last row must not have made the whole
    // page.
    EXPECT_LT(madeRows().size(), movements / 2);
}

TEST_F(GoalScreensViewTest, ThePlanCardShowsEachStatusAndOffersTheLinkOnlyWithoutAnAccount)
{
    // The link is offered for the plan that needs information for want of an account. The goal
    // names an account in all five rows, so the offer follows the plan and not the goal. The last
    // row differs from the fourth in its status and in the letter case of its reason, and gets no
    // link.
    const struct
    {
        const char *status;
        const char *reasonCode;
        bool offersLink;
    } cases[] = {{"realistic", "ok", false},
                 {"tight", "ok", false},
                 {"not_realistic", "ok", false},
                 {"needs_info", "no_account", true},
                 {"reached", "NO_ACCOUNT", false}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.status);
        m_model->setGoals(
                {viewGoal(QString::fromLatin1(test.status), QString::fromLatin1(test.reasonCode))});
        ASSERT_TRUE(
                showSized(u"GoalDetailView"_s,
                          {{u"host"_s, QVariant::fromValue(&m_host)}, {u"goalId"_s, u"goal-1"_s}},
                          QSize(560, 900)));
        EXPECT_EQ(shows(u"goal-plan-link-account"_s), test.offersLink);
        screenshotBothSchemes(u"goal-plan-"_s + QString::fromLatin1(test.status));
        m_view.clear();
    }
}

} // namespace GoalScreensViewTests
