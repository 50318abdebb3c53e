/*
 * Turns the list QML assigns into rows keyed by each entry's id and leaves the row changes to the
 * model.
 */
#include "ViewModels/KeyedEntryList.h"

#include "ViewModels/QmlRecord.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

KeyedEntryList::KeyedEntryList(QObject *parent)
    : QObject(parent)
{ }

void KeyedEntryList::setEntries(const QVariant &entries)
{
    m_entries = entries;
    QList<KeyedEntry> rows;
    for (QVariant &entry : listFromQml(entries)) {
        // Read before the entry is moved away; a missing id gives an empty key.
        QString id = entry.toMap().value(u"id"_s).toString();
        rows.append({std::move(id), std::move(entry)});
    }
    m_model.replace(std::move(rows));
    Q_EMIT entriesChanged();
}
