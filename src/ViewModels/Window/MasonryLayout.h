// Cards of different heights in a fixed number of columns, each as tall as it wants, with no
// rows across columns. Each card goes to the shortest column (the first of them on a tie), so
// that a few tall cards in one column leave no long empty stretch beside them. They are read as
// a page of columns is: the leading column top to bottom, then the next. Neighbouring columns
// overlap by `overlap` and together span exactly the width given.
#pragma once

#include <QList>
#include <QRectF>

#include <functional>
#include <optional>

class MasonryLayout
{
public:
    struct Arrangement
    {
        // One per card, in card order, relative to the layout's top-left corner; a card with
        // nothing to show gets the empty rectangle at the origin.
        QList<QRectF> frames;
        // The cards as a reader meets them: column by column from the leading one, each top to
        // bottom; then the cards with nothing to show, in card order.
        QList<qsizetype> readingOrder;
        double height = 0;
    };

    // The height a card takes at a column width.
    using CardHeight = std::function<double(qsizetype card, double columnWidth)>;

    MasonryLayout(int columns, double rowSpacing, double overlap);

    int columns() const { return m_columns; }

    // The width used when none is proposed: the same caps the centred columns apply.
    static double fixedWidth(int columns);
    // The proposed width when it is finite, else the fixed width.
    double width(std::optional<double> proposedWidth) const;

    // Measures every card once at the column width.
    Arrangement arrange(qsizetype cardCount, double width, const CardHeight &heightOf) const;

private:
    int m_columns;
    double m_rowSpacing;
    double m_overlap;
};
