// The fonts the application ships in its resources, made available to this process only.
#pragma once

#include <QString>
#include <QStringList>

// Registers every file under `root` (a resource folder such as ":/fonts", subfolders included)
// whose extension is exactly "ttf", in the order the folders list them. Files that are not
// loadable fonts are skipped. Gives the paths of the fonts that were registered.
QStringList registerBundledFonts(const QString &root);
