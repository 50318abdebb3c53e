/*
 * Steps through grapheme boundaries and cuts where the last wanted cluster ends.
 */
#include "Shared/GraphemePrefix.h"

#include <QTextBoundaryFinder>

QString graphemePrefix(const QString &text, int limit)
{
    if (limit <= 0)
        return {};
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int clusters = 0;
    while (boundaries.toNextBoundary() != -1) {
        // The position counts UTF-16 units, as left() does: one surrogate-pair emoji at limit 1
        // cuts at 2.
        if (++clusters == limit)
            return text.left(boundaries.position());
    }
    return text;
}
