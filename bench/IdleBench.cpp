// Launches the application signed in as a returning demo user against the fake service, under the
// current X display, and prints what its window costs while nobody touches it: the frames it draws,
// the processor time of all its threads and their wake-ups over a number of seconds, on home, then
// on each section of the sidebar in turn (chosen with its Ctrl+digit shortcut), and on home again
// once every section has been seen. An idle window draws no frame and uses next to no processor
// time; a figure above that is an animation, a timer or a binding to a clock that runs while
// nothing on screen changes.
//
// Each place is measured once it has settled: after its content has loaded, no frame for two
// seconds (or, when it never stops drawing, after fifteen, and then the measurement shows it).
// Before each section is chosen, Escape closes any sheet the launch brought up (the offers and
// notices a returning user meets), since a sheet keeps the sidebar's shortcuts from the window. The
// frames are counted from the scene graph's own timing log (qt.scenegraph.time.renderloop), so
// this measures the application's renderer as it runs, whichever render loop it chose.
//
//   xvfb-run -a -s '-screen 0 1440x900x24' build/rel/bench/idle_bench [--seconds N]
//
// The launch runs in a throw-away home with a session bus and an unlocked keyring of its own.

#include "FakeServiceProcess.h"
#include "LaunchSession.h"
#include "WindowOwner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto quietToSettle = 2s;
constexpr auto settleLimit = 15s;
// The first usable frame of a Release build comes within a few seconds; a sanitized one is slower.
constexpr auto launchLimit = 60s;

// What one thread has used so far: processor time and the times it was switched in.
struct ThreadUse
{
    double cpuMilliseconds = 0;
    qint64 wakeUps = 0;
};

// Each thread of the process by its id, as it stands now.
QHash<QString, ThreadUse> threadsOf(qint64 pid)
{
    QHash<QString, ThreadUse> threads;
    const QDir tasks(u"/proc/%1/task"_s.arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadUse &use = threads[tid];
        QFile schedstat(tasks.filePath(tid + u"/schedstat"_s));
        if (schedstat.open(QIODevice::ReadOnly))
            use.cpuMilliseconds = schedstat.readAll().split(' ').value(0).toDouble() / 1e6;
        QFile status(tasks.filePath(tid + u"/status"_s));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")
                || line.startsWith("nonvoluntary_ctxt_switches:"))
                use.wakeUps += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return threads;
}

// What the threads used from `before` to `after`: a thread that began meanwhile counts from its
// start; one that ended meanwhile counts for nothing, its figures having gone with it.
ThreadUse usedBetween(const QHash<QString, ThreadUse> &before,
                      const QHash<QString, ThreadUse> &after)
{
    ThreadUse used;
    for (auto thread = after.cbegin(); thread != after.cend(); ++thread) {
        const ThreadUse earlier = before.value(thread.key());
        used.cpuMilliseconds += thread->cpuMilliseconds - earlier.cpuMilliseconds;
        used.wakeUps += thread->wakeUps - earlier.wakeUps;
    }
    return used;
}

// Presses keys in the application's main window, as synthetic key events sent to the window
// itself (Qt reads their modifiers from the event), so that no input extension is needed.
class WindowKeys
{
public:
    WindowKeys()
        : m_connection(xcb_connect(nullptr, nullptr))
    { }
    ~WindowKeys() { xcb_disconnect(m_connection); }
    WindowKeys(const WindowKeys &) = delete;
    WindowKeys &operator=(const WindowKeys &) = delete;

    static constexpr xcb_keysym_t escape = 0xff1b;

    // The key of `keysym` (a Latin-1 character's own code), with the modifiers in `state`. False
    // when the process shows no main window or the keyboard has no such key.
    bool press(qint64 pid, xcb_keysym_t keysym, uint16_t state = 0)
    {
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const std::optional<xcb_window_t> window = mainWindowOf(pid, screen->root);
        const std::optional<xcb_keycode_t> key = keycodeOf(keysym);
        if (!window || !key)
            return false;
        for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t event {};
            event.response_type = type;
            event.detail = *key;
            event.root = screen->root;
            event.event = *window;
            event.same_screen = 1;
            event.state = state;
            xcb_send_event(m_connection, 0, *window,
                           type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS
                                                 : XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char *>(&event));
        }
        xcb_flush(m_connection);
        return true;
    }

private:
    // The largest mapped top-level window of `pid`: without a window manager the top-level windows
    // are the root's children.
    std::optional<xcb_window_t> mainWindowOf(qint64 pid, xcb_window_t root)
    {
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        auto *tree
                = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr);
        if (!tree)
            return std::nullopt;
        std::optional<xcb_window_t> largest;
        int largestArea = 0;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int at = 0; at < xcb_query_tree_children_length(tree); ++at) {
            auto *attributes = xcb_get_window_attributes_reply(
                    m_connection, xcb_get_window_attributes(m_connection, children[at]), nullptr);
            const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!mapped || windowOwnerPid(m_connection, children[at], pidAtom) != pid)
                continue;
            auto *geometry = xcb_get_geometry_reply(
                    m_connection, xcb_get_geometry(m_connection, children[at]), nullptr);
            const int area = geometry ? geometry->width * geometry->height : 0;
            std::free(geometry);
            if (area > largestArea) {
                largestArea = area;
                largest = children[at];
            }
        }
        std::free(tree);
        return largest;
    }

    xcb_atom_t atom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name),
                nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    std::optional<xcb_keycode_t> keycodeOf(xcb_keysym_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto *mapping = xcb_get_keyboard_mapping_reply(
                m_connection,
                xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)),
                nullptr);
        if (!mapping)
            return std::nullopt;
        std::optional<xcb_keycode_t> found;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int code = 0; code < count && !found; ++code) {
            if (keysyms[code * mapping->keysyms_per_keycode] == keysym)
                found = xcb_keycode_t(setup->min_keycode + code);
        }
        std::free(mapping);
        return found;
    }

    xcb_connection_t *m_connection;
};

// The application as it runs: its frames as its scene graph logs them, and its first usable frame
// as a development build prints it.
class RunningApplication
{
public:
    bool start(const QString &program, const QStringList &arguments,
               QProcessEnvironment environment)
    {
        environment.insert(u"QT_LOGGING_RULES"_s, u"qt.scenegraph.time.renderloop.debug=true"_s);
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] {
            for (const QByteArray &line : completeLines(m_errors, m_process.readAllStandardError()))
                m_frames += line.contains("rame rendered");
        });
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            for (const QByteArray &line :
                 completeLines(m_output, m_process.readAllStandardOutput()))
                m_usable = m_usable || line.startsWith("startup screen-usable");
        });
        m_process.start(program, arguments);
        return m_process.waitForStarted();
    }

    ~RunningApplication()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    bool isUsable() const { return m_usable; }
    qint64 frames() const { return m_frames; }

private:
    // The lines `received` completes after what `pending` held; the rest waits in `pending`.
    static QList<QByteArray> completeLines(QByteArray &pending, const QByteArray &received)
    {
        pending += received;
        const qsizetype end = pending.lastIndexOf('\n');
        if (end < 0)
            return {};
        QList<QByteArray> lines = pending.first(end).split('\n');
        pending.remove(0, end + 1);
        return lines;
    }

    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
    qint64 m_frames = 0;
    bool m_usable = false;
};

// Runs the event loop for `duration`, or until `done` holds, looked at every tenth of a second.
void runFor(std::chrono::milliseconds duration, const std::function<bool()> &done = {})
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done && done())
            loop.quit();
    });
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    look.start(100ms);
    loop.exec();
}

// Waits until the window has drawn nothing for a while: the seconds it took.
double settle(const RunningApplication &application)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    qint64 frames = application.frames();
    runFor(settleLimit, [&] {
        if (application.frames() != frames) {
            frames = application.frames();
            quiet.start();
        }
        return quiet.hasExpired(std::chrono::milliseconds(quietToSettle).count());
    });
    return double(clock.elapsed()) / 1000;
}

struct Idle
{
    std::string place;
    double settledAfter = 0;
    // The frames drawn until it settled: none for a place that did not change.
    qint64 settlingFrames = 0;
    qint64 frames = 0;
    double cpuMilliseconds = 0;
    qint64 wakeUps = 0;
};

Idle measureIdle(const RunningApplication &application, std::string place,
                 std::chrono::seconds span)
{
    const qint64 framesBefore = application.frames();
    Idle idle {std::move(place), settle(application)};
    const qint64 frames = application.frames();
    idle.settlingFrames = frames - framesBefore;
    const QHash<QString, ThreadUse> before = threadsOf(application.pid());
    runFor(span);
    const ThreadUse used = usedBetween(before, threadsOf(application.pid()));
    idle.frames = application.frames() - frames;
    idle.cpuMilliseconds = used.cpuMilliseconds;
    idle.wakeUps = used.wakeUps;
    return idle;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    std::chrono::seconds span = 10s;
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(u"--seconds"_s);
        at >= 0 && at + 1 < arguments.size())
        span = std::chrono::seconds(std::max(1, arguments.at(at + 1).toInt()));
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "No X display: run under one, e.g. xvfb-run -a %s\n", argv[0]);
        return 2;
    }

    Bench::LaunchSession session;
    FakeServiceProcess service;
    if (!session.start()
        || !service.start(QString::fromUtf8(PELFIN_FAKE_SERVICE),
                          QString::fromUtf8(PELFIN_FAKE_SERVICE_DATA))
        || !Bench::LaunchSession::signInAsDemoUser()) {
        std::fprintf(stderr,
                     "Could not start the session bus, the keyring or the fake service, "
                     "or sign in through the keyring\n");
        return 1;
    }
    // A returning user: the intro seen and the budgets set up, so the launch lands on home.
    RunningApplication app;
    if (!app.start(QString::fromUtf8(PELFIN_APP),
                   {u"-apiBaseURL"_s, service.baseURL(), u"-printStartupTimes"_s, u"YES"_s,
                    u"-didSeeIntro"_s, u"YES"_s, u"-didSetupBudgets"_s, u"YES"_s},
                   session.environment())) {
        std::fprintf(stderr, "Could not start %s\n", PELFIN_APP);
        return 1;
    }
    runFor(launchLimit, [&] { return app.isUsable() || !app.isRunning(); });
    if (!app.isUsable()) {
        std::fprintf(stderr,
                     "The application printed no usable frame (a development build "
                     "prints it)\n");
        return 1;
    }

    // The sidebar's entries in its order, each under Ctrl and its position.
    const std::vector<std::string> sections {"Home",    "Transactions", "Recurring",
                                             "Budgets", "Plan",         "Insights"};
    std::vector<Idle> places;
    WindowKeys keys;
    for (std::size_t at = 0; at <= sections.size(); ++at) {
        // The launch's sheets come one after another.
        for (int sheet = 0; sheet < 3; ++sheet) {
            keys.press(app.pid(), WindowKeys::escape);
            settle(app);
        }
        const int digit = int(at % sections.size()) + 1;
        if (at > 0 && !keys.press(app.pid(), xcb_keysym_t('0' + digit), XCB_MOD_MASK_CONTROL)) {
            std::fprintf(stderr, "Could not press Ctrl+%d in the application's window\n", digit);
            return 1;
        }
        places.push_back(measureIdle(
                app, at == sections.size() ? "Home, every section seen" : sections[at], span));
    }

    std::printf("\nIdle, signed in as a returning demo user, over %lld s\n"
                "%-26s %10s %11s | %8s %9s %9s\n",
                static_cast<long long>(span.count()), "", "settled s", "its frames", "frames",
                "CPU ms", "wake-ups");
    for (const Idle &idle : places)
        std::printf("  %-24s %10.1f %11lld | %8lld %9.1f %9lld\n", idle.place.c_str(),
                    idle.settledAfter, static_cast<long long>(idle.settlingFrames),
                    static_cast<long long>(idle.frames), idle.cpuMilliseconds,
                    static_cast<long long>(idle.wakeUps));
    return 0;
}
