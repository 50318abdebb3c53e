// What the host follows of the desktop session: the screen lock, and jumps of the wall clock or
// zone (a suspend, a clock set by hand, travel), after which timelines look at the time again.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class DesktopSessionWatch : public QObject
{
    Q_OBJECT

public:
    explicit DesktopSessionWatch(QObject *parent = nullptr);

    bool isLocked() const { return m_locked; }

Q_SIGNALS:
    void lockedChanged(bool locked);
    // The wall clock moved otherwise than time passed, the zone changed, or the computer woke.
    void clockChanged();
    // A minute passed: ages shown as "5 minutes ago" move on.
    void minutePassed();

private Q_SLOTS:
    void screenSaverActiveChanged(bool active);
    void prepareForSleep(bool sleeping);

private:
    void check();

    bool m_locked = false;
    QTimer m_ticker;
    QElapsedTimer m_monotonic;
    qint64 m_wallAtStart = 0;
    QByteArray m_zone;
};
