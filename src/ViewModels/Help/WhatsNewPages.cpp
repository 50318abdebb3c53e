/*
 * Moves a page index forward up to the last page, with one signal covering the count, the index
 * and everything derived from them.
 */
#include "ViewModels/Help/WhatsNewPages.h"

WhatsNewPages::WhatsNewPages(QObject *parent)
    : QObject(parent)
{ }

void WhatsNewPages::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    Q_EMIT pagingChanged();
}

bool WhatsNewPages::advance()
{
    if (!hasNextPage())
        return false;
    ++m_index;
    Q_EMIT pagingChanged();
    return true;
}
