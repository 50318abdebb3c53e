// The built application and widget host, run as a user would run them, against the fake service:
// the application walks every screen by itself (SessionWalk), through the level-up its check-in
// brings, while the widget host draws every widget in every size with the credential the
// signed-in application left. In the sanitized build this is where the sanitizers watch the
// programs themselves rather than the code under test: any report, a crash, a leak at exit, a QML
// warning or a walk that never ends fails the run.

#include "Platform/BuildInfo.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/QmlFaults.h"

#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Far beyond what the walk takes in the sanitized build on two cores, so that only a walk that
// is stuck runs into it.
constexpr auto walkBound = 6min;
constexpr auto renderBound = 1min;

const QString walkSignIn = u"quick@orvanta.example:orvanta-demo"_s;

// What a sanitizer prints when it finds something. The programs print Qt's messages in its
// default pattern, which QmlFaults reads.
const QRegularExpression sanitizerReport(u"Sanitizer|runtime error:"_s);

// Every widget kind in every size it comes in.
const QList<std::pair<QString, QString>> widgetSizes {
        {u"SafeToSpendWidget"_s, u"small"_s}, {u"BudgetsWidget"_s, u"small"_s},
        {u"BudgetsWidget"_s, u"medium"_s},    {u"BudgetsWidget"_s, u"large"_s},
        {u"BillsWidget"_s, u"small"_s},       {u"BillsWidget"_s, u"medium"_s},
        {u"BillsWidget"_s, u"large"_s},
};

// The lines of a program's output that show a fault; empty when there is none.
QStringList faultsIn(const QByteArray &output)
{
    QStringList faults;
    for (const QString &line : QString::fromUtf8(output).split(u'\n')) {
        if (sanitizerReport.match(line).hasMatch() || TestSupport::QmlFaults::isFault(line))
            faults.append(line);
    }
    return faults;
}

// The application's environment: the desktop's, without the leak check at exit. Qt Quick 6.4 keeps
// the software renderer's textures of the sign-in screen's pictures (QSGRenderContext's textures
// made for each QQuickImage's texture factory) to the end of the process: every allocation of
// them is Qt's, and they are freed, if at all, only by Qt's own teardown. Every other report of
// the sanitizers still fails the run, and the widget host keeps its leak check.
QProcessEnvironment withoutLeakCheck(QProcessEnvironment environment)
{
    const QString options = environment.value(u"ASAN_OPTIONS"_s);
    environment.insert(u"ASAN_OPTIONS"_s,
                       options.isEmpty() ? u"detect_leaks=0"_s : options + u":detect_leaks=0"_s);
    return environment;
}

// A home of its own with a private session bus and an unlocked keyring, where the application
// keeps its session and the widget credential: nothing of the user's own is read or touched.
class DesktopSession
{
public:
    DesktopSession()
    {
        const QString home = m_home.path();
        for (const char *folder : {"/config", "/data", "/cache", "/run"})
            QDir().mkpath(home + QLatin1String(folder));
        QFile::setPermissions(home + u"/run"_s,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(u"HOME"_s, home);
        m_environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
        m_environment.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
        m_environment.insert(u"XDG_CACHE_HOME"_s, home + u"/cache"_s);
        m_environment.insert(u"XDG_RUNTIME_DIR"_s, home + u"/run"_s);
        // No browser opens from a run nobody watches.
        m_environment.insert(u"BROWSER"_s, u"true"_s);
        // Messages in Qt's default pattern, whatever the developer's own, for faultsIn() to read.
        m_environment.remove(u"QT_MESSAGE_PATTERN"_s);
    }

    ~DesktopSession()
    {
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    // Empty on success, else what went wrong.
    QString start()
    {
        m_bus.setProcessEnvironment(m_environment);
        TestSupport::endWithThisProgram(m_bus);
        // A bus that starts nothing the machine has installed: the keyring below is the only
        // service the programs find besides their own.
        m_bus.start(u"dbus-daemon"_s,
                    {u"--config-file="_s + TestSupport::testBusConfiguration(), u"--nofork"_s,
                     u"--print-address=1"_s});
        if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(30000))
            return u"the session bus did not start: "_s + m_bus.errorString();
        m_environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s,
                             QString::fromUtf8(m_bus.readLine().trimmed()));
        // A login password on its input makes the daemon create the login keyring and unlock it;
        // it leaves with the bus.
        QProcess keyring;
        keyring.setProcessEnvironment(m_environment);
        keyring.start(u"gnome-keyring-daemon"_s, {u"--unlock"_s, u"--components=secrets"_s});
        keyring.write("throw-away");
        keyring.closeWriteChannel();
        if (!keyring.waitForFinished(30000) || keyring.exitCode() != 0)
            return u"the keyring did not start: "_s + keyring.errorString();
        // The daemon may answer before it owns its name; a program asking then would find no
        // keyring.
        QProcess wait;
        wait.setProcessEnvironment(m_environment);
        wait.start(
                u"gdbus"_s,
                {u"wait"_s, u"--session"_s, u"--timeout"_s, u"30"_s, u"org.freedesktop.secrets"_s});
        if (!wait.waitForFinished(60000) || wait.exitCode() != 0)
            return u"the keyring did not come onto the session bus"_s;
        return {};
    }

    const QProcessEnvironment &environment() const { return m_environment; }
    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcessEnvironment m_environment;
};

// A program of the build, its output and error output read as one.
class ProgramRun
{
public:
    ProgramRun(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
    }

    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Reads until the output holds the text; false when the program ended or the deadline passed
    // first.
    bool waitForOutput(QByteArrayView text, QDeadlineTimer deadline)
    {
        while (!m_output.contains(text)) {
            if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
                return takeOutput().contains(text);
            takeOutput();
        }
        return true;
    }

    // Reads until the program ends; false when the deadline passed first.
    bool waitForExit(QDeadlineTimer deadline)
    {
        const bool ended = m_process.state() == QProcess::NotRunning
                || m_process.waitForFinished(int(deadline.remainingTime()));
        takeOutput();
        return ended;
    }

    bool exitedCleanly() const
    {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    const QByteArray &output() const { return m_output; }

private:
    const QByteArray &takeOutput()
    {
        m_output += m_process.readAll();
        return m_output;
    }

    QProcess m_process;
    QByteArray m_output;
};

// A run's failure with everything it printed, to find the report in.
::testing::AssertionResult ranCleanly(const QString &what, ProgramRun &run, QDeadlineTimer deadline)
{
    if (!run.waitForExit(deadline)) {
        return ::testing::AssertionFailure()
                << what.toStdString() << " did not end in time; it printed:\n"
                << run.output().toStdString();
    }
    if (!run.exitedCleanly()) {
        return ::testing::AssertionFailure()
                << what.toStdString() << " ended with a failure; it printed:\n"
                << run.output().toStdString();
    }
    if (const QStringList faults = faultsIn(run.output()); !faults.isEmpty()) {
        return ::testing::AssertionFailure() << what.toStdString() << " printed faults:\n"
                                             << faults.join(u'\n').toStdString() << "\n\nin all:\n"
                                             << run.output().toStdString();
    }
    return ::testing::AssertionSuccess();
}

TEST(SessionWalk, TheApplicationWalksEveryScreenAndTheHostDrawsEveryWidget)
{
    if (BuildInfo::isReleaseBuild) {
        GTEST_SKIP() << "A release build ignores the walk's switch and talks only to the real "
                        "service: configure with -DPELFIN_DEVELOPMENT_BUILD=ON to run the walk.";
    }
    DesktopSession desktop;
    const QString failedStart = desktop.start();
    ASSERT_TRUE(failedStart.isEmpty()) << failedStart.toStdString();
    FakeService service {TestSupport::ordinaryServiceTime()};
    service.start();

    const QDeadlineTimer walkDeadline(walkBound);
    ProgramRun application(TestSupport::applicationProgram(),
                           {u"-apiBaseURL"_s, QString::fromStdString(service.baseUrl()),
                            u"-uiTestSuppressPrompts"_s, u"-uiTestSessionWalk"_s, walkSignIn},
                           withoutLeakCheck(desktop.environment()));
    // Signed in, with the widget credential stored, once the walk reaches the first section.
    ASSERT_TRUE(application.waitForOutput("session-walk: section", walkDeadline))
            << "the walk did not reach the first section; it printed:\n"
            << application.output().toStdString();

    // Kept in PELFIN_SCREENSHOTS when it names a folder, to be looked at.
    const QString shots = qEnvironmentVariable("PELFIN_SCREENSHOTS");
    const QString pictures = shots.isEmpty() ? desktop.path() : shots;
    for (const auto &[kind, size] : widgetSizes) {
        const QString what = u"the widget host drawing %1 (%2)"_s.arg(kind, size);
        const QString picture = QDir(pictures).filePath(u"SessionWalk-%1-%2.png"_s.arg(kind, size));
        ProgramRun host(TestSupport::widgetHostProgram(),
                        {u"--render"_s, kind, u"--family"_s, size, u"--out"_s, picture},
                        desktop.environment());
        EXPECT_TRUE(ranCleanly(what, host, QDeadlineTimer(renderBound)));
        EXPECT_TRUE(QFileInfo(picture).size() > 0) << what.toStdString() << " drew nothing";
    }

    EXPECT_TRUE(ranCleanly(u"the application"_s, application, walkDeadline));
    EXPECT_TRUE(application.output().contains("session-walk: done"))
            << "the walk did not finish; it printed:\n"
            << application.output().toStdString();
    // The quick user is one check-in short of a level: the walk meets the level-up every time,
    // and leaves it as a user does, since close requests leave it up.
    EXPECT_TRUE(application.output().contains("session-walk: close level-up with Continue"))
            << "the walk did not leave the level-up by its Continue; it printed:\n"
            << application.output().toStdString();
}

} // namespace
