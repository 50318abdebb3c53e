#include "Views/Window/MasonryLayoutItem.h"

#include "ViewModels/Window/MasonryLayout.h"

MasonryLayoutItem::MasonryLayoutItem(QQuickItem *parent)
    : ChildLayoutItem(parent)
{
    setImplicitWidth(MasonryLayout::fixedWidth(m_columns));
}

void MasonryLayoutItem::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    setImplicitWidth(MasonryLayout::fixedWidth(m_columns));
    Q_EMIT columnsChanged();
    polish();
}

void MasonryLayoutItem::setRowSpacing(double spacing)
{
    if (spacing == m_rowSpacing)
        return;
    m_rowSpacing = spacing;
    Q_EMIT rowSpacingChanged();
    polish();
}

void MasonryLayoutItem::setOverlap(double overlap)
{
    if (overlap == m_overlap)
        return;
    m_overlap = overlap;
    Q_EMIT overlapChanged();
    polish();
}

void MasonryLayoutItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange)
        m_cards.append(data.item);
    else if (change == ItemChildRemovedChange)
        m_cards.removeOne(data.item);
    ChildLayoutItem::itemChange(change, data);
}

void MasonryLayoutItem::updatePolish()
{
    const MasonryLayout layout(m_columns, m_rowSpacing, m_overlap);
    // Without a width of its own the item is as wide as its implicit, fixed width.
    const auto arrangement
            = layout.arrange(m_cards.size(), width(), [&](qsizetype index, double columnWidth) {
                  QQuickItem *card = m_cards.at(index);
                  if (!card->isVisible())
                      return 0.0;
                  card->setWidth(columnWidth);
                  return card->implicitHeight();
              });
    QList<QQuickItem *> readingOrder;
    readingOrder.reserve(m_cards.size());
    for (qsizetype index = 0; index < m_cards.size(); ++index) {
        const QRectF frame = arrangement.frames.at(index);
        QQuickItem *card = m_cards.at(index);
        card->setPosition(frame.topLeft());
        card->setSize(frame.size());
        readingOrder.append(m_cards.at(arrangement.readingOrder.at(index)));
    }
    // Tab and assistive technologies follow the order of the child items.
    if (childItems() != readingOrder) {
        for (qsizetype index = 1; index < readingOrder.size(); ++index)
            readingOrder.at(index)->stackAfter(readingOrder.at(index - 1));
    }
    setImplicitHeight(arrangement.height);
}
