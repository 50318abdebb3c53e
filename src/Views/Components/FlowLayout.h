// A container that lays its child items out in lines, left to right, wrapping like words in a
// paragraph (the tag chips of a transaction, the percentage chips of a budget's alerts). Each
// child is sized to its implicit size. As with Qt's positioners, hidden children and children of
// no size (a Repeater among them) take no place.
//
// Its implicit size is the size of the arrangement within its width; while nobody has given it
// a width it keeps everything on one line and its implicit width is that line's.
#pragma once

#include "Views/Components/ChildLayoutItem.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class FlowLayout : public ChildLayoutItem
{
    Q_OBJECT
    QML_ELEMENT
    // The gap between neighbours on a line and between lines, in points.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit FlowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

Q_SIGNALS:
    void spacingChanged();

protected:
    void updatePolish() override;

private:
    qreal m_spacing = 0;
};
