/*
 * Builds the entries a widget draws from the environment's clock, loader and amounts setting. The
 * virtual selectionOf and entryDatesAfter supply what differs between kinds of widget, and the
 * shared methods call them. A timeline calls both before it waits, then puts the content of its
 * single load into each entry, so the entries differ only in their dates.
 */
#include "Widgets/WidgetProvider.h"

#include "Widgets/DatedBill.h"

WidgetProvider::WidgetProvider(WidgetEnvironment environment)
    : m_environment(std::move(environment))
{ }

PelfinEntry WidgetProvider::placeholder() const
{
    return PelfinEntry::snapshot(true, BudgetSelection::mostAtRisk(), m_environment);
}

PelfinEntry WidgetProvider::snapshot(bool isPreview, const SelectBudgetIntent &intent) const
{
    return PelfinEntry::snapshot(isPreview, selectionOf(intent), m_environment);
}

std::optional<PelfinEntry> WidgetProvider::signedOutEntry(const SelectBudgetIntent &intent) const
{
    // This only reads the credential; a load without one would clear the snapshot as well.
    if (!m_environment.makeLoader().isSignedOut())
        return std::nullopt;
    return PelfinEntry {m_environment.now(), WidgetContent {WidgetContent::SignedOut {}},
                        m_environment.showsAmounts(), selectionOf(intent), false};
}

QCoro::Task<WidgetTimeline> WidgetProvider::timeline(SelectBudgetIntent intent) const
{
    // Everything the timeline needs from the provider is taken before the wait: the host may
    // let the provider go while the load is out.
    const BudgetSelection selection = selectionOf(intent);
    // Kept as a local of the coroutine because the load goes on using the loader until it
    // finishes.
    const WidgetLoader loader = m_environment.makeLoader();
    const QDateTime now = m_environment.now();
    const QList<QDateTime> laterDates = entryDatesAfter(now);
    const std::function<bool()> showsAmounts = m_environment.showsAmounts;

    QCoro::Task<WidgetLoad> loading = loader.load(now);
    const WidgetLoad load = co_await loading;
    // Read after the wait, so a change of the setting during the load still counts.
    const bool shown = showsAmounts();
    WidgetTimeline timeline {{PelfinEntry {now, load.content, shown, selection, false}},
                             load.nextRefresh};
    for (const QDateTime &date : laterDates)
        timeline.entries.append({date, load.content, shown, selection, false});
    co_return timeline;
}

BudgetSelection WidgetProvider::selectionOf(const SelectBudgetIntent &) const
{
    return BudgetSelection::mostAtRisk();
}

QList<QDateTime> WidgetProvider::entryDatesAfter(const QDateTime &) const
{
    return {};
}

BudgetSelection BudgetsProvider::selectionOf(const SelectBudgetIntent &intent) const
{
    return intent.selection();
}

QList<QDateTime> BillsProvider::entryDatesAfter(const QDateTime &now) const
{
    // Midnight is that of the environment's zone. Three dates asked for here and the entry at now
    // make a timeline of four.
    return upcomingMidnights(now, midnightEntries, environment().zone());
}
