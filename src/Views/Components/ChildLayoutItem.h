// The base of containers that place their child items themselves (the flow, masonry and
// square-tile layouts): a layout pass (updatePolish) is asked for whenever a child comes or
// goes, a child's implicit size or visibility changes, or the container's width changes. Qt
// runs one pass before the next frame, however many changes asked for it.
#pragma once

#include <QQuickItem>

class ChildLayoutItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ChildLayoutItem(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
};
