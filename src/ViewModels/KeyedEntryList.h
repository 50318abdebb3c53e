// The entries a view model hands QML as a plain list (maps with an `id`), shown as a keyed list
// model: each new list reaches the view as the rows that went, came, moved or changed, so a
// refresh that brings the same entries back keeps their delegates (and what the user had on
// them) instead of building every one again, as a view given the list itself does.
//
// An entry's `id` is read as text; a list in which two entries share one is refused with a
// warning and the rows shown stay (KeyedListModel::replace).
//
// Main thread only.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <array>

struct KeyedEntry
{
    QString id;
    // The entry as the view model gave it.
    QVariant entry;

    static std::array<ListRole<KeyedEntry>, 2> roles()
    {
        return {listRole<&KeyedEntry::id>("id"), listRole<&KeyedEntry::entry>("entry")};
    }
};

class KeyedEntryList : public QObject
{
    Q_OBJECT
    // A list of entries: a QVariantList, or a JavaScript array as QML hands it over.
    Q_PROPERTY(QVariant entries READ entries WRITE setEntries NOTIFY entriesChanged)
    // One row per entry, in the list's order, with the roles `id` and `entry`.
    Q_PROPERTY(KeyedListModelBase *model READ model CONSTANT)

public:
    explicit KeyedEntryList(QObject *parent = nullptr);

    QVariant entries() const { return m_entries; }
    void setEntries(const QVariant &entries);

    KeyedListModelBase *model() { return &m_model; }

Q_SIGNALS:
    void entriesChanged();

private:
    QVariant m_entries;
    KeyedListModel<KeyedEntry> m_model;
};
