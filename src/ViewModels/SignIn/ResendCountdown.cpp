/*
 * Counts seconds down on one repeating QTimer; start() and tick() both change the value through
 * setRemaining(), which signals only real changes.
 */
#include "ViewModels/SignIn/ResendCountdown.h"

#include <chrono>

using namespace std::chrono_literals;

ResendCountdown::ResendCountdown(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1s);
    connect(&m_timer, &QTimer::timeout, this, &ResendCountdown::tick);
}

void ResendCountdown::start(int seconds)
{
    setRemaining(seconds);
    m_timer.start();
}

void ResendCountdown::tick()
{
    // After start(2) the ticks give 1, then 0, and the third one stops the timer here.
    if (m_remaining < 1) {
        m_timer.stop();
        return;
    }
    setRemaining(m_remaining - 1);
}

void ResendCountdown::setRemaining(int remaining)
{
    if (m_remaining == remaining)
        return;
    m_remaining = remaining;
    Q_EMIT remainingChanged();
}
