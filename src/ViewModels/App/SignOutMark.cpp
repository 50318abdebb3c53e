/*
 * Uses the presence of one empty file as the whole record of an unfinished sign-out. Setting and
 * clearing change the file first and sync its directory second.
 */
#include "ViewModels/App/SignOutMark.h"

#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

SignOutMark::SignOutMark(QString directory)
    : m_directory(std::move(directory))
{ }

SignOutMark SignOutMark::standard()
{
    return SignOutMark(UserDefaults::storageRoot());
}

bool SignOutMark::isSet() const
{
    // An empty directory is ruled out first, since QDir takes it as the current directory and the
    // check would look there.
    return !m_directory.isEmpty() && QFileInfo::exists(path());
}

bool SignOutMark::set()
{
    std::optional<QString> failure;
    if (m_directory.isEmpty() || !PrivateFiles::createPrivateDirectory(m_directory))
        failure = u"there is no folder for it"_s;
    // Each step runs only while nothing has failed, so the log names the first cause.
    if (!failure)
        failure = PrivateFiles::replacePrivateFile(path(), {});
    if (!failure)
        failure = PrivateFiles::syncDirectory(m_directory);
    if (failure)
        qCWarning(lcAuth).noquote()
                << "Could not note on disk that a sign-out has begun:" << *failure;
    return !failure;
}

bool SignOutMark::clear()
{
    if (!isSet())
        return true;
    QFile file(path());
    // Without the sync a power loss could bring the removed file back.
    const std::optional<QString> failure = file.remove() ? PrivateFiles::syncDirectory(m_directory)
                                                         : std::optional(file.errorString());
    if (failure)
        qCWarning(lcAuth).noquote()
                << "Could not note on disk that a sign-out has finished:" << *failure;
    return !failure;
}

QString SignOutMark::path() const
{
    return QDir(m_directory).filePath(u"sign-out-pending"_s);
}
