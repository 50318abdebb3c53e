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
    return QFile::setPermissions(path, privateDirectory);
}

bool createOwnedPrivateDirectory(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat status
    {
    };
    if (::lstat(native.constData(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 0777) == S_IRWXU || ::chmod(native.constData(), S_IRWXU) == 0;
}

bool createPrivateFile(const QString &path)
{
    QFile file(path);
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
    if (aside.write(contents) != contents.size() || !aside.flush())
        return aside.errorString();
    // On disk before it takes the name, so that a crash leaves the old file or the new one.
    if (::fsync(aside.handle()) != 0
        || ::rename(QFile::encodeName(aside.fileName()).constData(), native.constData()) != 0)
        return QString::fromStdString(std::generic_category().message(errno));
    aside.setAutoRemove(false);
    return std::nullopt;
}

std::optional<QString> syncDirectory(const QString &path)
{
    const int directory
            = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return QString::fromStdString(std::generic_category().message(errno));
    const bool synced = ::fsync(directory) == 0;
    const int error = errno;
    ::close(directory);
    if (!synced)
        return QString::fromStdString(std::generic_category().message(error));
    return std::nullopt;
}

} // namespace PrivateFiles
