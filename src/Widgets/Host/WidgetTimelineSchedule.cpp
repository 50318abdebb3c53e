#include "Widgets/Host/WidgetTimelineSchedule.h"

#include "Platform/Async.h"

#include <limits>
#include <utility>

WidgetTimelineSchedule::WidgetTimelineSchedule(std::shared_ptr<const WidgetProvider> provider,
                                               SelectBudgetIntent intent, Clock clock,
                                               QObject *parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_intent(std::move(intent))
    , m_clock(std::move(clock))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WidgetTimelineSchedule::wake);
}

QDateTime WidgetTimelineSchedule::clampedReload(const QDateTime &reloadAfter, const QDateTime &now)
{
    const QDateTime earliest = now.addSecs(std::chrono::seconds(shortestReload).count());
    const QDateTime latest = now.addSecs(std::chrono::seconds(longestReload).count());
    if (!reloadAfter.isValid() || reloadAfter < earliest)
        return earliest;
    return std::min(reloadAfter, latest);
}

void WidgetTimelineSchedule::start()
{
    m_current = m_provider->snapshot(false, m_intent);
    m_entries = {m_current};
    Q_EMIT currentEntryChanged();
    reload();
}

void WidgetTimelineSchedule::reload()
{
    // Anyone on the session bus may ask, as often as they like: one request is out at a time,
    // and whatever is asked meanwhile is one more request, sent when it ends.
    if (m_requestOut) {
        m_reloadOwed = true;
        // A sign-out asks for a reload while a request with the user's credential may still be
        // out: their figures go now, not once that request ends.
        if (const auto signedOut = m_provider->signedOutEntry(m_intent)) {
            m_entries = {*signedOut};
            wake();
        }
        return;
    }
    request();
}

void WidgetTimelineSchedule::setIntent(const SelectBudgetIntent &intent)
{
    m_intent = intent;
    reload();
}

QCoro::Task<> WidgetTimelineSchedule::request()
{
    ++m_requests;
    m_requestOut = true;
    m_reloadAt = {};
    m_timer.stop();
    QCoro::Task<WidgetTimeline> asked = m_provider->timeline(m_intent);
    QCoro::Task<WidgetTimeline> awaited
            = Async::withCancellation(std::move(asked), m_scope.token());
    std::optional<WidgetTimeline> timeline;
    try {
        timeline = co_await awaited;
    } catch (const Async::Cancelled &) {
        // The widget was removed: nothing is left to show the answer.
        co_return;
    }
    m_requestOut = false;
    // Asked for again meanwhile: only the answer to the request that follows counts.
    if (std::exchange(m_reloadOwed, false)) {
        request();
        co_return;
    }
    apply(std::move(*timeline));
}

void WidgetTimelineSchedule::apply(WidgetTimeline timeline)
{
    m_entries = std::move(timeline.entries);
    m_reloadAt = clampedReload(timeline.reloadAfter, m_clock());
    wake();
}

void WidgetTimelineSchedule::wake()
{
    const QDateTime now = m_clock();
    if (m_reloadAt.isValid() && now >= m_reloadAt) {
        reload();
        return;
    }
    if (!m_entries.isEmpty()) {
        const PelfinEntry *due = &m_entries.front();
        for (const PelfinEntry &entry : m_entries) {
            if (entry.date <= now)
                due = &entry;
        }
        if (!(*due == m_current)) {
            m_current = *due;
            Q_EMIT currentEntryChanged();
        }
    }
    arm();
}

void WidgetTimelineSchedule::arm()
{
    const QDateTime now = m_clock();
    QDateTime next = m_reloadAt;
    for (const PelfinEntry &entry : m_entries) {
        if (entry.date > now && (!next.isValid() || entry.date < next))
            next = entry.date;
    }
    if (!next.isValid()) {
        m_timer.stop();
        return;
    }
    const qint64 wait = std::clamp<qint64>(now.msecsTo(next), 0, std::numeric_limits<int>::max());
    m_timer.start(int(wait));
}
