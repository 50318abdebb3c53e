/*
 * Holds the fixed table of section screens and the lookup from a sidebar selection into it. The
 * lookup searches the same rows the table returns, so a row with its own entry is enough to keep
 * that selection from falling back to the placeholder. The table is built anew on each call, and
 * no state is kept between calls.
 */
#include "ViewModels/Window/SectionScreen.h"

#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/TabRouter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<SectionScreen> SectionScreen::keptSections()
{
    // Flags a row does not name stay false, and those it names must follow the order in which the
    // fields are declared. The plan entry is made from PeriodPlannerView, while PlanView belongs
    // to budgets.
    return {
            {.entry = MainSection::home,
             .file = u"../Dashboard/DashboardView.qml"_s,
             .takesSheetHost = true,
             .followsShown = true},
            {.entry = TabRouter::transactionsEntry,
             .file = u"../Transactions/TransactionsView.qml"_s,
             .takesSheetHost = true,
             .followsShown = true,
             .takesBackSwitch = true},
            // It comes up to date each time it comes into view, as a pushed screen too.
            {.entry = TabRouter::recurringEntry,
             .file = u"../Recurring/RecurringExpensesView.qml"_s,
             .takesBackSwitch = true},
            {.entry = MainSection::insights,
             .file = u"../Insights/InsightsView.qml"_s,
             .takesSheetHost = true,
             .followsShown = true},
            {.entry = MainSection::plan,
             .file = u"../Plan/PeriodPlannerView.qml"_s,
             .takesSheetHost = true,
             .followsShown = true,
             .takesPrincipalToolbar = true},
            {.entry = MainSection::budgets,
             .file = u"../Plan/PlanView.qml"_s,
             .takesSheetHost = true,
             .followsShown = true,
             .takesPrincipalToolbar = true},
            {.entry = placeholderEntry, .file = u"SectionPlaceholder.qml"_s, .isPlaceholder = true},
    };
}

int SectionScreen::shownEntry(int selection)
{
    // A selection of -1 finds the placeholder's own row, so both branches give the same result for
    // it.
    const QList<SectionScreen> kept = keptSections();
    return std::ranges::find(kept, selection, &SectionScreen::entry) != kept.end()
            ? selection
            : placeholderEntry;
}

std::array<ListRole<SectionScreen>, 7> SectionScreen::roles()
{
    // The array's size is part of the return type: another role needs the 7 raised here and in the
    // header.
    return {listRole<&SectionScreen::entry>("entry"),
            listRole<&SectionScreen::file>("file"),
            listRole<&SectionScreen::takesSheetHost>("takesSheetHost"),
            listRole<&SectionScreen::followsShown>("followsShown"),
            listRole<&SectionScreen::takesPrincipalToolbar>("takesPrincipalToolbar"),
            listRole<&SectionScreen::takesBackSwitch>("takesBackSwitch"),
            listRole<&SectionScreen::isPlaceholder>("isPlaceholder")};
}
