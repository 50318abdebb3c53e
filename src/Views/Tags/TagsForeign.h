// Lets the spending-by-tag views make their screen objects.
#pragma once

#include "ViewModels/Tags/TagTotalsScreen.h"

#include <QtQml/qqml.h>

struct TagTotalsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TagTotalsScreen)
    QML_NAMED_ELEMENT(TagTotalsScreen)
};
