/*
 * A click and the wait begun in componentComplete() both end in dismiss(), where m_isDismissed
 * lets only the first through.
 */
#include "ViewModels/Components/ConfettiDismissal.h"

#include "ViewModels/Components/DisplayClock.h"

ConfettiDismissal::ConfettiDismissal(QObject *parent)
    : ConfettiDismissal(DisplayClock::sleep(), parent)
{ }

ConfettiDismissal::ConfettiDismissal(Async::Sleep sleep, QObject *parent)
    : QObject(parent)
    , m_sleep(std::move(sleep))
{ }

void ConfettiDismissal::setDisplayTime(int milliseconds)
{
    if (milliseconds == m_displayTime)
        return;
    m_displayTime = milliseconds;
    Q_EMIT displayTimeChanged();
}

void ConfettiDismissal::dismiss()
{
    if (m_isDismissed)
        return;
    m_displayTimeScope.cancel();
    // Set before the signal, so a handler that reads isDismissed sees true and one that calls
    // dismiss() again returns at the guard.
    m_isDismissed = true;
    Q_EMIT dismissed();
}

void ConfettiDismissal::componentComplete()
{
    Async::afterWaitingOut(std::chrono::milliseconds(m_displayTime), Async::quietly(m_sleep),
                           m_displayTimeScope.token(), [this] { dismiss(); });
}
