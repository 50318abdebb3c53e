// The moments of a launch, measured from the start of the process: the main window's first frame
// swapped onto the screen, the QML engine ready (after that frame: the window shows before the
// views load), the routed screen (the landing screen or the main window) complete on screen
// under the splash, and the first frame of it usable: drawn with the splash letting input
// through to it. A development build started with "-printStartupTimes YES" prints
// each one as it happens, as a line "startup <moment> <milliseconds>" on the standard output;
// the start-up benchmark reads them there.
//
// Main thread only, except that the frames are timed on whichever thread renders them.
#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class QQuickWindow;

class StartupTimes : public QObject
{
    Q_OBJECT

public:
    enum class Moment { engineReady, firstFrame, screenComplete, screenUsable };

    using Clock = std::function<std::chrono::milliseconds()>;
    using Print = std::function<void(const QByteArray &line)>;

    // Times against `sinceStart` and hands each line to `print`.
    StartupTimes(Clock sinceStart, Print print, QObject *parent = nullptr);

    // The times of this launch when the build and its arguments ask for them: a development
    // build given "-printStartupTimes YES". Printed to the standard output, timed from the
    // process's start. None otherwise.
    static StartupTimes *forApplication(QObject *parent);

    // How long ago the process started, from the start time the kernel keeps for it (in clock
    // ticks, so up to one tick too long); none when /proc cannot tell.
    static std::optional<std::chrono::milliseconds> processAge();
    // The start time in a line of /proc/<pid>/stat, in clock ticks since boot; none for a line
    // that is not one. The command name in it may hold spaces and parentheses.
    static std::optional<qint64> startTicksFromStat(const QByteArray &statLine);

    // Each moment is kept and printed once; later marks of it are ignored.
    void mark(Moment moment);
    std::optional<std::chrono::milliseconds> timeOf(Moment moment) const;

    // Marks firstFrame when `window` swaps its first frame, and screenComplete at the first
    // frame it swaps after screenLoaded().
    void watch(QQuickWindow *window);
    // After watch(): marks screenUsable at the first frame of the watched window that is drawn
    // once `isUsable` holds; asked as each frame is prepared, on this thread.
    void watchUsable(std::function<bool()> isUsable);

public Q_SLOTS:
    // The routed screen has been created (a slot, for the loader's signal).
    void screenLoaded();

private:
    void record(Moment moment, std::chrono::milliseconds at);
    void frameSwapped(std::chrono::milliseconds at);

    const Clock m_sinceStart;
    const Print m_print;
    QQuickWindow *m_window = nullptr;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_preparing;
    std::function<bool()> m_isUsable;
    std::optional<std::chrono::milliseconds> m_times[4];
    std::optional<std::chrono::milliseconds> m_screenLoadedAt;
    std::optional<std::chrono::milliseconds> m_usableAt;
};
