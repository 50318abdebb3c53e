/*
 * Pins how TabRouter turns section names, challenge destinations, widget links and notification
 * routes into navigation state, and when it notifies. The route tests are tables: runRows() gives
 * each row a new BusyWindow with state already in it, runs the operation, applies the row's
 * expected change to the initial state and compares whole Navigation values. A field that a row
 * does not mention must therefore stay as it was. Routes to the settings window are seen through
 * the shared SettingsRouter, which each BusyWindow installs. The other tests cover raw values,
 * repeated writes, one-shot requests as Qt properties and the refresh counters.
 */
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"

#include "TestSupport/QtPrinters.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Segment = TabRouter::BudgetsSegment;

// Everything a route can move, seen at once, so a row states the whole outcome and an
// operation that touches one field too many fails.
struct Navigation
{
    // An int and not a MainSection, because the selection can also be an entry such as
    // TabRouter::transactionsEntry, which is no section.
    int selection = 0;
    std::optional<Segment> budgetsSegment;
    bool showRecurringExpenses = false;
    bool showSafeToSpendBreakdown = false;
    std::optional<QString> budgetToOpen;
    std::optional<QString> badgeToOpen;
    bool showChallenges = false;
    bool showTransactions = false;
    std::optional<QString> sharedBudgetToOpen;
    // This and the tab below come from the SettingsRouter, so a route that raises the settings
    // window, or wrongly does so, shows in the same comparison.
    bool settingsOpenRequested = false;
    SettingsTab settingsTab = SettingsTab::general;

    // Defaulted, so a new field is compared without further work; navigation(), initial() and
    // PrintTo() still have to be extended by hand.
    friend bool operator==(const Navigation &, const Navigation &) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Navigation.
void PrintTo(const Navigation &state, std::ostream *out)
{
    // Values are quoted and a missing one is not, so an empty text prints as "" and an absent one
    // as none.
    const auto text = [](const std::optional<QString> &value) {
        return value ? '"' + value->toStdString() + '"' : std::string("none");
    };
    *out << "{selection " << state.selection << ", segment "
         << (state.budgetsSegment ? TabRouter::rawValue(*state.budgetsSegment).toStdString()
                                  : "none")
         << ", recurring " << state.showRecurringExpenses << ", breakdown "
         << state.showSafeToSpendBreakdown << ", budget " << text(state.budgetToOpen) << ", badge "
         << text(state.badgeToOpen) << ", challenges " << state.showChallenges << ", transactions "
         << state.showTransactions << ", shared budget " << text(state.sharedBudgetToOpen)
         << ", settings open " << state.settingsOpenRequested << " on "
         << state.settingsTab.rawValue().toStdString() << '}';
}

// Every change notification the router sends, whichever property.
class ChangeCounter
{
public:
    // Finds the signals through the meta-object, so a signal added to the router is counted
    // without a change here. Starting at methodOffset() leaves out those inherited from QObject,
    // such as destroyed. Counting begins at construction; earlier changes are not included.
    explicit ChangeCounter(const TabRouter *router)
    {
        const QMetaObject *type = router->metaObject();
        for (int index = type->methodOffset(); index < type->methodCount(); ++index) {
            if (type->method(index).methodType() == QMetaMethod::Signal)
                m_spies.push_back(std::make_unique<QSignalSpy>(router, type->method(index)));
        }
    }
    // Adds up the emissions of every signal, so one operation that changes two properties counts
    // as two.
    int changes() const
    {
        int total = 0;
        for (const auto &spy : m_spies)
            total += int(spy->count());
        return total;
    }

private:
    // Held by pointer, so a spy that is already connected keeps its address when the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// The navigation state with a settings window of its own, starting mid-use: on the plan section,
// goals segment, with a breakdown, a recurring sheet and a badge pending, so every write an
// operation makes (or must not make) shows.
class BusyWindow
{
public:
    BusyWindow()
    {
        // Installed for each window, so a request to open the settings lands in this window's own
        // router and not in one left by the row before.
        SettingsRouter::setShared(settings);
        router.setSelection(MainSection::plan);
        router.setBudgetsSegment(Segment::goals);
        router.setShowRecurringExpenses(true);
        router.setShowSafeToSpendBreakdown(true);
        router.setBadgeToOpen(u"streak-7"_s);
    }
    BusyWindow(const BusyWindow &) = delete;
    BusyWindow &operator=(const BusyWindow &) = delete;

    // The expected counterpart of the constructor: the two must be changed together. Fields left
    // out keep the defaults of Navigation, so no budget is pending and the settings are closed on
    // the general tab.
    static Navigation initial()
    {
        return {.selection = MainSection::plan,
                .budgetsSegment = Segment::goals,
                .showRecurringExpenses = true,
                .showSafeToSpendBreakdown = true,
                .badgeToOpen = u"streak-7"_s};
    }

    Navigation navigation() const
    {
        // Filled by position, so the order must follow the declaration of Navigation; two swapped
        // booleans would still compile.
        return {router.selection(),
                router.budgetsSegment(),
                router.showRecurringExpenses(),
                router.showSafeToSpendBreakdown(),
                router.budgetToOpen(),
                router.badgeToOpen(),
                router.showChallenges(),
                router.showTransactions(),
                router.sharedBudgetToOpen(),
                settings->isOpenRequested(),
                settings->selection()};
    }

    // Declared before the router, so it is built first and is still there while the router is
    // destroyed.
    const std::shared_ptr<SettingsRouter> settings = std::make_shared<SettingsRouter>();
    TabRouter router;
};

// One operation with its whole expected outcome. Operations that return nothing are wrapped in a
// lambda returning true, which also keeps the check for silence from applying to them. The change
// is a function on the initial state, so a row states only what differs.
struct TabRow
{
    const char *name;
    std::function<bool(TabRouter &)> operation;
    bool result;
    std::function<void(Navigation &)> expectedChange;
};

// Each row on a window of its own; a row whose result is false must also leave everything as it
// was, without a single notification.
void runRows(std::span<const TabRow> rows)
{
    for (const TabRow &row : rows) {
        SCOPED_TRACE(row.name);
        BusyWindow window;
        // Created after the window, so the five writes of its constructor are not counted.
        const ChangeCounter counter(&window.router);
        EXPECT_EQ(row.operation(window.router), row.result);
        Navigation expected = BusyWindow::initial();
        row.expectedChange(expected);
        EXPECT_EQ(window.navigation(), expected);
        // Only a refused operation must be silent. A successful one may change several properties,
        // and how often it notifies is not pinned here.
        if (!row.result) {
            EXPECT_EQ(counter.changes(), 0);
        }
    }
}

} // namespace

TEST(MainSection, RawValuesAreTheSidebarOrder)
{
    const QList<MainSection> all = MainSection::allCases();
    ASSERT_EQ(all.size(), 5);
    // The raw value is the position in the list, so 0 to 4 must convert both ways.
    for (int raw = 0; raw < all.size(); ++raw) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(all[raw].rawValue(), raw);
        EXPECT_EQ(MainSection::fromRawValue(raw), all[raw]);
    }
    EXPECT_EQ(all.last(), MainSection::you);
    // One value below the range, and one that the selection may hold although no section stands
    // for it.
    EXPECT_EQ(MainSection::fromRawValue(-1), std::nullopt);
    EXPECT_EQ(MainSection::fromRawValue(TabRouter::transactionsEntry), std::nullopt);
}

TEST(TabRouterBudgetsSegment, RawValuesMatchExactly)
{
    const struct
    {
        Segment segment;
        QString rawValue;
    } cases[] = {{Segment::budgets, u"budgets"_s},
                 {Segment::goals, u"goals"_s},
                 {Segment::roundups, u"roundups"_s},
                 {Segment::shared, u"shared"_s}};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.rawValue.toStdString());
        EXPECT_EQ(TabRouter::rawValue(testCase.segment), testCase.rawValue);
        EXPECT_EQ(TabRouter::budgetsSegmentFromRawValue(testCase.rawValue), testCase.segment);
    }
    // Wrong case, another name, a trailing space and an empty text: nothing is trimmed or folded.
    // Note that shared_budget is a section name for openSection(), while the segment's raw value
    // is shared.
    for (const QString &unknown : {u"Budgets"_s, u"shared_budget"_s, u"budgets "_s, QString()}) {
        SCOPED_TRACE(unknown.toStdString());
        EXPECT_EQ(TabRouter::budgetsSegmentFromRawValue(unknown), std::nullopt);
    }
}

// Writing the profile entry selects home instead. From plan this is one change, and a second write
// finds home already selected and makes none.
TEST(TabRouter, TheProfileEntryIsNeverKeptNorOpensTheSettingsWindow)
{
    BusyWindow window;
    const ChangeCounter counter(&window.router);
    window.router.setSelection(MainSection::you);
    Navigation expected = BusyWindow::initial();
    // Only the selection moves: the pending badge stays and no settings request is raised, unlike
    // openSection() with "you".
    expected.selection = MainSection::home;
    EXPECT_EQ(window.navigation(), expected);
    // A single notification also shows that the profile entry was not announced on the way to
    // home.
    EXPECT_EQ(counter.changes(), 1);

    // Already home: nothing to tell anyone.
    window.router.setSelection(MainSection::you);
    EXPECT_EQ(counter.changes(), 1);
}

TEST(TabRouter, WritingTheCurrentValueNotifiesNobody)
{
    // Each row writes a value that differs from what a new router holds, so the first write must
    // notify once and the repeat not at all. A row using the initial value would fail at its first
    // count.
    const struct
    {
        const char *name;
        std::function<void(TabRouter &)> write;
    } writes[] = {
            {"selection",
             [](TabRouter &r) {
                 r.setSelection(TabRouter::recurringEntry);
             }},
            {"segment",
             [](TabRouter &r) {
                 r.setBudgetsSegment(Segment::shared);
             }},
            {"recurring sheet",
             [](TabRouter &r) {
                 r.setShowRecurringExpenses(true);
             }},
            {"breakdown",
             [](TabRouter &r) {
                 r.setShowSafeToSpendBreakdown(true);
             }},
            {"budget",
             [](TabRouter &r) {
                 r.setBudgetToOpen(u"42"_s);
             }},
            {"badge",
             [](TabRouter &r) {
                 r.setBadgeToOpen(u"first_goal"_s);
             }},
            {"challenges",
             [](TabRouter &r) {
                 r.setShowChallenges(true);
             }},
            {"new budget",
             [](TabRouter &r) {
                 r.setNewBudgetRequested(true);
             }},
            {"join code",
             [](TabRouter &r) {
                 r.setJoinCodeToOpen(u"K7Q2"_s);
             }},
            {"shared budget",
             [](TabRouter &r) {
                 r.setSharedBudgetToOpen(u"305"_s);
             }},
            {"shared join code",
             [](TabRouter &r) {
                 r.setSharedBudgetJoinCode(u"Z9"_s);
             }},
            {"covered",
             [](TabRouter &r) {
                 r.setTabsCoveredBySheet(true);
             }},
            {"transactions",
             [](TabRouter &r) {
                 r.setShowTransactions(true);
             }},
    };
    for (const auto &write : writes) {
        SCOPED_TRACE(write.name);
        // A router for each row, so no write can be influenced by the one before.
        TabRouter fresh;
        const ChangeCounter counter(&fresh);
        write.write(fresh);
        // The counter covers all signals, so a setter that also moved and announced a second
        // property would give two here.
        EXPECT_EQ(counter.changes(), 1);
        write.write(fresh);
        EXPECT_EQ(counter.changes(), 1);
    }
    // An empty text is a value, not the absence of one.
    TabRouter fresh;
    fresh.setBudgetToOpen(QString());
    // Holds only if a value is present, since an empty optional does not equal an empty text.
    EXPECT_EQ(fresh.budgetToOpen(), QString());
}

TEST(TabRouter, ViewsReadAndClearTheOneShotRequestsAsText)
{
    TabRouter router;
    router.setBudgetToOpen(u"17"_s);
    router.setBudgetsSegment(Segment::goals);
    // Read through the property system, where the optional values appear as text and the segment
    // as its raw value.
    EXPECT_EQ(router.property("budgetToOpen").toString(), u"17"_s);
    EXPECT_EQ(router.property("budgetsSegment").toString(), u"goals"_s);

    // A screen that acted on a request clears it with the empty text.
    for (const char *name : {"budgetToOpen", "badgeToOpen", "joinCodeToOpen", "sharedBudgetToOpen",
                             "sharedBudgetJoinCode", "budgetsSegment"}) {
        SCOPED_TRACE(name);
        // For budgetsSegment the returned result is not required, as "x" names no segment. The
        // write is tried for each name all the same, because it stands on the left of the ||.
        ASSERT_TRUE(router.setProperty(name, u"x"_s) || QByteArray(name) == "budgetsSegment");
        ASSERT_TRUE(router.setProperty(name, QString()));
        EXPECT_EQ(router.property(name).toString(), QString());
    }
    // Clearing has to leave no value at all, not an empty one. The property write differs in this
    // from setBudgetToOpen(QString()), which keeps an empty text as a value.
    EXPECT_EQ(router.budgetToOpen(), std::nullopt);
    EXPECT_EQ(router.budgetsSegment(), std::nullopt);
    EXPECT_EQ(router.sharedBudgetJoinCode(), std::nullopt);
}

// The optional arguments of openSection() are roundupsInBudgets and then recurringInSidebar. In
// the rows that succeed the recurring sheet is lowered, except for "you" and for recurring shown
// as a sheet. No row touches the breakdown, which therefore stays up from the initial state.
TEST(TabRouter, SectionNamesFollowTheFirstMatchingRule)
{
    // Every caller passes roundupsInBudgets false and recurringInSidebar true.
    const TabRow rows[] = {
            {"home", [](TabRouter &r) { return r.openSection(u"home"_s); }, true,
             [](Navigation &n) {
                 n.selection = MainSection::home;
                 n.showRecurringExpenses = false;
             }},
            {"round-ups land on home", [](TabRouter &r) { return r.openSection(u"roundups"_s); },
             true,
             [](Navigation &n) {
                 // The budgets segment is not touched: goals stays from the initial state although
                 // the name asked for round-ups.
                 n.selection = MainSection::home;
                 n.showRecurringExpenses = false;
             }},
            {"investing lands on home", [](TabRouter &r) { return r.openSection(u"investing"_s); },
             true,
             [](Navigation &n) {
                 n.selection = MainSection::home;
                 n.showRecurringExpenses = false;
             }},
            {"round-ups as a budgets segment",
             [](TabRouter &r) { return r.openSection(u"roundups"_s, true); }, true,
             [](Navigation &n) {
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::roundups;
                 n.showRecurringExpenses = false;
             }},
            {"investing as a budgets segment",
             [](TabRouter &r) { return r.openSection(u"investing"_s, true); }, true,
             [](Navigation &n) {
                 // Investing follows round-ups in both modes: home by default, the round-ups
                 // segment when these belong to the budgets.
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::roundups;
                 n.showRecurringExpenses = false;
             }},
            {"goals opens its segment", [](TabRouter &r) { return r.openSection(u"goals"_s); },
             true,
             [](Navigation &n) {
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::goals;
                 n.showRecurringExpenses = false;
             }},
            {"budgets opens its segment", [](TabRouter &r) { return r.openSection(u"budgets"_s); },
             true,
             [](Navigation &n) {
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::budgets;
                 n.showRecurringExpenses = false;
             }},
            {"shared_budget opens the shared segment",
             [](TabRouter &r) { return r.openSection(u"shared_budget"_s); }, true,
             [](Navigation &n) {
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::shared;
                 n.showRecurringExpenses = false;
             }},
            {"insights", [](TabRouter &r) { return r.openSection(u"insights"_s); }, true,
             [](Navigation &n) {
                 n.selection = MainSection::insights;
                 n.showRecurringExpenses = false;
             }},
            {"plan", [](TabRouter &r) { return r.openSection(u"plan"_s); }, true,
             [](Navigation &n) {
                 // Plan is already selected at the start, so only the recurring sheet changes.
                 n.showRecurringExpenses = false;
             }},
            {"recurring with its own entry",
             [](TabRouter &r) { return r.openSection(u"recurring"_s); }, true,
             [](Navigation &n) {
                 // With a sidebar entry of its own, recurring becomes the selection and the sheet
                 // goes down. Passing false as the last argument selects insights and shows the
                 // sheet instead.
                 n.selection = TabRouter::recurringEntry;
                 n.showRecurringExpenses = false;
             }},
            {"recurring as a sheet of insights",
             [](TabRouter &r) { return r.openSection(u"recurring"_s, false, false); }, true,
             [](Navigation &n) {
                 n.selection = MainSection::insights;
                 n.showRecurringExpenses = true;
             }},
            {"you opens the account tab of the settings window",
             [](TabRouter &r) { return r.openSection(u"you"_s); }, true,
             [](Navigation &n) {
                 // The main window stays where it is, on plan with its recurring sheet; only the
                 // badge is dropped and the settings window asked for.
                 n.badgeToOpen.reset();
                 n.settingsOpenRequested = true;
                 n.settingsTab = SettingsTab::account;
             }},
            {"the plural shared_budgets is unknown",
             [](TabRouter &r) { return r.openSection(u"shared_budgets"_s); }, false,
             [](Navigation &) {
             }},
            {"names are case-sensitive", [](TabRouter &r) { return r.openSection(u"Home"_s); },
             false,
             [](Navigation &) {
             }},
            {"an empty name is unknown", [](TabRouter &r) { return r.openSection(QString()); },
             false,
             [](Navigation &) {
             }},
    };
    // The last three rows expect false, so for them runRows() also demands that nobody was
    // notified.
    runRows(rows);
}

// "Dining went over budget" opens the budgets segment, not whichever segment the budgets
// section showed last (the shared budgets, say).
TEST(TabRouter, ASegmentsSectionNameAsksForThatSegment)
{
    const struct
    {
        const char *name;
        // True only for round-ups, which would land on home without it and open no segment.
        bool roundupsInBudgets;
        Segment opens;
    } cases[] = {
            {"budgets", false, Segment::budgets},
            {"goals", false, Segment::goals},
            {"shared_budget", false, Segment::shared},
            {"roundups", true, Segment::roundups},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // A plain router and not a BusyWindow, which starts on goals and would hide a goals name
        // that leaves the segment alone.
        TabRouter router;
        ASSERT_TRUE(router.openSection(QString::fromLatin1(test.name), test.roundupsInBudgets));
        EXPECT_EQ(router.selection(), MainSection::budgets);
        EXPECT_EQ(router.budgetsSegment(), test.opens);
    }
}

TEST(TabRouter, ChallengesOpenOverHomeAndCloseTheBreakdown)
{
    const TabRow rows[] = {
            {"the challenges screen",
             [](TabRouter &r) {
                 r.openChallenges();
                 return true;
             },
             true,
             [](Navigation &n) {
                 // The opposite of openSection() with "home": here the breakdown closes and the
                 // recurring sheet stays as it was.
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::home;
                 n.showChallenges = true;
             }},
    };
    runRows(rows);
}

TEST(TabRouter, ChallengeDestinationsSelectWhereTheChallengeLeads)
{
    // Builds the operation of a row. The inner lambda captures by value, because it runs in
    // runRows() long after the parameters of this call are gone. Transactions have a sidebar entry
    // unless the row says otherwise.
    const auto open = [](ChallengeDestination destination, bool transactionsInSidebar = true) {
        return [=](TabRouter &r) {
            r.openChallengeDestination(destination, transactionsInSidebar);
            return true;
        };
    };
    const TabRow rows[] = {
            {"home", open(ChallengeDestination::home), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::home;
             }},
            {"transactions with their own entry", open(ChallengeDestination::transactions), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 // The entry itself is selected, so showTransactions stays false; it is raised
                 // only in the next row, where transactions are a screen over home.
                 n.selection = TabRouter::transactionsEntry;
             }},
            {"transactions as a screen of home", open(ChallengeDestination::transactions, false),
             true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::home;
                 n.showTransactions = true;
             }},
            {"goals", open(ChallengeDestination::goals), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::budgets;
                 // Goals is the segment from the start, so what moves besides the breakdown is the
                 // section, from plan to budgets.
                 n.budgetsSegment = Segment::goals;
             }},
            {"budgets", open(ChallengeDestination::budgets), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::budgets;
             }},
            {"spending", open(ChallengeDestination::spending), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 // Spending and money moment lead to the same place, and neither touches the
                 // budgets segment.
                 n.selection = MainSection::insights;
             }},
            {"money moment", open(ChallengeDestination::moneyMoment), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::insights;
             }},
            {"unknown only closes the breakdown", open(ChallengeDestination::unknown), true,
             [](Navigation &n) {
                 // The breakdown closes before or regardless of where the challenge leads, so an
                 // unknown destination still lowers it while plan stays selected.
                 n.showSafeToSpendBreakdown = false;
             }},
    };
    runRows(rows);
}

TEST(TabRouter, WidgetLinksOpenTheirTargets)
{
    // As with the challenges, true comes from this wrapper, since openLinkTarget() gives no result
    // to compare.
    const auto open = [](DeepLinkRoute route, bool recurringInSidebar = true) {
        return [=](TabRouter &r) {
            r.openLinkTarget(route, recurringInSidebar);
            return true;
        };
    };
    const TabRow rows[] = {
            {"safe to spend opens the breakdown on insights", open(DeepLinkRoute::safeToSpend()),
             true,
             [](Navigation &n) {
                 // The breakdown is up already and has to stay up, as it is what this link shows;
                 // the other links lower it.
                 n.selection = MainSection::insights;
             }},
            {"budgets", open(DeepLinkRoute::budgets()), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::budgets;
             }},
            {"one budget", open(DeepLinkRoute::budget(u"b-17"_s)), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::budgets;
                 // The identifier is handed on as text, so it need not be a number. The plain
                 // budgets link above selects the same segment but leaves this empty.
                 n.budgetToOpen = u"b-17"_s;
             }},
            // Unlike a section opened by name, bills close the breakdown first.
            {"bills with a recurring entry", open(DeepLinkRoute::bills()), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = TabRouter::recurringEntry;
                 n.showRecurringExpenses = false;
             }},
            {"bills as a sheet of insights", open(DeepLinkRoute::bills(), false), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::insights;
                 // The breakdown is lowered here too, so the recurring sheet is the only one left
                 // up over insights.
                 n.showRecurringExpenses = true;
             }},
    };
    runRows(rows);
}

TEST(TabRouter, NotificationRoutesFollowTheFirstMatchingRule)
{
    const auto open = [](PushRoute route, bool roundupsInBudgets = false) {
        return [=](TabRouter &r) {
            return r.openPushRoute(route, roundupsInBudgets);
        };
    };
    // The rows fall into two groups. A shared budget, a budget id and a badge id close the
    // breakdown and leave the recurring sheet alone. The other known names change what
    // openSection() changes for the same name, and clear the pending badge as well.
    const TabRow rows[] = {
            {"a shared budget", open({.name = u"shared_budget"_s, .sharedBudgetId = u"305"_s}),
             true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::shared;
                 // A shared budget has its own field; budgetToOpen, used for the id in the budgets
                 // route, stays empty.
                 n.sharedBudgetToOpen = u"305"_s;
             }},
            {"the shared segment without a budget", open({.name = u"shared_budget"_s}), true,
             [](Navigation &n) {
                 // Belongs to the first group even without an id, so it differs from openSection()
                 // with the same name: the breakdown closes, and the recurring sheet and the badge
                 // stay.
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::shared;
             }},
            {"a budget id opens that budget", open({.name = u"budgets"_s, .target = u"17"_s}), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::budgets;
                 // The target decides the group: with "17" the breakdown closes and the badge
                 // stays, while the next row without a target does the reverse.
                 n.budgetToOpen = u"17"_s;
             }},
            {"the budgets section without an id opens its budgets and clears the badge",
             open({.name = u"budgets"_s}), true,
             [](Navigation &n) {
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::budgets;
                 n.showRecurringExpenses = false;
                 n.badgeToOpen.reset();
             }},
            {"a badge shows on home", open({.name = u"you"_s, .badgeId = u"first_goal"_s}), true,
             [](Navigation &n) {
                 n.showSafeToSpendBreakdown = false;
                 n.selection = MainSection::home;
                 // Replaces the pending streak-7. The badge id wins over the name "you", which on
                 // its own opens the settings window in the next row.
                 n.badgeToOpen = u"first_goal"_s;
             }},
            {"you without a badge opens the settings window", open({.name = u"you"_s}), true,
             [](Navigation &n) {
                 n.badgeToOpen.reset();
                 n.settingsOpenRequested = true;
                 n.settingsTab = SettingsTab::account;
             }},
            {"recurring uses its sidebar entry", open({.name = u"recurring"_s}), true,
             [](Navigation &n) {
                 n.selection = TabRouter::recurringEntry;
                 n.showRecurringExpenses = false;
                 n.badgeToOpen.reset();
             }},
            {"round-ups as a budgets segment when asked", open({.name = u"roundups"_s}, true), true,
             [](Navigation &n) {
                 n.selection = MainSection::budgets;
                 n.budgetsSegment = Segment::roundups;
                 n.showRecurringExpenses = false;
                 // Combines the segment that openSection() opens for round-ups with the clearing
                 // of the badge that a notification adds.
                 n.badgeToOpen.reset();
             }},
            {"an unknown route", open({.name = u"shared_budgets"_s}), false,
             [](Navigation &) {
             }},
    };
    // The unknown route in the last row must leave even the badge in place, so the badge may be
    // cleared only once the name has been recognised.
    runRows(rows);
}

TEST(TabRouter, RefreshCountersOnlyCountAndNeverGoBelowZero)
{
    TabRouter router;
    QSignalSpy requests(&router, &TabRouter::refreshRequestsChanged);
    QSignalSpy inFlight(&router, &TabRouter::refreshesInFlightChanged);

    // Ending a refresh that was never begun leaves the count at zero and sends no signal.
    router.endRefresh();
    EXPECT_EQ(router.refreshesInFlight(), 0);
    EXPECT_EQ(inFlight.count(), 0);

    // Two screens take each of two requests; one ends twice, as a cancelled reload may.
    router.requestRefresh();
    // Requests are counted and not held as a flag, so a second one made before the first is served
    // is still a change that observers see.
    router.requestRefresh();
    EXPECT_EQ(router.refreshRequests(), 2);
    EXPECT_EQ(requests.count(), 2);
    router.beginRefresh();
    router.beginRefresh();
    // The requests above did not move this count; only the two begins did.
    EXPECT_EQ(router.refreshesInFlight(), 2);
    router.endRefresh();
    router.endRefresh();
    router.endRefresh();
    EXPECT_EQ(router.refreshesInFlight(), 0);
    // The count went 0, 1, 2, 1, 0, which makes four changes. The third end found zero and added
    // none; otherwise the count would be -1 and the signals five.
    EXPECT_EQ(inFlight.count(), 4);
}
