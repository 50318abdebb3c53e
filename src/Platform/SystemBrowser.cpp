/*
 * Hands web pages, mail messages and local files to the desktop, each only after its URL passes
 * the check for its kind. For mail and files it first reads the desktop's association lists and
 * asks QDesktopServices only if they name an application, so false can also mean that none is
 * registered. The directories searched are set at construction.
 */
#include "Platform/SystemBrowser.h"

#include "Platform/Logging.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Far above the associations of any desktop: a file past it, or one that is no file (a pipe, a
// device), names no application.
constexpr qint64 maximumAssociationBytes = 1024 * 1024;

// Whether the desktop-entry style file at `path` names at least one application for one of
// `keys` in one of `sections`.
bool namesHandler(const QString &path, const QStringList &sections, const QStringList &keys)
{
    QFile file(path);
    // The kind of file is tested before opening, since opening a pipe could block until something
    // writes to it.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // The extra byte tells a file of exactly 1048576 bytes, which is accepted, from a longer one.
    const QByteArray contents = file.read(maximumAssociationBytes + 1);
    if (contents.size() > maximumAssociationBytes) {
        qCWarning(lcPlatform).noquote()
                << "The desktop's associations in" << path << "are too long to read";
        return false;
    }
    QString section;
    for (const QByteArray &bytes : contents.split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines with no '=' or nothing before it, and keys outside the wanted sections;
        // before the first header the section is empty and matches none of them.
        if (equals <= 0 || !sections.contains(section))
            continue;
        // A key with an empty list does not count: "text/plain=;" names nothing,
        // "text/plain=editor.desktop;" does.
        if (keys.contains(QStringView(line).left(equals).trimmed())
            && !line.mid(equals + 1).split(u';', Qt::SkipEmptyParts).isEmpty())
            return true;
    }
    return false;
}

// The file's type under every name the associations may use for it: its own and its aliases,
// then those of each type it belongs to.
QStringList typesOf(const QString &path)
{
    const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(path);
    QStringList types;
    // An application registered for a general type can open a more specific one, as a text editor
    // for text/plain opens C source, so the ancestors count too.
    for (const QString &name : QStringList {type.name()} + type.allAncestors()) {
        types.append(name);
        types.append(database.mimeTypeForName(name).aliases());
    }
    return types;
}

} // namespace

SystemBrowser::SystemBrowser()
    : SystemBrowser(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
                    QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
{ }

SystemBrowser::SystemBrowser(QStringList configDirectories, QStringList dataDirectories)
    : m_configDirectories(std::move(configDirectories))
    , m_dataDirectories(std::move(dataDirectories))
{ }

bool SystemBrowser::openInBrowser(const QUrl &page)
{
    if (!page.isValid() || page.scheme() != u"https"_s || page.host().isEmpty()) {
        qCWarning(lcPlatform).noquote() << "Not opening" << Logging::schemeAndHost(page)
                                        << "in the browser: only https pages open there";
        return false;
    }
    return QDesktopServices::openUrl(page);
}

bool SystemBrowser::openInMailApplication(const QUrl &message)
{
    if (!message.isValid() || message.scheme() != u"mailto"_s) {
        qCWarning(lcPlatform).noquote() << "Not opening" << Logging::schemeAndHost(message)
                                        << "in the mail application: only mailto: goes there";
        return false;
    }
    return hasApplicationFor({u"x-scheme-handler/mailto"_s}) && QDesktopServices::openUrl(message);
}

bool SystemBrowser::openFile(const QUrl &file)
{
    if (!file.isLocalFile()) {
        qCWarning(lcPlatform).noquote() << "Not opening" << Logging::schemeAndHost(file)
                                        << "as a file: only local files open there";
        return false;
    }
    const QString path = file.toLocalFile();
    // A folder is a local URL too, and isFile() keeps it out. It also runs first, so the type is
    // worked out only for a file that exists.
    return QFileInfo(path).isFile() && hasApplicationFor(typesOf(path))
            && QDesktopServices::openUrl(file);
}

bool SystemBrowser::hasApplicationFor(const QStringList &types) const
{
    const QStringList associations {u"Default Applications"_s, u"Added Associations"_s};
    for (const QString &directory : m_configDirectories) {
        if (namesHandler(directory + u"/mimeapps.list"_s, associations, types))
            return true;
    }
    for (const QString &directory : m_dataDirectories) {
        const QString applications = directory + u"/applications/"_s;
        // The cache lists what installed applications declare they can open, so a type counts even
        // if nobody chose a default for it. One match anywhere is enough, so the order of the
        // directories does not affect the answer.
        if (namesHandler(applications + u"mimeapps.list"_s, associations, types)
            || namesHandler(applications + u"mimeinfo.cache"_s, {u"MIME Cache"_s}, types))
            return true;
    }
    return false;
}
