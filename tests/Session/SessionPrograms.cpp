#include "SessionPrograms.h"

#include "TestSupport/BuildPaths.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/QmlFaults.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace SessionPrograms {

namespace {

// What a sanitizer prints when it finds something. The programs print Qt's messages in its
// default pattern, which QmlFaults reads.
const QRegularExpression sanitizerReport(u"Sanitizer|runtime error:"_s);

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

} // namespace

QProcessEnvironment withoutLeakCheck(QProcessEnvironment environment)
{
    const QString options = environment.value(u"ASAN_OPTIONS"_s);
    environment.insert(u"ASAN_OPTIONS"_s,
                       options.isEmpty() ? u"detect_leaks=0"_s : options + u":detect_leaks=0"_s);
    return environment;
}

DesktopSession::DesktopSession()
{
    const QString home = m_home.path();
    for (const char *folder : {"/config", "/data", "/cache", "/run"})
        QDir().mkpath(home + QLatin1String(folder));
    QFile::setPermissions(home + u"/run"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

DesktopSession::~DesktopSession()
{
    m_bus.terminate();
    m_bus.waitForFinished();
}

QString DesktopSession::start()
{
    m_bus.setProcessEnvironment(m_environment);
    TestSupport::endWithThisProgram(m_bus);
    // A bus that starts nothing the machine has installed: the keyring below is the only service
    // the programs find besides their own.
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
    // The daemon may answer before it owns its name; a program asking then would find no keyring.
    QProcess wait;
    wait.setProcessEnvironment(m_environment);
    wait.start(u"gdbus"_s,
               {u"wait"_s, u"--session"_s, u"--timeout"_s, u"30"_s, u"org.freedesktop.secrets"_s});
    if (!wait.waitForFinished(60000) || wait.exitCode() != 0)
        return u"the keyring did not come onto the session bus"_s;
    return {};
}

ProgramRun::ProgramRun(const QString &program, const QStringList &arguments,
                       const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, arguments);
}

ProgramRun::~ProgramRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ProgramRun::waitForOutput(QByteArrayView text, QDeadlineTimer deadline)
{
    while (!m_output.contains(text)) {
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            return takeOutput().contains(text);
        takeOutput();
    }
    return true;
}

bool ProgramRun::waitForExit(QDeadlineTimer deadline)
{
    const bool ended = m_process.state() == QProcess::NotRunning
            || m_process.waitForFinished(int(deadline.remainingTime()));
    takeOutput();
    return ended;
}

bool ProgramRun::exitedCleanly() const
{
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

const QByteArray &ProgramRun::takeOutput()
{
    m_output += m_process.readAll();
    return m_output;
}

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

} // namespace SessionPrograms
