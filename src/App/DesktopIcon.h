// The application's icon as the desktop takes it, for its windows and its tray icon. The picture
// is scaled to the sizes panels, task switchers and trays show, and no larger: X11 takes all of a
// window's icons in one property, and Qt leaves out the lot when a 256-pixel one makes the
// property too long for a single request, so the window would have no icon at all.
#pragma once

#include <QIcon>
#include <QImage>

#include <array>

// The sides, in pixels, the icon is drawn at.
inline constexpr std::array desktopIconSides {16, 24, 32, 48, 64, 128};

QIcon desktopIcon(const QImage &picture);
