// Scrolls what the keyboard focuses into view. A control that Tab, Backtab or a shortcut focuses
// inside a scrolling view (a screen's Flickable, a row of chips, a list) is brought inside that
// view's edges with room for its focus ring, and so on out through every scrolling view around
// it; a view already showing the control does not move. A click focuses what is already in view,
// so it scrolls nothing. One per application, for every window of it.
#pragma once

#include <QObject>

class QQuickItem;

class KeyboardFocusScroll : public QObject
{
    Q_OBJECT

public:
    // Room left between the control and the view's edge: the focus ring reaches 4 beyond the
    // control, and a little more shows that the control is not cut.
    static constexpr qreal margin = 12;

    explicit KeyboardFocusScroll(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Scrolls each scrolling view around `item`, the innermost first, as little as shows it.
    static void bringIntoView(QQuickItem *item);
};
