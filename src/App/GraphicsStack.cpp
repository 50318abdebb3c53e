/*
 * Condenses the graphics set-up of a process into one SHA-256 digest. ofThisProcess() only gathers
 * names, set variables and paths; identity() does the disk reading, so the digest reflects the
 * files and GPUs as they are when it is called. Everything is appended to one text in a fixed
 * order, and a changed byte in it, layout included, gives another identity.
 */
#include "App/GraphicsStack.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The variables Mesa, glvnd and Qt read to choose or load a GL driver, and the display's.
constexpr const char *steeringVariables[] = {
        "DISPLAY",
        "WAYLAND_DISPLAY",
        "LD_LIBRARY_PATH",
        "LIBGL_ALWAYS_SOFTWARE",
        "LIBGL_ALWAYS_INDIRECT",
        "LIBGL_DRIVERS_PATH",
        "GALLIUM_DRIVER",
        "MESA_LOADER_DRIVER_OVERRIDE",
        "__GLX_VENDOR_LIBRARY_NAME",
        "__EGL_VENDOR_LIBRARY_FILENAMES",
        "__EGL_VENDOR_LIBRARY_DIRS",
        "QT_XCB_GL_INTEGRATION",
        "QT_OPENGL",
};

// glvnd's dispatch libraries and the vendor libraries they load: Mesa's and NVIDIA's.
constexpr const char *glLibraries[] = {
        "libGL.so.1",       "libGLX.so.0",      "libEGL.so.1",        "libGLdispatch.so.0",
        "libGLX_mesa.so.0", "libEGL_mesa.so.0", "libGLX_nvidia.so.0", "libEGL_nvidia.so.0",
        "libgbm.so.1",      "libglapi.so.0",
};

// Appends one line for the path, then, for a folder, one for each file directly in it. The listing
// leaves subfolders out, so the recursion ends one level down.
void describeFile(QByteArray &description, const QString &path)
{
    struct stat status
    {
    };
    description += QFile::encodeName(path);
    // stat follows symbolic links, so a link such as libGL.so.1 is described by the size, time and
    // inode of the library it leads to.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        description += " missing\n";
        return;
    }
    description += ' ' + QByteArray::number(qint64(status.st_size)) + ' '
            + QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.'
            + QByteArray::number(qint64(status.st_mtim.tv_nsec)) + ' '
            + QByteArray::number(quint64(status.st_ino)) + '\n';
    if (S_ISDIR(status.st_mode)) {
        // By name, so that the order the file system lists them in does not matter.
        const QStringList entries
                = QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries)
            describeFile(description, path + u'/' + entry);
    }
}

// Reads at most 64 bytes and trims the newline, so "0x8086\n" becomes "0x8086". A file that cannot
// be opened yields "none", which keeps the fields of a card's line in place.
QByteArray firstLineOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "none";
    return file.readLine(64).trimmed();
}

void describeGpus(QByteArray &description, const QString &gpuFolder)
{
    const QStringList cards = QDir(gpuFolder).entryList(
            {u"card*"_s}, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &card : cards) {
        // "card0-HDMI-A-1" and the like are the card's outputs.
        if (card.contains(u'-'))
            continue;
        const QString device = gpuFolder + u'/' + card + u"/device"_s;
        // The driver entry is a symbolic link whose target's last component is the driver's name:
        // a target ending in "/drivers/i915" gives "i915". Without the link the name is empty.
        description += card.toUtf8() + ' ' + firstLineOf(device + u"/vendor"_s) + ' '
                + firstLineOf(device + u"/device"_s) + ' '
                + QFileInfo(QFileInfo(device + u"/driver"_s).symLinkTarget()).fileName().toUtf8()
                + '\n';
    }
}

} // namespace

GraphicsStack GraphicsStack::ofThisProcess()
{
    GraphicsStack stack;
    stack.qtVersion = QString::fromLatin1(qVersion());
    stack.platformName = QGuiApplication::platformName();
    for (const char *name : steeringVariables) {
        // A variable set to nothing is recorded as "NAME=", which differs from one that is unset
        // and left out.
        if (qEnvironmentVariableIsSet(name))
            stack.environment.append(QString::fromLatin1(name) + u'=' + qEnvironmentVariable(name));
    }
    // Debian keeps the GL libraries beside Qt's.
    const QString libraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
    // Paths are added without checking that they exist, since describeFile records an absent one
    // as missing.
    for (const char *library : glLibraries)
        stack.files.append(libraries + u'/' + QLatin1String(library));
    stack.files.append(libraries + u"/dri"_s);
    stack.files.append(u"/usr/share/glvnd/egl_vendor.d"_s);
    stack.files.append(u"/etc/glvnd/egl_vendor.d"_s);
    stack.gpuFolder = u"/sys/class/drm"_s;
    return stack;
}

QByteArray GraphicsStack::identity() const
{
    QByteArray description = "Qt " + qtVersion.toUtf8() + '\n' + platformName.toUtf8() + '\n';
    for (const QString &variable : environment)
        description += variable.toUtf8() + '\n';
    for (const QString &file : files)
        describeFile(description, file);
    describeGpus(description, gpuFolder);
    return QCryptographicHash::hash(description, QCryptographicHash::Sha256).toHex();
}
