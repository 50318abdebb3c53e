// Where crash and error reports wait until the collector has them: a private directory (0700) of
// private files (0600), one report a file, bounded in count and in bytes. The oldest reports are
// dropped first to make room. Every member may be called from any thread.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

class CrashReportQueue
{
public:
    struct Limits
    {
        qsizetype reports = 30;
        qint64 bytes = 1024 * 1024;
    };

    // "CrashReports" beside the preferences' directory (UserDefaults::storageRoot()); empty when
    // that has none.
    static QString defaultDirectory();

    explicit CrashReportQueue(QString directory);
    CrashReportQueue(QString directory, Limits limits);

    // Creates the directory when missing, makes it private, and removes what a write cut short
    // left behind. False when the directory cannot be made private.
    bool prepare();

    QString directory() const { return m_directory; }
    // Where a crash of this process is recorded, for the next start to read.
    QString crashRecordPath() const;

    // Keeps a report, then drops the oldest ones beyond the limits. False when it could not be
    // written or is larger than the byte limit on its own; nothing kept before is lost then.
    bool add(const QByteArray &report);
    // The names of the reports kept, oldest first.
    QStringList pending() const;
    std::optional<QByteArray> read(const QString &name) const;
    // Nothing happens when the report is no longer there.
    void remove(const QString &name);

private:
    void dropOldestBeyondLimits();

    const QString m_directory;
    const Limits m_limits;
    mutable QMutex m_mutex;
    quint64 m_sequence = 0;
};
