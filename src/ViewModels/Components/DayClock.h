// The user's today, read from a clock, and word when the local day turns: screens that name days
// against today ("Tomorrow", the calendar's ring on today) read today here rather than keep the
// day they were made on, and rebuild those labels on dayChanged().
//
// One shared instance serves every screen with a single timer, set for the next local midnight.
// The timer counts time the machine is awake only, so it wakes at least hourly as well: a day
// that turned while the machine slept, or a change of time zone, is noticed soon after.
//
// Main thread only.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class DayClock : public QObject
{
    Q_OBJECT

public:
    using Now = std::function<QDateTime()>;

    // Over the system clock unless a test gives its own.
    explicit DayClock(Now now = &QDateTime::currentDateTime, QObject *parent = nullptr);

    // The application's instance, installed at start-up; tests install their own. Asked for
    // before one is installed, it stops the program.
    static std::shared_ptr<DayClock> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<DayClock> clock);

    QDateTime now() const { return m_now(); }
    // The local calendar day of now().
    QDate today() const;

    // Reads the clock again and says dayChanged() when the local day is not the one last seen,
    // either way (a clock set back counts too). The timer calls it; so may whoever learns that the
    // clock moved.
    void check();

    // How long from `now` until the next local day begins; a day that starts later than midnight
    // (a change of clock at midnight) counts from its start.
    static qint64 msecsUntilNextDay(const QDateTime &now);

Q_SIGNALS:
    void dayChanged();

private:
    void schedule(const QDateTime &now);

    const Now m_now;
    QDate m_lastDay;
    QTimer m_wake;
};
