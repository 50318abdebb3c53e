// The wait before a sign-in screen offers to send its e-mail again: whole seconds counting down
// to zero, once a second, on one timer however often it is restarted.
#pragma once

#include <QObject>
#include <QTimer>

class ResendCountdown : public QObject
{
    Q_OBJECT
    // Seconds left; 0 once the offer is back.
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)

public:
    explicit ResendCountdown(QObject *parent = nullptr);

    int remaining() const { return m_remaining; }
    // Whether the one-second timer still runs; it stops on the tick after reaching zero.
    bool isTicking() const { return m_timer.isActive(); }

    // Counts down from `seconds`. A countdown still running starts over, on the same timer, so
    // the value never falls faster than once a second.
    void start(int seconds);
    // One second has passed. The timer calls it; tests call it to move time on.
    void tick();

Q_SIGNALS:
    void remainingChanged();

private:
    void setRemaining(int remaining);

    QTimer m_timer;
    int m_remaining = 0;
};
