/*
 * Makes, writes, reads and syncs files and directories meant for their owner alone, through Qt
 * where that is enough and through POSIX calls where links, ownership or durability matter.
 * Writing goes to a temporary file that is renamed into place, reading checks the opened
 * descriptor rather than the path, and copying is such a read followed by such a write. The
 * functions share no state, and each hands its failure back as a value: false, a reason or an
 * outcome.
 */
#include "Platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace PrivateFiles {

namespace {

constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions privateDirectory = privateFile | QFile::ExeOwner;

// The reason of a system call's failure, that of the call that just failed unless given.
QString systemError(int error = errno)
{
    return QString::fromStdString(std::generic_category().message(error));
}

} // namespace

bool createPrivateDirectory(const QString &path)
{
    if (!QFileInfo(path).isDir()) {
        const QDir parent = QFileInfo(path).dir();
        const bool created = parent.mkpath(u"."_s) && parent.mkdir(path, privateDirectory);
        // Another process may have made it meanwhile.
        if (!created && !QFileInfo(path).isDir())
            return false;
    }
    // Also for a directory that was there already, perhaps with wider permissions. A link to a
    // directory counts as one here, unlike in createOwnedPrivateDirectory().
    return QFile::setPermissions(path, privateDirectory);
}

bool createOwnedPrivateDirectory(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is no failure yet: the checks below decide whether what stands there will do.
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat status
    {
    };
    // lstat() describes a link itself, so a link to a directory fails S_ISDIR.
    if (::lstat(native.constData(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 0777) == S_IRWXU || ::chmod(native.constData(), S_IRWXU) == 0;
}

bool createPrivateFile(const QString &path)
{
    QFile file(path);
    // NewOnly fails on an existing file without emptying it, so its contents stay and only its
    // permissions are set below.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile))
        return true;
    return file.exists() && file.setPermissions(privateFile);
}

std::optional<QString> replacePrivateFile(const QString &path, const QByteArray &contents)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::lstat(native.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return u"something other than a file stands at its name"_s;
    // Made with O_CREAT | O_EXCL, which never follows a link, and readable by the owner only.
    QTemporaryFile aside(path + u".XXXXXX"_s);
    if (!aside.open())
        return aside.errorString();
    // write() may leave bytes in QFile's buffer, and fsync() would miss them without the flush().
    // On each early return the destructor removes the temporary file.
    if (aside.write(contents) != contents.size() || !aside.flush())
        return aside.errorString();
    // On disk before it takes the name, so that a crash leaves the old file or the new one.
    if (::fsync(aside.handle()) != 0
        || ::rename(QFile::encodeName(aside.fileName()).constData(), native.constData()) != 0)
        return systemError();
    // The temporary name is gone after the rename, so the destructor must not try to remove it.
    // The directory entry is not synced here; syncDirectory() does that.
    aside.setAutoRemove(false);
    return std::nullopt;
}

std::optional<CopyFailure> copyPrivateFile(const QString &source, const QString &target,
                                           qint64 limit)
{
    using Step = CopyFailure::Step;
    // The contents pass through memory whole, so `limit` bounds that too. A source of this user's
    // that others could reach becomes 0600 on the way.
    ReadFile read = readPrivateFile(source, limit);
    switch (read.outcome) {
    case ReadFile::Outcome::read:
        break;
    case ReadFile::Outcome::absent:
        return CopyFailure {Step::reading, u"nothing stands at its name"_s};
    case ReadFile::Outcome::notAFile:
        return CopyFailure {Step::reading, u"something other than a file stands at its name"_s};
    case ReadFile::Outcome::tooLarge:
        return CopyFailure {Step::reading,
                            u"larger than "_s + QString::number(limit) + u" bytes"_s};
    case ReadFile::Outcome::failed:
        return CopyFailure {Step::reading, std::move(read.reason)};
    }
    if (std::optional<QString> failure = replacePrivateFile(target, read.contents))
        return CopyFailure {Step::writing, std::move(*failure)};
    return std::nullopt;
}

std::optional<QString> syncDirectory(const QString &path)
{
    const int directory
            = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return systemError();
    const bool synced = ::fsync(directory) == 0;
    // Kept before close(), which may set errno anew.
    const int error = errno;
    ::close(directory);
    if (!synced)
        return systemError(error);
    return std::nullopt;
}

ReadFile readPrivateFile(const QString &path, qint64 limit)
{
    using Outcome = ReadFile::Outcome;
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return {Outcome::absent, {}, {}};
        // O_NOFOLLOW meets a link at the path as ELOOP.
        if (errno == ELOOP)
            return {Outcome::notAFile, {}, {}};
        return {Outcome::failed, {}, systemError()};
    }
    QFile file;
    // Once this succeeds, the QFile closes the descriptor on every return; if it fails, closing is
    // left to this function.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(descriptor);
        return {Outcome::failed, {}, file.errorString()};
    }
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0)
        return {Outcome::failed, {}, systemError()};
    if (!S_ISREG(status.st_mode))
        return {Outcome::notAFile, {}, {}};
    // A mode of 0644 has bits for group and others, so it becomes 0600; 0400 has none and is left.
    // The result is not looked at, as the read goes on either way.
    if (status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(descriptor, S_IRUSR | S_IWUSR);
    if (status.st_size > limit)
        return {Outcome::tooLarge, {}, {}};
    // One byte past the limit tells a file that grew since it was measured.
    QByteArray contents = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return {Outcome::failed, {}, file.errorString()};
    // With a limit of 100, a file measured at 90 that has grown to 150 gives 101 bytes here and is
    // refused.
    if (contents.size() > limit)
        return {Outcome::tooLarge, {}, {}};
    return {Outcome::read, std::move(contents), {}};
}

} // namespace PrivateFiles
