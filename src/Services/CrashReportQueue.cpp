/*
 * Keeps each report as a file whose name gives its place in the queue, so the order survives a
 * restart without an index. prepare() comes first, since add() does not create the directory.
 * add() writes a report under a partial name, renames it and then trims the queue; readers list
 * names with pending() and use them for read() and remove(). The mutex orders the threads that
 * share one object, not other processes, so a listed report may be gone when it is read.
 */
#include "Services/CrashReportQueue.h"

#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"
#include "Platform/UserDefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

constexpr auto reportSuffix = ".json"_L1;
// Appended after ".json", so a partial file does not match the "*.json" pattern by which reports
// are listed and counted.
constexpr auto partialSuffix = ".partial"_L1;
// This name matches neither pattern, so clearing partial files and trimming the queue both leave
// the crash record alone.
constexpr auto crashRecordName = "crash.record"_L1;
constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;

// Names sort in the order the reports were kept: the time, then a sequence for reports of the
// same millisecond, then a random part so that two processes never choose the same name.
QString newReportName(quint64 sequence)
{
    // The zero padding makes the order of the text that of the numbers: unpadded, "10" would sort
    // before "9".
    return QString::number(QDateTime::currentMSecsSinceEpoch()).rightJustified(15, u'0') + u'-'
            + QString::number(sequence).rightJustified(10, u'0') + u'-'
            + QUuid::createUuid().toString(QUuid::Id128).left(8) + reportSuffix;
}

// NewOnly refuses a file that already exists, and passing the permissions to open() makes the file
// private from its creation.
bool writePrivateFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile))
        return false;
    // write() may only fill a buffer, so an error such as a full disk can first show in flush().
    const bool written = file.write(contents) == contents.size() && file.flush();
    file.close();
    if (!written)
        file.remove();
    return written;
}

} // namespace

QString CrashReportQueue::defaultDirectory()
{
    const QString preferences = UserDefaults::storageRoot();
    return preferences.isEmpty() ? QString()
                                 : QFileInfo(preferences).dir().filePath(u"CrashReports"_s);
}

CrashReportQueue::CrashReportQueue(QString directory)
    : CrashReportQueue(std::move(directory), Limits {})
{ }

CrashReportQueue::CrashReportQueue(QString directory, Limits limits)
    : m_directory(std::move(directory))
    , m_limits(limits)
{ }

bool CrashReportQueue::prepare()
{
    const QMutexLocker lock(&m_mutex);
    if (m_directory.isEmpty() || !PrivateFiles::createOwnedPrivateDirectory(m_directory)) {
        qCWarning(lcPlatform) << "Cannot keep crash reports in" << m_directory;
        return false;
    }
    QDir directory(m_directory);
    for (const QString &partial : directory.entryList({u"*"_s + partialSuffix}, QDir::Files))
        directory.remove(partial);
    return true;
}

QString CrashReportQueue::crashRecordPath() const
{
    return QDir(m_directory).filePath(crashRecordName);
}

bool CrashReportQueue::add(const QByteArray &report)
{
    // Checked before anything is written: trimming would otherwise drop every older report and
    // then this one too, without ever getting within the limit.
    if (report.size() > m_limits.bytes) {
        qCWarning(lcPlatform) << "A crash report of" << report.size()
                              << "bytes is larger than the queue holds; it is dropped";
        return false;
    }
    const QMutexLocker lock(&m_mutex);
    const QDir directory(m_directory);
    const QString name = newReportName(m_sequence++);
    // Written aside first, so that a reader never meets half a report.
    const QString partial = directory.filePath(name + partialSuffix);
    if (!writePrivateFile(partial, report) || !QFile::rename(partial, directory.filePath(name))) {
        QFile::remove(partial);
        qCWarning(lcPlatform) << "Cannot keep a crash report in" << m_directory;
        return false;
    }
    dropOldestBeyondLimits();
    return true;
}

QStringList CrashReportQueue::pending() const
{
    const QMutexLocker lock(&m_mutex);
    return QDir(m_directory).entryList({u"*"_s + reportSuffix}, QDir::Files, QDir::Name);
}

// Takes no lock: a file gets its final name only when complete, and one removed meanwhile gives
// nothing.
std::optional<QByteArray> CrashReportQueue::read(const QString &name) const
{
    QFile file(QDir(m_directory).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void CrashReportQueue::remove(const QString &name)
{
    const QMutexLocker lock(&m_mutex);
    QFile::remove(QDir(m_directory).filePath(name));
}

// The caller holds m_mutex, which is not recursive, so this must not lock it again. With the
// default limits, reports of 500000, 400000 and 300000 bytes make 1200000, above 1048576; dropping
// the oldest leaves 700000 and the loop stops.
void CrashReportQueue::dropOldestBeyondLimits()
{
    const QFileInfoList reports
            = QDir(m_directory).entryInfoList({u"*"_s + reportSuffix}, QDir::Files, QDir::Name);
    qsizetype count = reports.size();
    qint64 bytes = 0;
    for (const QFileInfo &report : reports)
        bytes += report.size();
    for (const QFileInfo &oldest : reports) {
        if (count <= m_limits.reports && bytes <= m_limits.bytes)
            break;
        QFile::remove(oldest.filePath());
        --count;
        bytes -= oldest.size();
    }
}
