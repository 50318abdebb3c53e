#include "Views/PassIncubation.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

namespace {

// The wait between two slices: the loop blocks in it unless other work is due, which ends the
// pass, so that the next slice starts a pass of its own with the whole budget.
constexpr auto betweenSlices = std::chrono::milliseconds(1);

} // namespace

PassIncubation::PassIncubation(QObject *parent)
    : QObject(parent)
{
    const QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(thread());
    // A pass starts as the loop wakes from a wait, with whatever ended the wait.
    connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] { m_waiting = true; });
    connect(loop, &QAbstractEventDispatcher::awake, this, [this] {
        if (!m_waiting)
            return;
        m_waiting = false;
        m_sincePassStarted.start();
    });
}

void PassIncubation::incubatingObjectCountChanged(int incubatingObjectCount)
{
    if (incubatingObjectCount == 0)
        m_nextPass.stop();
    else if (!m_nextPass.isActive())
        m_nextPass.start(int(betweenSlices.count()), Qt::PreciseTimer, this);
}

void PassIncubation::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nextPass.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    if (!m_sincePassStarted.isValid())
        m_sincePassStarted.start();
    const auto spent = std::chrono::milliseconds(m_sincePassStarted.elapsed());
    if (spent < passBudget)
        incubateFor(int((passBudget - spent).count()));
}
