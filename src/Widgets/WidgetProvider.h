// Answers the widget host's requests for one kind of widget: a placeholder, a snapshot and a
// timeline. Placeholders and snapshots come at once from stored data; only a timeline loads.
#pragma once

#include "Widgets/BudgetIntent.h"
#include "Widgets/PelfinEntry.h"
#include "Widgets/WidgetEnvironment.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>

#include <optional>

struct WidgetTimeline
{
    // In date order; the first is dated at the request.
    QList<PelfinEntry> entries;
    // When the host should ask for the next timeline.
    QDateTime reloadAfter;
};

class WidgetProvider
{
public:
    explicit WidgetProvider(WidgetEnvironment environment);
    virtual ~WidgetProvider() = default;

    // The sample summary, for the gallery and a widget not loaded yet.
    PelfinEntry placeholder() const;
    PelfinEntry snapshot(bool isPreview, const SelectBudgetIntent &intent) const;
    // The signed-out entry while the stores hold no credential; none while they hold one. Comes
    // at once from stored data, as a snapshot does.
    std::optional<PelfinEntry> signedOutEntry(const SelectBudgetIntent &intent) const;
    // One load through a new loader; entries at now and at entryDatesAfter(now).
    QCoro::Task<WidgetTimeline> timeline(SelectBudgetIntent intent) const;

    const WidgetEnvironment &environment() const { return m_environment; }

protected:
    // The selection the entries carry: most at risk unless the widget is configured.
    virtual BudgetSelection selectionOf(const SelectBudgetIntent &intent) const;
    // The dates of the entries that follow the first; none by default.
    virtual QList<QDateTime> entryDatesAfter(const QDateTime &now) const;

private:
    WidgetEnvironment m_environment;
};

class SafeToSpendProvider final : public WidgetProvider
{
public:
    using WidgetProvider::WidgetProvider;
};

class BudgetsProvider final : public WidgetProvider
{
public:
    using WidgetProvider::WidgetProvider;

protected:
    BudgetSelection selectionOf(const SelectBudgetIntent &intent) const override;
};

// Adds an entry at each of the next three midnights, so the due labels move on at midnight
// from the same summary.
class BillsProvider final : public WidgetProvider
{
public:
    using WidgetProvider::WidgetProvider;

    static constexpr int midnightEntries = 3;

protected:
    QList<QDateTime> entryDatesAfter(const QDateTime &now) const override;
};
