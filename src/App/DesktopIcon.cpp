/*
 * Turns one picture into an icon holding a scaled copy for each listed side.
 */
#include "App/DesktopIcon.h"

#include <QPixmap>

QIcon desktopIcon(const QImage &picture)
{
    QIcon icon;
    // The ratio is kept: 200 by 100 becomes 64 by 32 at side 64.
    for (const int side : desktopIconSides)
        icon.addPixmap(QPixmap::fromImage(
                picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return icon;
}
