/*
 * Writes a day's export as a private file and deletes the export folder at sign-out. write() and
 * clearForSignOut() each take one copy of the path from folder(), so a setFolder() meanwhile
 * cannot split a single call between two folders. Writing reports trouble by throwing WriteError,
 * while clearing only logs and reports it. The path is the only state, shared by the process
 * behind a mutex.
 */
#include "Services/TransactionExportFiles.h"

#include "Platform/ErrorReporter.h"
#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"
#include "Shared/AppLanguage.h"
#include "Shared/SharedIdentifiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

struct FolderSetting
{
    std::mutex mutex;
    QString path;
};

FolderSetting &folderSetting()
{
    static FolderSetting setting;
    return setting;
}

QString defaultFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime + u'/' + SharedIdentifiers::bundleIdentifier() + u"/TransactionExports"_s;
}

// Something that is not a directory owned by this user (a link among them) is refused rather
// than used.
void ensurePrivateDirectory(const QString &path)
{
    if (!PrivateFiles::createOwnedPrivateDirectory(path))
        throw TransactionExportFiles::WriteError(path
                                                 + u": not a private directory of this user"_s);
}

void reportClearFailure(const QString &reason)
{
    // The path goes to the log only; the report carries a fixed sentence and a tag.
    qCWarning(lcCache) << "The exported transaction files could not be removed:" << reason;
    captureReporterMessage(u"The exported transaction files could not be removed"_s,
                           {{u"subsystem"_s, u"sign_out_exports"_s}});
}

} // namespace

// m_what is built from m_reason, which works because m_reason is declared first; it keeps the
// bytes alive for the pointer that what() returns.
TransactionExportFiles::WriteError::WriteError(QString reason)
    : m_reason(std::move(reason))
    , m_what(m_reason.toUtf8())
{ }

QString TransactionExportFiles::WriteError::description()
{
    return AppLanguage::localized(
            "The export could not be saved. Check the free disk space and try again.");
}

const char *TransactionExportFiles::WriteError::what() const noexcept
{
    return m_what.constData();
}

QString TransactionExportFiles::folder()
{
    FolderSetting &setting = folderSetting();
    const std::scoped_lock lock(setting.mutex);
    // An empty path means not yet chosen, which is how setFolder() with an empty path brings the
    // default back at the next call.
    if (setting.path.isEmpty())
        setting.path = defaultFolder();
    return setting.path;
}

void TransactionExportFiles::setFolder(const QString &path)
{
    FolderSetting &setting = folderSetting();
    const std::scoped_lock lock(setting.mutex);
    setting.path = path;
}

QString TransactionExportFiles::fileName(const QDate &day)
{
    // Pads but never cuts: 3 becomes "03" and 12 stays "12".
    const auto twoDigits = [](int value) {
        return QString::number(value).rightJustified(2, u'0');
    };
    return u"orvanta-transactions-"_s + QString::number(day.year()).rightJustified(4, u'0') + u'-'
            + twoDigits(day.month()) + u'-' + twoDigits(day.day()) + u".csv"_s;
}

QUrl TransactionExportFiles::write(const QByteArray &bytes, const QDate &day)
{
    const QString exports = folder();
    // The application's folder of the runtime directory, then the exports inside it.
    ensurePrivateDirectory(QFileInfo(exports).absolutePath());
    // Checked after its parent, so both levels are known to be the user's own directories before a
    // file is placed there.
    ensurePrivateDirectory(exports);

    const QString path = exports + u'/' + fileName(day);
    if (const std::optional<QString> failure = PrivateFiles::replacePrivateFile(path, bytes))
        throw WriteError(path + u": "_s + *failure);
    return QUrl::fromLocalFile(path);
}

void TransactionExportFiles::clearForSignOut()
{
    const QString exports = folder();
    const QFileInfo info(exports);
    // exists() follows links and is false for one whose target is gone, so the link test is needed
    // to remove that link as well.
    if (!info.exists() && !info.isSymLink())
        return;
    // A link in the folder's place is removed itself; what it points at is not ours.
    const bool removed = info.isSymLink() || !info.isDir() ? QFile::remove(exports)
                                                           : QDir(exports).removeRecursively();
    if (!removed)
        reportClearFailure(exports);
}
