#include "ViewModels/Help/WhatsNewActions.h"

#include "Services/WhatsNewStore.h"

#include <QtQml/qqmlinfo.h>

WhatsNewActions::WhatsNewActions(QObject *parent)
    : QObject(parent)
{ }

QObject *WhatsNewActions::store() const
{
    return m_store;
}

void WhatsNewActions::setStore(QObject *store)
{
    auto *whatsNew = qobject_cast<WhatsNewStore *>(store);
    if (store && !whatsNew)
        qmlWarning(this) << "store must be a what's-new store";
    if (m_store == whatsNew)
        return;
    m_store = whatsNew;
    Q_EMIT storeChanged();
}

void WhatsNewActions::setOpener(WhatsNewLinkOpener *opener)
{
    if (m_opener == opener)
        return;
    m_opener = opener;
    Q_EMIT openerChanged();
}

void WhatsNewActions::noteViewed(const WhatsNewEntry &entry) const
{
    if (m_store)
        m_store->noteViewed(entry.item());
    else
        WhatsNewStore::shared()->noteViewed(entry.item());
}

void WhatsNewActions::openCallToAction(const WhatsNewEntry &entry) const
{
    // Whichever store the screen reports views to, links are the shared store's to follow: it
    // is the one that knows whether a sheet is up in the main window.
    if (!m_opener) {
        WhatsNewStore::shared()->openCallToAction(entry.item());
        return;
    }
    const QPointer<WhatsNewLinkOpener> opener = m_opener;
    WhatsNewStore::shared()->openCallToAction(entry.item(), [opener](const QUrl &link) {
        if (opener)
            opener->open(link);
    });
}
