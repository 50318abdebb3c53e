// A dbus-daemon of the test's own: a bus with names, owners and senders, which a direct
// connection between two peers does not have. It knows no service but those the test puts on it
// (tests/TestSupport/test-bus.conf), whatever the machine has installed. Ends with the object.
#pragma once

#include "TestSupport/BuildPaths.h"
#include "TestSupport/RunTask.h"

#include <QProcess>
#include <QString>

#include <csignal>

#include <sys/prctl.h>

namespace TestSupport {

// What `process` starts is stopped when the test program ends, however it ends: a program that
// crashes leaves no daemon of its own running behind it.
inline void endWithThisProgram(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

class PrivateBus
{
public:
    PrivateBus()
    {
        endWithThisProgram(m_daemon);
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + testBusConfiguration(),
                        QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        runUntil([this] {
            return m_daemon.canReadLine() || m_daemon.state() == QProcess::NotRunning;
        });
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Empty when the daemon did not start.
    const QString &address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace TestSupport
