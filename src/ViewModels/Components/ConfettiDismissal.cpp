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
    m_isDismissed = true;
    Q_EMIT dismissed();
}

void ConfettiDismissal::componentComplete()
{
    dismissWhenTheTimeIsUp(std::chrono::milliseconds(m_displayTime));
}

QCoro::Task<> ConfettiDismissal::dismissWhenTheTimeIsUp(std::chrono::milliseconds displayTime)
{
    try {
        auto waiting = m_sleep(displayTime, m_displayTimeScope.token());
        co_await waiting;
    } catch (const Async::Cancelled &) {
        co_return;
    }
    dismiss();
}
