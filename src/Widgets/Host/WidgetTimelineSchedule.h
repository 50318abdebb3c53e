// The timeline of one placed widget: asks its provider for a timeline at start, when the last
// one says to reload and when asked, and tells which entry is shown at each moment.
#pragma once

#include "Platform/CancellationToken.h"
#include "Widgets/WidgetProvider.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class WidgetTimelineSchedule : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // A timeline may not ask for its next one sooner or later than this after it arrives: a
    // summary that says "0 seconds" would otherwise reload in a tight loop.
    static constexpr std::chrono::minutes shortestReload {5};
    static constexpr std::chrono::hours longestReload {24};

    WidgetTimelineSchedule(std::shared_ptr<const WidgetProvider> provider,
                           SelectBudgetIntent intent, Clock clock, QObject *parent = nullptr);

    // The stored snapshot until the first timeline comes, then asks for it.
    void start();
    // Asks for a new timeline now, or, while a request is out, once it ends, dropping its answer:
    // however often it is called, no more than one request is out. Asked while a request is out
    // and the stores hold no credential, it shows the signed-out entry at once.
    void reload();
    void setIntent(const SelectBudgetIntent &intent);
    // Looks at the clock again: after a suspend or a change of clock or zone the entry due now,
    // and a reload that fell due meanwhile, are taken without waiting for a timer.
    void wake();

    // The entry shown now: the last whose date has come, else the first.
    const PelfinEntry &currentEntry() const { return m_current; }
    // When the next timeline is asked for; invalid while a request is out.
    QDateTime reloadAt() const { return m_reloadAt; }
    // How many timelines were asked for.
    int requestCount() const { return m_requests; }

    static QDateTime clampedReload(const QDateTime &reloadAfter, const QDateTime &now);

Q_SIGNALS:
    void currentEntryChanged();

private:
    QCoro::Task<> request();
    void apply(WidgetTimeline timeline);
    void arm();

    std::shared_ptr<const WidgetProvider> m_provider;
    SelectBudgetIntent m_intent;
    Clock m_clock;
    PelfinEntry m_current;
    QList<PelfinEntry> m_entries;
    QDateTime m_reloadAt;
    bool m_requestOut = false;
    bool m_reloadOwed = false;
    int m_requests = 0;
    QTimer m_timer;
    // Last: going away first, it ends the request in flight while the rest is still here.
    Async::CancellationScope m_scope;
};
