// Lays out its child items as a masonry of `columns` columns (see MasonryLayout): each child is
// given the column width and keeps the height it then wants; a child that is hidden or wants no
// height takes no column. Without a width of its own it is as wide as the centred columns allow.
// The children are placed in the order they were declared (a child that comes later, after the
// others), and then stand in the order a reader meets them, column by column, which is the order
// Tab walks them and a screen reader reads them in.
#pragma once

#include "Views/Components/ChildLayoutItem.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

class MasonryLayoutItem : public ChildLayoutItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MasonryLayout)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(double rowSpacing READ rowSpacing WRITE setRowSpacing NOTIFY rowSpacingChanged)
    Q_PROPERTY(double overlap READ overlap WRITE setOverlap NOTIFY overlapChanged)

public:
    explicit MasonryLayoutItem(QQuickItem *parent = nullptr);

    int columns() const { return m_columns; }
    void setColumns(int columns);
    double rowSpacing() const { return m_rowSpacing; }
    void setRowSpacing(double spacing);
    double overlap() const { return m_overlap; }
    void setOverlap(double overlap);

Q_SIGNALS:
    void columnsChanged();
    void rowSpacingChanged();
    void overlapChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    int m_columns = 2;
    double m_rowSpacing = 0;
    double m_overlap = 24;
    // The children in the order they came, which the placement follows; each leaves the list
    // as it stops being a child, and reads as null if it is deleted before.
    QList<QPointer<QQuickItem>> m_cards;
};
