#include "ViewModels/KeyedListModel.h"

#include <QDebug>

void KeyedListModelBase::warnDuplicateId(const QVariant &id)
{
    qWarning().noquote() << "A list with the id" << id.toString()
                         << "on more than one row was refused; the rows shown stay as they were";
}
