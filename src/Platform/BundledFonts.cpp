#include "Platform/BundledFonts.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

QStringList registerBundledFonts(const QString &root)
{
    QStringList registered;
    // Name filters ignore case; only the exact lower-case extension counts.
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).suffix() != u"ttf"_s)
            continue;
        if (QFontDatabase::addApplicationFont(path) != -1)
            registered.append(path);
    }
    return registered;
}
