#include "ViewModels/Components/ConfettiDismissal.h"

ConfettiDismissal::ConfettiDismissal(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ConfettiDismissal::dismiss);
}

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
    m_timer.stop();
    m_isDismissed = true;
    Q_EMIT dismissed();
}

void ConfettiDismissal::componentComplete()
{
    m_timer.start(m_displayTime);
}
