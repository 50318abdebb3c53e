#include "App/DesktopIcon.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// The core X11 limit on one request (without the big-requests extension), in bytes, less the
// property request's own header.
constexpr qint64 x11RequestBytes = 262140 - 24;

TEST(DesktopIconTest, HoldsEachShownSideAndFitsOneX11Request)
{
    QImage picture(256, 256, QImage::Format_ARGB32);
    picture.fill(QColor(0x30, 0xC0, 0x80));

    const QIcon icon = desktopIcon(picture);

    QList<int> sides;
    // _NET_WM_ICON carries each size as its width, its height and its pixels, one CARDINAL each.
    qint64 cardinals = 0;
    for (const QSize size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sides.append(size.width());
        cardinals += 2 + qint64(size.width()) * size.height();
    }
    EXPECT_EQ(sides, QList<int>(desktopIconSides.begin(), desktopIconSides.end()));
    EXPECT_LE(cardinals * 4, x11RequestBytes) << "the window would get no icon at all";
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).toImage().pixelColor(24, 24), QColor(0x30, 0xC0, 0x80));
}

} // namespace
