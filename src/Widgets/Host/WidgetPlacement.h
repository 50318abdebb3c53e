// Where a new widget goes on the desktop: the first spot, reading the desktop row by row from its
// top left, where the widget and a gap around it overlap no widget already placed.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace WidgetPlacement {

// Between the desktop's edge and a widget, and between two widgets.
inline constexpr int gap = 16;
// Above each widget its window keeps a strip for the hover buttons, which must not fall on the
// widget above.
inline constexpr int hoverStrip = 30;

// The top-left corner of the face of a widget of `size` in `area` (the desktop's free part, in
// screen coordinates) beside the faces in `taken`. When no spot is free, the area's top left plus
// a step per widget already there, so that each new one shows at least its top-left corner.
QPoint freeSpot(QSize size, const QList<QRect> &taken, const QRect &area);

} // namespace WidgetPlacement
