#include "Platform/BundledFonts.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QResource>

using namespace Qt::StringLiterals;

namespace {

int registerFont(const QString &path)
{
    // A font stored uncompressed in the resources is read where it lies, in the program's own
    // pages, instead of being copied onto the heap for as long as the process runs.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

QStringList registerBundledFonts(const QString &root)
{
    QStringList registered;
    // Name filters ignore case; only the exact lower-case extension counts.
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).suffix() != u"ttf"_s)
            continue;
        if (registerFont(path) != -1)
            registered.append(path);
    }
    return registered;
}
