#include "App/DesktopIcon.h"

#include <QPixmap>

const QList<int> desktopIconSides {16, 24, 32, 48, 64, 128};

QIcon desktopIcon(const QImage &picture)
{
    QIcon icon;
    for (const int side : desktopIconSides)
        icon.addPixmap(QPixmap::fromImage(
                picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return icon;
}
