#include "Views/PassIncubation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

#include <algorithm>

namespace {

// The wait between two slices: the loop blocks in it unless other work is due, which ends the
// pass, so that the next slice starts a pass of its own with the whole budget.
constexpr std::chrono::nanoseconds betweenSlices = std::chrono::milliseconds(1);

// Posted as the timer fires, and delivered once every timer due with it has run.
QEvent::Type sliceDue()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

PassIncubation::PassIncubation(QObject *parent)
    : QObject(parent)
{ }

void PassIncubation::incubatingObjectCountChanged(int incubatingObjectCount)
{
    if (incubatingObjectCount == 0)
        m_nextPass.stop();
    else if (!m_nextPass.isActive() && !m_slicePosted)
        awaitNextPass();
}

void PassIncubation::awaitNextPass()
{
    m_nextPass.start(
            int(std::chrono::duration_cast<std::chrono::milliseconds>(betweenSlices).count()),
            Qt::PreciseTimer, this);
    m_sinceStarted.start();
}

void PassIncubation::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nextPass.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_nextPass.stop();
    // The event loop announces no pass on every dispatcher, and runs the sockets and timers that
    // ended a wait before this one without a word: the timer fired as late as they ran. A frame
    // due with it may be drawn after it, so the slice waits for the events posted meanwhile,
    // which the loop delivers once every timer due has run.
    m_spentBeforeTimer
            = std::max(std::chrono::nanoseconds(m_sinceStarted.nsecsElapsed()) - betweenSlices,
                       std::chrono::nanoseconds::zero());
    m_sinceFired.start();
    m_slicePosted = true;
    QCoreApplication::postEvent(this, new QEvent(sliceDue()));
}

bool PassIncubation::event(QEvent *event)
{
    if (event->type() != sliceDue())
        return QObject::event(event);
    m_slicePosted = false;
    runSlice();
    return true;
}

void PassIncubation::runSlice()
{
    const auto spent = m_spentBeforeTimer + std::chrono::nanoseconds(m_sinceFired.nsecsElapsed());
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(passBudget - spent);
    if (left.count() > 0)
        incubateFor(int(left.count()));
    if (incubatingObjectCount() > 0)
        awaitNextPass();
}
