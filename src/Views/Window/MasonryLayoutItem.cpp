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
    // The cards of this pass: one that goes while the others are laid out is passed over.
    const QList<QPointer<QQuickItem>> cards = m_cards;
    // Hidden ones too: a card that hides as its rows go is still moved to its zero frame.
    for (const QPointer<QQuickItem> &card : cards) {
        if (card)
            layOutAsItStands(card);
    }
    const MasonryLayout layout(m_columns, m_rowSpacing, m_overlap);
    // Without a width of its own the item is as wide as its implicit, fixed width.
    const auto arrangement
            = layout.arrange(cards.size(), width(), [&](qsizetype index, double columnWidth) {
                  QQuickItem *card = cards.at(index);
                  if (!card || !isShown(card))
                      return 0.0;
                  card->setWidth(columnWidth);
                  // Giving a card its width may take it away.
                  return cards.at(index) ? cards.at(index)->implicitHeight() : 0.0;
              });
    QList<QQuickItem *> readingOrder;
    readingOrder.reserve(cards.size());
    for (qsizetype index = 0; index < cards.size(); ++index) {
        if (QQuickItem *card = cards.at(index)) {
            const QRectF frame = arrangement.frames.at(index);
            card->setPosition(frame.topLeft());
            card->setSize(frame.size());
        }
        if (QQuickItem *next = cards.at(arrangement.readingOrder.at(index)))
            readingOrder.append(next);
    }
    // Tab and assistive technologies follow the order of the child items.
    if (childItems() != readingOrder) {
        for (qsizetype index = 1; index < readingOrder.size(); ++index)
            readingOrder.at(index)->stackAfter(readingOrder.at(index - 1));
    }
    setImplicitHeight(arrangement.height);
}
