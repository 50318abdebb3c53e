// Launches the application against the fake service under the current X display, a number of
// times, and prints how long it took to show itself and how much memory it held: the moments the
// application reports with "-printStartupTimes YES" (a development build's: its first frame, in
// the splash's colour, and its first usable one, the landing screen drawn with the splash gone
// and taking input), the moment its first window was mapped as the display saw it, and its
// resident memory and its main thread's processor time 5 s after the start on the landing screen;
// the same with the keyring answering only 3 s after the start. Then signed in as a returning demo
// user, on the main window's home, with the resident memory once the window has settled (10 s after
// the start). Where HomeBank is installed it is launched too, alternating with the application, and
// the ratios are printed, against its splash (its first window) and against its main window (the
// first window mapped at the size of a main window).
//
// Every launch runs in a throw-away home with a session bus and an unlocked keyring of its own,
// so the user's own preferences and keyring are never touched.
//
//   xvfb-run -a -s '-screen 0 1600x1000x24' build/dev/bench/startup_bench [--runs N] [--shots DIR]
//
// --shots DIR keeps a screenshot of each launch, signed out and signed in, as it was sampled.

#include "FakeServiceProcess.h"
#include "LaunchSession.h"
#include "WindowOwner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// What one launch measured: the application's own moments and the display's, in milliseconds,
// and resident memory in megabytes.
using Figures = std::map<std::string, double>;

constexpr auto landingSample = 5s;
constexpr auto keyringDelay = 3s;
constexpr auto signedInSample = 10s;

// Watches the display for the first window a given process maps. Without a window manager the
// top-level windows are the root's children, so their mapping is seen on the root.
class WindowMapWatch
{
public:
    WindowMapWatch()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        auto *reply = xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, sizeof(name) - 1, name), nullptr);
        if (reply) {
            m_pidAtom = reply->atom;
            std::free(reply);
        }
        xcb_flush(m_connection);
    }
    ~WindowMapWatch() { xcb_disconnect(m_connection); }
    WindowMapWatch(const WindowMapWatch &) = delete;
    WindowMapWatch &operator=(const WindowMapWatch &) = delete;

    bool isConnected() const { return !xcb_connection_has_error(m_connection); }
    int fileDescriptor() const { return xcb_get_file_descriptor(m_connection); }

    struct Mapped
    {
        bool any = false;
        // A window as large as a main window, not a splash.
        bool main = false;
    };

    // Reads the waiting events: which windows of `pid` they mapped.
    Mapped windowsOf(qint64 pid)
    {
        Mapped mapped;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (windowOwnerPid(m_connection, map->window, m_pidAtom) == pid) {
                    mapped.any = true;
                    mapped.main = mapped.main || isMainWindowSized(map->window);
                }
            }
            std::free(event);
        }
        return mapped;
    }

private:
    // A splash screen is a few hundred points across; a main window opens at 640 × 480 or more.
    bool isMainWindowSized(xcb_window_t window)
    {
        auto *geometry = xcb_get_geometry_reply(m_connection,
                                                xcb_get_geometry(m_connection, window), nullptr);
        const bool large = geometry && geometry->width >= 640 && geometry->height >= 480;
        std::free(geometry);
        return large;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

std::optional<double> residentMegabytes(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return std::nullopt;
}

// The processor time the process's main thread has had so far, from the scheduler's own count in
// nanoseconds (the tick-based times of its stat file are counted in hundredths of a second).
std::optional<double> mainThreadCpuMilliseconds(qint64 pid)
{
    QFile schedstat(u"/proc/%1/task/%1/schedstat"_s.arg(pid));
    if (!schedstat.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const double nanoseconds = schedstat.readAll().split(' ').first().toDouble(&ok);
    return ok ? std::optional(nanoseconds / 1e6) : std::nullopt;
}

// The whole display as a PNG file, to see what a launch showed when it was sampled.
void saveScreen(const QString &file)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    auto *reply = xcb_get_image_reply(connection,
                                      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                    screen->root, 0, 0, screen->width_in_pixels,
                                                    screen->height_in_pixels, ~0U),
                                      nullptr);
    // A 24-bit display's pixels come as 32-bit words, as QImage keeps RGB32.
    if (!reply || reply->depth != 24
        || !QImage(xcb_get_image_data(reply), screen->width_in_pixels, screen->height_in_pixels,
                   QImage::Format_RGB32)
                    .save(file))
        std::fprintf(stderr, "Could not save the screen to %s\n", qPrintable(file));
    std::free(reply);
    xcb_disconnect(connection);
}

// Runs one launch: starts the program, notes when its first window is mapped and what it prints
// as "startup <moment> <ms>", samples its resident memory and its main thread's processor time
// at `sampleAt` (and the screen into `shot` when named) and ends it. With a `stalledKeyring`, that
// process is stopped from the launch until `keyringDelay` has passed: a keyring that answers late.
Figures launchOnce(const QString &program, const QStringList &arguments,
                   const QProcessEnvironment &environment, std::chrono::milliseconds sampleAt,
                   std::optional<qint64> stalledKeyring = std::nullopt, const QString &shot = {})
{
    Figures figures;
    WindowMapWatch watch;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QElapsedTimer clock;

    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (process.canReadLine()) {
            const QList<QByteArray> words = process.readLine().trimmed().split(' ');
            if (words.size() == 3 && words.at(0) == "startup")
                figures[words.at(1).toStdString()] = words.at(2).toDouble();
        }
    });
    std::unique_ptr<QSocketNotifier> events;
    if (watch.isConnected()) {
        events = std::make_unique<QSocketNotifier>(watch.fileDescriptor(), QSocketNotifier::Read);
        QObject::connect(events.get(), &QSocketNotifier::activated, &loop, [&] {
            const WindowMapWatch::Mapped mapped = watch.windowsOf(process.processId());
            const double now = double(clock.nsecsElapsed()) / 1e6;
            if (mapped.any && !figures.contains("window-mapped"))
                figures["window-mapped"] = now;
            if (mapped.main && !figures.contains("main-window-mapped"))
                figures["main-window-mapped"] = now;
        });
    }
    QTimer sample;
    sample.setSingleShot(true);
    QObject::connect(&sample, &QTimer::timeout, &loop, [&] {
        if (const auto rss = residentMegabytes(process.processId()))
            figures["rss"] = *rss;
        if (const auto cpu = mainThreadCpuMilliseconds(process.processId()))
            figures["main-cpu"] = *cpu;
        if (!shot.isEmpty())
            saveScreen(shot);
        loop.quit();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

    if (stalledKeyring) {
        ::kill(pid_t(*stalledKeyring), SIGSTOP);
        QTimer::singleShot(keyringDelay, &loop, [&] { ::kill(pid_t(*stalledKeyring), SIGCONT); });
    }
    clock.start();
    process.start(program, arguments);
    sample.start(sampleAt);
    loop.exec();
    if (stalledKeyring)
        ::kill(pid_t(*stalledKeyring), SIGCONT);
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
    } else {
        std::fprintf(stderr, "%s ended before it was measured\n", qPrintable(program));
    }
    return figures;
}

struct Row
{
    const char *key;
    const char *label;
    // Memory is told to a tenth of a megabyte: the steps it is cut by are that small.
    int decimals = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> valuesOf(const std::vector<Figures> &runs, const char *key)
{
    std::vector<double> values;
    for (const Figures &run : runs) {
        if (const auto found = run.find(key); found != run.end())
            values.push_back(found->second);
    }
    return values;
}

void printTable(const char *title, const std::vector<Figures> &runs,
                std::initializer_list<Row> rows)
{
    std::printf("\n%s (%zu launches)\n%-34s %9s %9s %9s\n", title, runs.size(), "", "min", "median",
                "max");
    for (const Row &row : rows) {
        const std::vector<double> values = valuesOf(runs, row.key);
        if (values.empty()) {
            std::printf("  %-32s %9s\n", row.label, "-");
            continue;
        }
        std::printf("  %-32s %9.*f %9.*f %9.*f\n", row.label, row.decimals,
                    *std::min_element(values.begin(), values.end()), row.decimals, median(values),
                    row.decimals, *std::max_element(values.begin(), values.end()));
    }
}

std::optional<double> medianOf(const std::vector<Figures> &runs, const char *key)
{
    const std::vector<double> values = valuesOf(runs, key);
    if (values.empty())
        return std::nullopt;
    return median(values);
}

void printRatio(const char *label, std::optional<double> ours, std::optional<double> theirs)
{
    if (ours && theirs && *theirs > 0)
        std::printf("  %-56s %6.2f\n", label, *ours / *theirs);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    int runs = 5;
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(u"--runs"_s); at >= 0 && at + 1 < arguments.size())
        runs = std::max(1, arguments.at(at + 1).toInt());
    // A folder for a screenshot of each launch as it was sampled.
    QString shots;
    if (const qsizetype at = arguments.indexOf(u"--shots"_s); at >= 0 && at + 1 < arguments.size())
        shots = arguments.at(at + 1);
    if (!shots.isEmpty() && !QDir().mkpath(shots)) {
        std::fprintf(stderr, "Could not make the folder %s for the screenshots\n",
                     qPrintable(shots));
        return EXIT_FAILURE;
    }
    const auto shotOf = [&shots](QLatin1StringView kind, int run) {
        return shots.isEmpty() ? QString() : u"%1/%2-%3.png"_s.arg(shots).arg(kind).arg(run + 1);
    };
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "No X display: run under one, e.g. xvfb-run -a %s\n", argv[0]);
        return 2;
    }

    Bench::LaunchSession session;
    FakeServiceProcess service;
    if (!session.start()
        || !service.start(QString::fromUtf8(PELFIN_FAKE_SERVICE),
                          QString::fromUtf8(PELFIN_FAKE_SERVICE_DATA))) {
        std::fprintf(stderr, "Could not start the session bus, the keyring or the fake service\n");
        return 1;
    }
    const QString app = QString::fromUtf8(PELFIN_APP);
    const QStringList appArguments
            = {u"-apiBaseURL"_s, service.baseURL(), u"-printStartupTimes"_s, u"YES"_s};
    const QString homeBank = QStandardPaths::findExecutable(u"homebank"_s);
    std::printf("Display %s, %s, QT_QUICK_BACKEND=%s\n", qgetenv("DISPLAY").constData(),
                qPrintable(app),
                qEnvironmentVariable("QT_QUICK_BACKEND", u"(unset)"_s).toLocal8Bit().constData());

    std::vector<Figures> landing;
    std::vector<Figures> homeBankRuns;
    for (int run = 0; run < runs; ++run) {
        landing.push_back(launchOnce(app, appArguments, session.environment(), landingSample,
                                     std::nullopt, shotOf("landing"_L1, run)));
        if (!homeBank.isEmpty())
            homeBankRuns.push_back(launchOnce(homeBank, {}, session.environment(), landingSample));
    }

    std::vector<Figures> slowKeyring;
    if (const auto keyring = session.keyringProcess()) {
        for (int run = 0; run < runs; ++run)
            slowKeyring.push_back(
                    launchOnce(app, appArguments, session.environment(), landingSample, keyring));
    } else {
        std::fprintf(stderr, "No keyring process on the session bus: no slow-keyring figures\n");
    }

    std::vector<Figures> signedIn;
    if (Bench::LaunchSession::signInAsDemoUser()) {
        // A returning user: the intro seen and the budgets set up; the demo user's bank
        // connection settles the rest, and the launch lands on the main window's home.
        const QStringList signedInArguments = appArguments
                + QStringList {u"-didSeeIntro"_s, u"YES"_s, u"-didSetupBudgets"_s, u"YES"_s};
        for (int run = 0; run < runs; ++run)
            signedIn.push_back(launchOnce(app, signedInArguments, session.environment(),
                                          signedInSample, std::nullopt,
                                          shotOf("signed-in"_L1, run)));
    } else {
        std::fprintf(stderr, "Could not sign in through the keyring: no signed-in figures\n");
    }

    printTable("Pelfin, signed out, landing screen", landing,
               {{"first-frame", "first frame swapped (ms)"},
                {"window-mapped", "window mapped (ms)"},
                {"engine-ready", "QML engine ready (ms)"},
                {"screen-complete", "landing screen complete (ms)"},
                {"screen-usable", "first usable frame (ms)"},
                {"rss", "resident at 5 s (MB)", 1},
                {"main-cpu", "main thread CPU by 5 s (ms)"}});
    if (!homeBankRuns.empty()) {
        printTable("HomeBank, interleaved", homeBankRuns,
                   {{"window-mapped", "first window (splash) mapped (ms)"},
                    {"main-window-mapped", "main window mapped (ms)"},
                    {"rss", "resident at 5 s (MB)", 1}});
        std::printf("\nPelfin / HomeBank, medians\n");
        printRatio("first frame / HomeBank's splash mapped", medianOf(landing, "first-frame"),
                   medianOf(homeBankRuns, "window-mapped"));
        printRatio("window mapped / HomeBank's splash mapped", medianOf(landing, "window-mapped"),
                   medianOf(homeBankRuns, "window-mapped"));
        // Our splash lasts its set time by design, HomeBank's its own: the usable frame against
        // HomeBank's splash and against its main window, and what our splash covers, the
        // landing screen complete, against HomeBank's main window.
        printRatio("first usable frame / HomeBank's splash mapped",
                   medianOf(landing, "screen-usable"), medianOf(homeBankRuns, "window-mapped"));
        printRatio("first usable frame / HomeBank's main window mapped",
                   medianOf(landing, "screen-usable"),
                   medianOf(homeBankRuns, "main-window-mapped"));
        printRatio("landing screen complete / HomeBank's main window mapped",
                   medianOf(landing, "screen-complete"),
                   medianOf(homeBankRuns, "main-window-mapped"));
        printRatio("resident at 5 s", medianOf(landing, "rss"), medianOf(homeBankRuns, "rss"));
    }
    if (!slowKeyring.empty()) {
        printTable("Pelfin, signed out, the keyring answering after 3 s", slowKeyring,
                   {{"first-frame", "first frame swapped (ms)"},
                    {"screen-complete", "landing screen complete (ms)"},
                    {"screen-usable", "first usable frame (ms)"}});
    }
    if (!signedIn.empty()) {
        printTable("Pelfin, signed in as a returning demo user, the main window's home", signedIn,
                   {{"first-frame", "first frame swapped (ms)"},
                    {"screen-complete", "main window complete (ms)"},
                    {"screen-usable", "first usable frame, home (ms)"},
                    {"rss", "resident at 10 s, settled (MB)", 1},
                    {"main-cpu", "main thread CPU by 10 s (ms)"}});
    }
    return 0;
}
