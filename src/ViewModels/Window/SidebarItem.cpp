/*
 * Builds the sidebar's fixed entries and looks up their titles and badges by selection. Entries
 * are built with a badge of 0; the count is worked out separately by badgeFor(), and roles() pairs
 * the members with the names a list model exposes.
 */
#include "ViewModels/Window/SidebarItem.h"

#include "Shared/AppLanguage.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/TabRouter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<SidebarItem> SidebarItem::mainWindowEntries()
{
    // The profile has no entry: it lives in the settings window.
    return {
            {AppLanguage::localized("Home"), MainSection::home, u"house"_s},
            {AppLanguage::localized("Transactions"), TabRouter::transactionsEntry,
             u"list.bullet.rectangle"_s},
            {AppLanguage::localized("Recurring"), TabRouter::recurringEntry, u"repeat"_s},
            {AppLanguage::localized("Budgets"), MainSection::budgets, u"chart.pie"_s},
            {AppLanguage::localized("Plan"), MainSection::plan, u"calendar.badge.checkmark"_s},
            {AppLanguage::localized("Insights"), MainSection::insights,
             u"chart.line.uptrend.xyaxis.circle"_s},
    };
}

QString SidebarItem::titleFor(const QList<SidebarItem> &items, int selection)
{
    // The first match wins, so the MainSection and TabRouter values used as selections must not
    // overlap: a second entry with the same number would get the earlier one's title.
    const auto found = std::ranges::find(items, selection, &SidebarItem::selection);
    return found == items.end() ? QString() : found->title;
}

int SidebarItem::badgeFor(int selection, int recurringBadgeCount)
{
    // With a count of 3, the Recurring entry gets 3 and another selection gets 0.
    return selection == TabRouter::recurringEntry ? recurringBadgeCount : 0;
}

std::array<ListRole<SidebarItem>, 4> SidebarItem::roles()
{
    return {listRole<&SidebarItem::title>("title"), listRole<&SidebarItem::selection>("selection"),
            listRole<&SidebarItem::systemImage>("systemImage"),
            listRole<&SidebarItem::badge>("badge")};
}
