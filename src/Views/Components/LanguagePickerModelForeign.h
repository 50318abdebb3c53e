// Lets the language picker make its model.
#pragma once

#include "ViewModels/Settings/LanguagePickerModel.h"

#include <QtQml/qqml.h>

struct LanguagePickerModelForeign
{
    Q_GADGET
    QML_FOREIGN(LanguagePickerModel)
    QML_NAMED_ELEMENT(LanguagePickerModel)
};
