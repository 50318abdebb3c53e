// Makes a card at least as tall as it is wide: its first child gets the whole width, and the
// card is as tall as that child needs at that width or as tall as it is wide, whichever is more.
// So a tile with little to say is square, and a tile with more grows taller. Further children
// are neither measured nor placed.
//
// Without a width of its own (nobody sized it) the width is the child's implicit width.
#pragma once

#include "Views/Components/ChildLayoutItem.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class SquareAtLeast : public ChildLayoutItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SquareAtLeast(QQuickItem *parent = nullptr);

protected:
    void updatePolish() override;
};
