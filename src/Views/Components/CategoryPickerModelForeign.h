// Lets the category picker make its rows.
#pragma once

#include "ViewModels/Components/CategoryPickerModel.h"

#include <QtQml/qqml.h>

struct CategoryPickerModelForeign
{
    Q_GADGET
    QML_FOREIGN(CategoryPickerModel)
    QML_NAMED_ELEMENT(CategoryPickerModel)
};
