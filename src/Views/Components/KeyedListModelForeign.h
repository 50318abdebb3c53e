// Lets QML know the list models view models hand out, so that a binding reads their count and
// roles without a cast.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QtQml/qqml.h>

struct KeyedListModelForeign
{
    Q_GADGET
    QML_FOREIGN(KeyedListModelBase)
    QML_NAMED_ELEMENT(KeyedListModel)
    QML_UNCREATABLE("View models make their lists.")
};
