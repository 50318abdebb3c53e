/*
 * Derives from a service item the label, date and button that the screens show.
 */
#include "ViewModels/Help/WhatsNewEntry.h"

#include "Models/ServerDate.h"

#include <QUrl>

#include <utility>

std::array<ListRole<WhatsNewEntryRow>, 1> WhatsNewEntryRow::roles()
{
    return {listRole<&WhatsNewEntryRow::entry>("entry")};
}

WhatsNewEntry::WhatsNewEntry(WhatsNewItem item)
    : m_item(std::move(item))
{ }

QString WhatsNewEntry::ctaLabel() const
{
    // The test also ensures that the label holds a value before it is dereferenced.
    return offersCallToAction() ? *m_item.ctaLabel : QString();
}

QDateTime WhatsNewEntry::publishedDate() const
{
    return parseServerDate(m_item.publishedAt).value_or(QDateTime());
}

bool WhatsNewEntry::offersCallToAction() const
{
    if (!m_item.ctaLabel || m_item.ctaLabel->isEmpty() || !m_item.ctaDeepLink)
        return false;
    const QUrl link(*m_item.ctaDeepLink, QUrl::StrictMode);
    // A link such as "news/today" has no scheme, so it is relative and gives no button.
    return link.isValid() && !link.isRelative();
}
