// One what's-new item as the screens show it: its texts as the service wrote them, its date, and
// whether it offers a call-to-action button. The date stays a date: the views write it with
// Formatting.chosen, so that it follows a change of language like every other date.
#pragma once

#include "Models/WhatsNewItem.h"
#include "ViewModels/KeyedListModel.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>

class WhatsNewEntry
{
    Q_GADGET
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    // Empty unless offersCallToAction.
    Q_PROPERTY(QString ctaLabel READ ctaLabel CONSTANT)
    Q_PROPERTY(QDateTime publishedDate READ publishedDate CONSTANT)
    Q_PROPERTY(bool offersCallToAction READ offersCallToAction CONSTANT)

public:
    WhatsNewEntry() = default;
    explicit WhatsNewEntry(WhatsNewItem item);

    const WhatsNewItem &item() const { return m_item; }
    QString id() const { return m_item.id; }
    QString title() const { return m_item.title; }
    QString body() const { return m_item.body; }
    QString ctaLabel() const;
    // When the item was published; invalid when the service's text is not a date, which the
    // formatter writes as an empty label, so the line stays and shows nothing.
    QDateTime publishedDate() const;
    // A non-empty label and a link that reads as an absolute address. The store checks the link
    // again, more strictly, before it opens anything.
    bool offersCallToAction() const;

    friend bool operator==(const WhatsNewEntry &, const WhatsNewEntry &) = default;

private:
    WhatsNewItem m_item;
};

Q_DECLARE_METATYPE(WhatsNewEntry)

// An item of a what's-new list, keyed by the service's id.
struct WhatsNewEntryRow
{
    QString id;
    WhatsNewEntry entry;

    static std::array<ListRole<WhatsNewEntryRow>, 1> roles();
};
