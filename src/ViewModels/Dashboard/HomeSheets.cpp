/*
 * Keeps one standing sheet and a queue of requests, and moves the queue on whenever something may
 * have freed the screen. Requests enter by open(), presentNext() turns the first into the standing
 * sheet, and dismissed() clears it and presents again. Changes to that state run inside
 * changing(), which compares it before and after to decide which notifications to send.
 */
#include "ViewModels/Dashboard/HomeSheets.h"

#include <algorithm>
#include <tuple>

bool HomeSheets::showsDailyPrompt(const std::optional<QDateTime> &lastShown, QDate today,
                                  bool suppressed, bool hasDailyChallenges)
{
    // Measured against local midnight: a prompt last shown yesterday at 23:59 lies before today's
    // start and may show again, one from 00:00 today may not. An absent or invalid time counts as
    // never shown.
    const bool shownToday = lastShown && lastShown->isValid() && *lastShown >= today.startOfDay();
    return !shownToday && !suppressed && hasDailyChallenges;
}

// The snapshot covers all that handsOver() and the sheets' part of anyShown() depend on. Signals
// sent within `change`, such as presented() or closed(), therefore reach listeners before
// handsOverChanged() and shownChanged().
void HomeSheets::changing(const std::function<void()> &change)
{
    const auto state = [this] {
        return std::tuple(m_standing, m_waiting.size(), m_handingOver, handsOver());
    };
    const auto before = state();
    change();
    const auto after = state();
    if (std::get<3>(before) != std::get<3>(after))
        Q_EMIT handsOverChanged();
    if (before != after)
        Q_EMIT shownChanged();
}

void HomeSheets::setPresentable(bool presentable)
{
    if (m_presentable == presentable)
        return;
    changing([&] {
        m_presentable = presentable;
        Q_EMIT presentableChanged();
        presentNext();
    });
}

bool HomeSheets::handsOver() const
{
    return m_handingOver || (m_standing && !m_waiting.isEmpty());
}

void HomeSheets::open(Sheet sheet, const QVariantMap &item)
{
    if (m_standing == sheet)
        return;
    const auto waiting = std::ranges::find(m_waiting, sheet, &Request::sheet);
    if (waiting != m_waiting.end()) {
        waiting->item = item;
        return;
    }
    changing([&] {
        if (m_handingTo)
            m_waiting.prepend({sheet, item});
        else
            m_waiting.append({sheet, item});
        presentNext();
    });
}

void HomeSheets::close(Sheet sheet)
{
    // The sheet keeps standing until the view calls dismissed(), so nothing is presented over one
    // that is still leaving.
    if (m_standing == sheet) {
        Q_EMIT dismissRequested(sheet);
        return;
    }
    if (!isShown(sheet))
        return;
    changing([&] {
        m_waiting.removeIf([&](const Request &request) { return request.sheet == sheet; });
    });
    Q_EMIT closed(sheet);
}

void HomeSheets::dismissed(Sheet sheet)
{
    // A report for a sheet that no longer stands, such as a repeated one, must not clear its
    // successor.
    if (m_standing != sheet)
        return;
    changing([&] {
        // Cleared before closed() goes out, so that a listener finds isShown() false and can open
        // the same sheet again.
        m_standing.reset();
        Q_EMIT closed(sheet);
        presentNext();
    });
}

bool HomeSheets::isShown(Sheet sheet) const
{
    return m_standing == sheet
            || std::ranges::find(m_waiting, sheet, &Request::sheet) != m_waiting.end();
}

void HomeSheets::presentNext()
{
    if (!m_presentable || m_standing || m_handingOver || m_waiting.isEmpty())
        return;
    const Request next = m_waiting.takeFirst();
    m_standing = next.sheet;
    Q_EMIT presented(next.sheet, next.item);
}

void HomeSheets::handOver(Sheet from)
{
    // Before the sheet goes: it goes handing over.
    changing([&] { m_handingOver = true; });
    close(from);
}

void HomeSheets::endHandOver(const std::function<void()> &then)
{
    if (!m_handingOver) {
        then();
        return;
    }
    // m_handingOver stays true while `then` runs, so presentNext() inside open() returns at once.
    // With A waiting, a `then` that opens B makes the queue B, A, and B is presented once both
    // flags are down.
    changing([&] {
        m_handingTo = true;
        then();
        m_handingTo = false;
        m_handingOver = false;
        presentNext();
    });
}

bool HomeSheets::anyShown() const
{
    return m_standing || !m_waiting.isEmpty() || m_handingOver || m_showChallenges
            || !m_shownGoal.isEmpty();
}

void HomeSheets::setFlag(bool &flag, bool value, void (HomeSheets::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT(this->*changed)();
    Q_EMIT shownChanged();
}

void HomeSheets::setShowChallenges(bool show)
{
    setFlag(m_showChallenges, show, &HomeSheets::showChallengesChanged);
}

void HomeSheets::setShowTransactions(bool show)
{
    setFlag(m_showTransactions, show, &HomeSheets::showTransactionsChanged);
}

void HomeSheets::setShownGoal(const QString &goalId)
{
    if (m_shownGoal == goalId)
        return;
    m_shownGoal = goalId;
    Q_EMIT shownGoalChanged();
    Q_EMIT shownChanged();
}
