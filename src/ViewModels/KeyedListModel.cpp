/*
 * Reads a row by role name and reports refused lists for keyed lists of every row type, as neither
 * needs to know the type.
 */
#include "ViewModels/KeyedListModel.h"

#include <QDebug>

QVariantMap KeyedListModelBase::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= rowCount())
        return values;
    const QModelIndex at = index(row);
    const QHash<int, QByteArray> names = roleNames();
    // Goes through data(), so the values match what a delegate reads.
    for (auto role = names.cbegin(); role != names.cend(); ++role)
        values.insert(QString::fromUtf8(role.value()), data(at, role.key()));
    return values;
}

void KeyedListModelBase::warnDuplicateId(const QVariant &id)
{
    qWarning().noquote() << "A list with the id" << id.toString()
                         << "on more than one row was refused; the rows shown stay as they were";
}
