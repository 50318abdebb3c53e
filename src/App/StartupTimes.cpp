#include "App/StartupTimes.h"

#include "Platform/ArgumentDomain.h"
#include "Platform/BuildInfo.h"

#include <QFile>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const char *nameOf(StartupTimes::Moment moment)
{
    switch (moment) {
    case StartupTimes::Moment::engineReady:
        return "engine-ready";
    case StartupTimes::Moment::firstFrame:
        return "first-frame";
    case StartupTimes::Moment::screenComplete:
        return "screen-complete";
    case StartupTimes::Moment::screenUsable:
        return "screen-usable";
    }
    Q_UNREACHABLE();
    return "";
}

// The start time is field 22 of the line; the fields after the command name, which ends at the
// line's last ')', are separated by single spaces, the first of them being field 3.
constexpr qsizetype startTimeFieldAfterName = 22 - 3;

} // namespace

StartupTimes::StartupTimes(Clock sinceStart, Print print, QObject *parent)
    : QObject(parent)
    , m_sinceStart(std::move(sinceStart))
    , m_print(std::move(print))
{ }

StartupTimes *StartupTimes::forApplication(QObject *parent)
{
    if (BuildInfo::isReleaseBuild
        || !ArgumentDomain::fromApplication().boolValue(u"printStartupTimes"_s).value_or(false))
        return nullptr;
    return new StartupTimes([] { return processAge().value_or(std::chrono::milliseconds(0)); },
                            [](const QByteArray &line) {
                                std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
                                std::fflush(stdout);
                            },
                            parent);
}

std::optional<qint64> StartupTimes::startTicksFromStat(const QByteArray &statLine)
{
    const qsizetype nameEnd = statLine.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = statLine.mid(nameEnd + 2).trimmed().split(' ');
    if (fields.size() <= startTimeFieldAfterName)
        return std::nullopt;
    bool ok = false;
    const qint64 ticks = fields.at(startTimeFieldAfterName).toLongLong(&ok);
    if (!ok || ticks < 0)
        return std::nullopt;
    return ticks;
}

std::optional<std::chrono::milliseconds> StartupTimes::processAge()
{
    QFile stat(u"/proc/self/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<qint64> startTicks = startTicksFromStat(stat.readAll());
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now {};
    // The kernel counts the start time on the boot clock.
    if (!startTicks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    using namespace std::chrono;
    const auto sinceBoot = seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
    const auto startedAt = milliseconds(*startTicks * 1000 / ticksPerSecond);
    return duration_cast<milliseconds>(sinceBoot) - startedAt;
}

void StartupTimes::mark(Moment moment)
{
    record(moment, m_sinceStart());
}

std::optional<std::chrono::milliseconds> StartupTimes::timeOf(Moment moment) const
{
    return m_times[int(moment)];
}

void StartupTimes::watch(QQuickWindow *window)
{
    m_window = window;
    // Timed where the frame is swapped, which may be the scene graph's own thread, and handed
    // to this thread with the time it was swapped at.
    m_frames = connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                const auto at = m_sinceStart();
                QMetaObject::invokeMethod(
                        this, [this, at] { frameSwapped(at); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
}

void StartupTimes::watchUsable(std::function<bool()> isUsable)
{
    m_isUsable = std::move(isUsable);
    // Asked on this thread before each frame takes the scene's state: a frame prepared after
    // the screen became usable shows it usable.
    m_preparing = connect(m_window, &QQuickWindow::afterAnimating, this, [this] {
        if (!m_usableAt && m_isUsable())
            m_usableAt = m_sinceStart();
    });
}

void StartupTimes::screenLoaded()
{
    if (!m_screenLoadedAt)
        m_screenLoadedAt = m_sinceStart();
}

void StartupTimes::record(Moment moment, std::chrono::milliseconds at)
{
    std::optional<std::chrono::milliseconds> &time = m_times[int(moment)];
    if (time)
        return;
    time = at;
    m_print(QByteArray("startup ") + nameOf(moment) + ' ' + QByteArray::number(at.count()) + '\n');
}

void StartupTimes::frameSwapped(std::chrono::milliseconds at)
{
    record(Moment::firstFrame, at);
    // A frame swapped before the screen had loaded, or became usable, may arrive here after it
    // did.
    if (m_screenLoadedAt && at >= *m_screenLoadedAt)
        record(Moment::screenComplete, at);
    if (m_usableAt && at >= *m_usableAt) {
        record(Moment::screenUsable, at);
        disconnect(m_preparing);
    }
    if (timeOf(Moment::screenComplete) && (!m_isUsable || timeOf(Moment::screenUsable)))
        disconnect(m_frames);
}
