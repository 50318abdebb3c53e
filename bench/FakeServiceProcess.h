// The fake service (pelfin-fake-service) in a process of its own, on a free loopback port, for
// the benchmarks: what the application or the client does is then measured apart from what the
// fake does to answer it. Ended with the object.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

#include <unistd.h>

class FakeServiceProcess
{
public:
    // Starts `program` with `arguments` on top of its port and data; false when it did not come
    // to listen.
    bool start(const QString &program, const QString &dataDirectory,
               const QStringList &arguments = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program,
                        QStringList {QStringLiteral("--port"), QStringLiteral("0"),
                                     QStringLiteral("--data"), dataDirectory}
                                + arguments);
        // It names its address on its one line once it listens.
        static const QRegularExpression address(QStringLiteral("listens on (http://\\S+/)"));
        while (m_process.waitForReadyRead(30000)) {
            if (!m_process.canReadLine())
                continue;
            const auto match = address.match(QString::fromUtf8(m_process.readLine()));
            if (!match.hasMatch())
                return false;
            m_baseURL = match.captured(1);
            return true;
        }
        return false;
    }

    ~FakeServiceProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    // "http://127.0.0.1:<port>/"
    QString baseURL() const { return m_baseURL; }

    // The processor time all its threads have used so far, to the kernel's tick (10 ms): the
    // benchmarks divide a long run's worth by its passes.
    std::optional<std::chrono::microseconds> cpuTime() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return std::nullopt;
        // utime and stime are fields 14 and 15; the fields after the command name, which ends
        // at the line's last ')', begin with field 3.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return std::nullopt;
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
        return std::chrono::microseconds(ticks * 1'000'000 / ticksPerSecond);
    }

private:
    QProcess m_process;
    QString m_baseURL;
};
