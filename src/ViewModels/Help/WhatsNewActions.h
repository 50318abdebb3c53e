// What the what's-new screens ask of the what's-new store: an item was shown, and its call to
// action was pressed. A view counts once per item for the life of the store; a call to action
// always goes to the shared store, with the opener the window installed when there is one.
#pragma once

#include "ViewModels/Help/WhatsNewEntry.h"
#include "ViewModels/Help/WhatsNewLinkOpener.h"

#include <QObject>
#include <QPointer>

class WhatsNewStore;

class WhatsNewActions : public QObject
{
    Q_OBJECT
    // The store views are reported to; the shared one while none is set.
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(WhatsNewLinkOpener *opener READ opener WRITE setOpener NOTIFY openerChanged)

public:
    explicit WhatsNewActions(QObject *parent = nullptr);

    QObject *store() const;
    void setStore(QObject *store);
    WhatsNewLinkOpener *opener() const { return m_opener; }
    void setOpener(WhatsNewLinkOpener *opener);

    Q_INVOKABLE void noteViewed(const WhatsNewEntry &entry) const;
    Q_INVOKABLE void openCallToAction(const WhatsNewEntry &entry) const;

Q_SIGNALS:
    void storeChanged();
    void openerChanged();

private:
    QPointer<WhatsNewStore> m_store;
    QPointer<WhatsNewLinkOpener> m_opener;
};
