/*
 * Holds where the main window stands (sidebar entry, budgets segment, sheets to show, items to
 * open) and turns section names, links, push routes and challenge destinations into changes of
 * that state. The opening methods show nothing themselves: they call the setters, which store a
 * value and emit its signal only when it differs. They set the section before the item to open in
 * it, so observers of the item find the section in place. The profile is the exception, as it is
 * passed on to SettingsRouter. The methods for views use an empty string where the rest uses none.
 */
#include "ViewModels/App/TabRouter.h"

#include "Platform/RawValues.h"
#include "Platform/SharedInstance.h"
#include "Services/PushDestination.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/SettingsRouter.h"

#include <algorithm>
#include <array>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Lets a view clear a waiting id or code by handing over an empty string.
std::optional<QString> noneWhenEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Must keep the order of BudgetsSegment, whose number rawValue() uses as the index.
constexpr std::array<QStringView, 4> segmentRawValues {u"budgets", u"goals", u"roundups",
                                                       u"shared"};

SharedInstance<TabRouter> &sharedTabRouter()
{
    static SharedInstance<TabRouter> shared("TabRouter");
    return shared;
}

template<typename T>
void assign(TabRouter *router, T &field, const T &value, void (TabRouter::*changed)())
{
    // A repeated value is silent, which also ends the loop when a handler writes back what it was
    // told. It follows that an id set twice is announced once: after "b1", a second "b1" emits
    // nothing unless the field was changed in between.
    if (field == value)
        return;
    // Stored before the signal, so a slot that reads the router back sees the new value.
    field = value;
    Q_EMIT(router->*changed)();
}

bool isRoundupsName(QStringView name)
{
    // The section rule and the segment rule both ask here, so the two names cannot come to mean
    // different places.
    return name == u"roundups" || name == u"investing";
}

// The sidebar entry a section name selects, the first matching rule winning; none for a name
// that is no section.
std::optional<int> selectionForSection(QStringView name, bool roundupsInBudgets,
                                       bool recurringInSidebar)
{
    // Without a round-ups segment to open, round-up names land on home, where round-ups show.
    if (isRoundupsName(name) && !roundupsInBudgets)
        return MainSection::home;
    if (name == u"home")
        return MainSection::home;
    // Round-up names get this far only when roundupsInBudgets is true; the first rule has taken
    // the others.
    if (name == u"budgets" || name == u"shared_budget" || name == u"goals" || isRoundupsName(name))
        return MainSection::budgets;
    if (name == u"plan")
        return MainSection::plan;
    if (name == u"insights")
        return MainSection::insights;
    // Without the sidebar entry this gives insights, and openSection() then raises the recurring
    // list on that screen.
    if (name == u"recurring")
        return recurringInSidebar ? TabRouter::recurringEntry : int(MainSection::insights);
    return std::nullopt;
}

// The segment of the budgets section a section name stands for: a notification about a budget
// or a goal opens on that segment, whichever one the section showed last.
std::optional<TabRouter::BudgetsSegment> segmentForSection(QStringView name)
{
    if (name == u"budgets")
        return TabRouter::BudgetsSegment::budgets;
    if (name == u"goals")
        return TabRouter::BudgetsSegment::goals;
    if (name == u"shared_budget")
        return TabRouter::BudgetsSegment::shared;
    if (isRoundupsName(name))
        return TabRouter::BudgetsSegment::roundups;
    // A name such as "plan" has no segment, and openSection() then leaves the budgets segment as
    // it was.
    return std::nullopt;
}

void openProfileInSettings()
{
    // SettingsRouter::shared() stops the program when no router is installed, so one must be in
    // place before a profile is opened.
    SettingsRouter::shared()->requestOpen(SettingsTab::account);
}

} // namespace

TabRouter::TabRouter(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<TabRouter> TabRouter::shared()
{
    return sharedTabRouter().get();
}

void TabRouter::setShared(std::shared_ptr<TabRouter> router)
{
    sharedTabRouter().set(std::move(router));
}

void TabRouter::clearForSignOut()
{
    const auto router = sharedTabRouter().ifInstalled();
    if (!router)
        return;
    // A default-made router supplies the first-launch values, and the setters tell observers of
    // each one that differs. A new field that belongs to the user needs its own line below. The
    // covered flag and the refresh counts are not part of this reset.
    const TabRouter firstLaunch;
    router->setSelection(firstLaunch.m_selection);
    router->setBudgetsSegment(firstLaunch.m_budgetsSegment);
    router->setShowRecurringExpenses(firstLaunch.m_showRecurringExpenses);
    router->setShowSafeToSpendBreakdown(firstLaunch.m_showSafeToSpendBreakdown);
    router->setBudgetToOpen(firstLaunch.m_budgetToOpen);
    router->setGoalToOpen(firstLaunch.m_goalToOpen);
    router->setBadgeToOpen(firstLaunch.m_badgeToOpen);
    router->setShowChallenges(firstLaunch.m_showChallenges);
    router->setNewBudgetRequested(firstLaunch.m_newBudgetRequested);
    router->setJoinCodeToOpen(firstLaunch.m_joinCodeToOpen);
    router->setSharedBudgetToOpen(firstLaunch.m_sharedBudgetToOpen);
    router->setSharedBudgetJoinCode(firstLaunch.m_sharedBudgetJoinCode);
    router->setShowTransactions(firstLaunch.m_showTransactions);
}

QString TabRouter::rawValue(BudgetsSegment segment)
{
    return segmentRawValues[std::size_t(segment)].toString();
}

std::optional<TabRouter::BudgetsSegment> TabRouter::budgetsSegmentFromRawValue(QStringView rawValue)
{
    return RawValues::find<BudgetsSegment>(segmentRawValues, rawValue);
}

void TabRouter::setSelection(int selection)
{
    // Observers only ever see the entry that stays.
    const int kept = selection == MainSection::you ? int(MainSection::home) : selection;
    // With home selected, asking for you becomes home, equals the current entry and emits nothing.
    assign(this, m_selection, kept, &TabRouter::selectionChanged);
}

void TabRouter::setBudgetsSegment(std::optional<BudgetsSegment> segment)
{
    assign(this, m_budgetsSegment, segment, &TabRouter::budgetsSegmentChanged);
}

void TabRouter::setShowRecurringExpenses(bool show)
{
    assign(this, m_showRecurringExpenses, show, &TabRouter::showRecurringExpensesChanged);
}

void TabRouter::setShowSafeToSpendBreakdown(bool show)
{
    assign(this, m_showSafeToSpendBreakdown, show, &TabRouter::showSafeToSpendBreakdownChanged);
}

void TabRouter::setBudgetToOpen(const std::optional<QString> &id)
{
    assign(this, m_budgetToOpen, id, &TabRouter::budgetToOpenChanged);
}

void TabRouter::setGoalToOpen(const std::optional<QString> &id)
{
    assign(this, m_goalToOpen, id, &TabRouter::goalToOpenChanged);
}

void TabRouter::setBadgeToOpen(const std::optional<QString> &id)
{
    assign(this, m_badgeToOpen, id, &TabRouter::badgeToOpenChanged);
}

void TabRouter::setShowChallenges(bool show)
{
    assign(this, m_showChallenges, show, &TabRouter::showChallengesChanged);
}

void TabRouter::setNewBudgetRequested(bool requested)
{
    assign(this, m_newBudgetRequested, requested, &TabRouter::newBudgetRequestedChanged);
}

void TabRouter::setJoinCodeToOpen(const std::optional<QString> &code)
{
    assign(this, m_joinCodeToOpen, code, &TabRouter::joinCodeToOpenChanged);
}

void TabRouter::setSharedBudgetToOpen(const std::optional<QString> &id)
{
    assign(this, m_sharedBudgetToOpen, id, &TabRouter::sharedBudgetToOpenChanged);
}

void TabRouter::setSharedBudgetJoinCode(const std::optional<QString> &code)
{
    assign(this, m_sharedBudgetJoinCode, code, &TabRouter::sharedBudgetJoinCodeChanged);
}

void TabRouter::setTabsCoveredBySheet(bool covered)
{
    assign(this, m_tabsCoveredBySheet, covered, &TabRouter::tabsCoveredBySheetChanged);
}

void TabRouter::setShowTransactions(bool show)
{
    assign(this, m_showTransactions, show, &TabRouter::showTransactionsChanged);
}

void TabRouter::requestRefresh()
{
    // A count, not a flag: each request gives a new value, so two in a row are both announced and
    // nothing has to be lowered afterwards.
    ++m_refreshRequests;
    Q_EMIT refreshRequestsChanged();
}

void TabRouter::beginRefresh()
{
    // Counted so that refreshes may overlap: begin, begin, end leaves 1, and only the second end
    // brings it to 0.
    setRefreshesInFlight(m_refreshesInFlight + 1);
}

void TabRouter::endRefresh()
{
    // Held at zero, since an end without a begin would give -1 and the next begin would then show
    // 0 while a refresh is running.
    setRefreshesInFlight(std::max(0, m_refreshesInFlight - 1));
}

void TabRouter::setRefreshesInFlight(int count)
{
    assign(this, m_refreshesInFlight, count, &TabRouter::refreshesInFlightChanged);
}

void TabRouter::openChallenges()
{
    setShowSafeToSpendBreakdown(false);
    setSelection(MainSection::home);
    setShowChallenges(true);
}

void TabRouter::openChallengeDestination(ChallengeDestination destination,
                                         bool transactionsInSidebar)
{
    // Comes before the switch, so an unknown destination also closes the breakdown, though it
    // leaves the section as it is.
    setShowSafeToSpendBreakdown(false);
    switch (destination.value()) {
    case ChallengeDestination::home:
        setSelection(MainSection::home);
        return;
    case ChallengeDestination::transactions:
        // Without a sidebar entry of their own, the transactions are asked for on home through
        // showTransactions.
        if (transactionsInSidebar) {
            setSelection(transactionsEntry);
        } else {
            setSelection(MainSection::home);
            setShowTransactions(true);
        }
        return;
    case ChallengeDestination::goals:
        setSelection(MainSection::budgets);
        setBudgetsSegment(BudgetsSegment::goals);
        return;
    case ChallengeDestination::budgets:
        setSelection(MainSection::budgets);
        setBudgetsSegment(BudgetsSegment::budgets);
        return;
    case ChallengeDestination::spending:
    case ChallengeDestination::moneyMoment:
        setSelection(MainSection::insights);
        return;
    case ChallengeDestination::unknown:
        return;
    }
}

bool TabRouter::openSection(const QString &name, bool roundupsInBudgets, bool recurringInSidebar)
{
    // Taken before the lookup, because selectionForSection() has no rule for this name and the
    // call would end in false. The sidebar entry stays where it is, and a badge still waiting is
    // dropped.
    if (name == u"you"_s) {
        setBadgeToOpen(std::nullopt);
        openProfileInSettings();
        return true;
    }
    const std::optional<int> selection
            = selectionForSection(name, roundupsInBudgets, recurringInSidebar);
    // Nothing has been changed yet, so an unknown name leaves the router as it was.
    if (!selection)
        return false;
    setSelection(*selection);
    // The entry is checked as well as the segment: "roundups" with roundupsInBudgets false has a
    // segment but lands on home, and must not move the budgets section to it.
    if (const auto segment = segmentForSection(name); segment && *selection == MainSection::budgets)
        setBudgetsSegment(*segment);
    // Without its own entry the recurring list is a sheet of the insights screen.
    setShowRecurringExpenses(name == u"recurring"_s && *selection != recurringEntry);
    return true;
}

void TabRouter::openLinkTarget(const DeepLinkRoute &route, bool recurringInSidebar)
{
    switch (route.kind()) {
    case DeepLinkRoute::Kind::safeToSpend:
        // The one kind of link that raises the breakdown; the other kinds lower it first, so it
        // does not stay up over the section they open.
        setSelection(MainSection::insights);
        setShowSafeToSpendBreakdown(true);
        return;
    case DeepLinkRoute::Kind::budgets:
        setShowSafeToSpendBreakdown(false);
        setSelection(MainSection::budgets);
        setBudgetsSegment(BudgetsSegment::budgets);
        return;
    case DeepLinkRoute::Kind::bills:
        setShowSafeToSpendBreakdown(false);
        // The false for round-ups has no bearing on "recurring", whose rule looks only at
        // recurringInSidebar.
        openSection(u"recurring"_s, false, recurringInSidebar);
        return;
    case DeepLinkRoute::Kind::budget:
        setShowSafeToSpendBreakdown(false);
        setSelection(MainSection::budgets);
        setBudgetsSegment(BudgetsSegment::budgets);
        // Comes last, so that the budgets segment is already showing when the id is announced.
        setBudgetToOpen(route.budgetId());
        return;
    }
}

bool TabRouter::openPushRoute(const PushRoute &route, bool roundupsInBudgets)
{
    const PushDestination destination = PushDestination::forRoute(route);
    if (const auto *shared = std::get_if<PushDestination::SharedBudget>(&destination.place)) {
        setShowSafeToSpendBreakdown(false);
        setSelection(MainSection::budgets);
        setBudgetsSegment(BudgetsSegment::shared);
        setSharedBudgetToOpen(shared->id);
    } else if (const auto *budget = std::get_if<PushDestination::Budget>(&destination.place)) {
        // Goes through the link path, so a push about a budget and a link to it end in the same
        // state.
        openLinkTarget(DeepLinkRoute::budget(budget->id));
    } else if (const auto *badge = std::get_if<PushDestination::Badge>(&destination.place)) {
        openYou(badge->id);
    } else if (std::holds_alternative<PushDestination::Profile>(destination.place)) {
        openYou(std::nullopt);
    } else {
        // What is left must be a Section: std::get throws for anything else, so a new kind of
        // place needs its own branch above.
        const auto &section = std::get<PushDestination::Section>(destination.place);
        if (!openSection(section.name, roundupsInBudgets))
            return false;
        // Dropped only once the section has opened; when the name is unknown, a waiting badge
        // stays.
        setBadgeToOpen(std::nullopt);
    }
    return true;
}

void TabRouter::openYou(const std::optional<QString> &badgeId)
{
    // A badge is shown from home in the main window, while the profile alone opens in the settings
    // window and leaves the sidebar entry unchanged.
    if (badgeId) {
        setShowSafeToSpendBreakdown(false);
        setSelection(MainSection::home);
        setBadgeToOpen(badgeId);
        return;
    }
    // Clears a badge left from an earlier request, so that only the profile is asked for.
    setBadgeToOpen(std::nullopt);
    openProfileInSettings();
}

QString TabRouter::budgetsSegmentForViews() const
{
    return m_budgetsSegment ? rawValue(*m_budgetsSegment) : QString();
}

void TabRouter::setBudgetsSegmentForViews(const QString &rawValue)
{
    // A name outside the table clears the segment; it does not keep the earlier one.
    setBudgetsSegment(budgetsSegmentFromRawValue(rawValue));
}

void TabRouter::setBudgetToOpenForViews(const QString &id)
{
    // Clearing with an empty string also lets the same id be announced again later, since setting
    // an unchanged value emits nothing.
    setBudgetToOpen(noneWhenEmpty(id));
}

void TabRouter::setBadgeToOpenForViews(const QString &id)
{
    setBadgeToOpen(noneWhenEmpty(id));
}

void TabRouter::setJoinCodeToOpenForViews(const QString &code)
{
    setJoinCodeToOpen(noneWhenEmpty(code));
}

void TabRouter::setSharedBudgetToOpenForViews(const QString &id)
{
    setSharedBudgetToOpen(noneWhenEmpty(id));
}

void TabRouter::setSharedBudgetJoinCodeForViews(const QString &code)
{
    setSharedBudgetJoinCode(noneWhenEmpty(code));
}
