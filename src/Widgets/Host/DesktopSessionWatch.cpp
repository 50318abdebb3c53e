/*
 * Turns D-Bus signals and a one-minute timer into the host's lock, clock and minute signals. Lock
 * reports from both screen saver names and from the query at start-up meet in
 * screenSaverActiveChanged(), which drops repeats. check() measures the wall clock against a
 * baseline, m_wallAtStart plus the time on m_monotonic, so those two must be reset together.
 */
#include "Widgets/Host/DesktopSessionWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

constexpr auto screenSaverService = "org.freedesktop.ScreenSaver"_L1;
constexpr auto screenSaverPath = "/org/freedesktop/ScreenSaver"_L1;
// More drift than this between the wall clock and the monotonic one is a jump, not jitter.
constexpr qint64 jumpMilliseconds = 2000;

} // namespace

DesktopSessionWatch::DesktopSessionWatch(QObject *parent)
    : QObject(parent)
    , m_zone(QTimeZone::systemTimeZoneId())
{
    auto session = QDBusConnection::sessionBus();
    session.connect(screenSaverService, screenSaverPath, screenSaverService, u"ActiveChanged"_s,
                    this, SLOT(screenSaverActiveChanged(bool)));
    // GNOME Shell announces its lock screen under its own name only.
    session.connect(u"org.gnome.ScreenSaver"_s, u"/org/gnome/ScreenSaver"_s,
                    u"org.gnome.ScreenSaver"_s, u"ActiveChanged"_s, this,
                    SLOT(screenSaverActiveChanged(bool)));
    // The signals tell only of changes, so a screen already locked at start-up has to be asked
    // for. The answer comes later through the event loop; an error reply leaves the lock state as
    // it is.
    auto *asked = new QDBusPendingCallWatcher(
            session.asyncCall(QDBusMessage::createMethodCall(screenSaverService, screenSaverPath,
                                                             screenSaverService, u"GetActive"_s)),
            this);
    connect(asked, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<bool> reply = *call;
        if (reply.isValid())
            screenSaverActiveChanged(reply.value());
        call->deleteLater();
    });
    QDBusConnection::systemBus().connect(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                         u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s,
                                         this, SLOT(prepareForSleep(bool)));

    m_monotonic.start();
    m_wallAtStart = QDateTime::currentMSecsSinceEpoch();
    m_ticker.setInterval(60'000);
    connect(&m_ticker, &QTimer::timeout, this, &DesktopSessionWatch::check);
    m_ticker.start();
}

void DesktopSessionWatch::screenSaverActiveChanged(bool active)
{
    if (m_locked == active)
        return;
    m_locked = active;
    Q_EMIT lockedChanged(active);
}

void DesktopSessionWatch::prepareForSleep(bool sleeping)
{
    // logind sends true before the computer sleeps and false once it has woken.
    if (!sleeping)
        Q_EMIT clockChanged();
}

void DesktopSessionWatch::check()
{
    const qint64 expectedWall = m_wallAtStart + m_monotonic.elapsed();
    const qint64 wall = QDateTime::currentMSecsSinceEpoch();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    // If 60,000 ms passed on the monotonic clock while the wall clock moved by 63,000, the
    // difference of 3,000 is over the limit and counts as a jump.
    if (std::abs(wall - expectedWall) > jumpMilliseconds || zone != m_zone) {
        // Starting over from the new time and zone reports a jump once; against the old baseline
        // the following ticks would report it again.
        m_monotonic.restart();
        m_wallAtStart = wall;
        m_zone = zone;
        Q_EMIT clockChanged();
    }
    Q_EMIT minutePassed();
}
