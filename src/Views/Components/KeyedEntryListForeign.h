// Lets a view show a view model's plain list of entries as a keyed list model.
#pragma once

#include "ViewModels/KeyedEntryList.h"

#include <QtQml/qqml.h>

struct KeyedEntryListForeign
{
    Q_GADGET
    QML_FOREIGN(KeyedEntryList)
    QML_NAMED_ELEMENT(KeyedEntryList)
};
