// Lets the tag views make their screen objects.
#pragma once

#include "ViewModels/Tags/TagDetailScreen.h"
#include "ViewModels/Tags/TagPickerScreen.h"
#include "ViewModels/Tags/TagTotalsScreen.h"
#include "ViewModels/Tags/TransactionTagsLine.h"
#include "ViewModels/Tags/TransactionTagsScreen.h"

#include <QtQml/qqml.h>

// Puts the tag classes within reach of QML under their own class names, with none marked
// uncreatable, so a view declares the object it needs and that object lives as long as the view's
// document keeps it.
struct TagTotalsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TagTotalsScreen)
    QML_NAMED_ELEMENT(TagTotalsScreen)
};

struct TagDetailScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TagDetailScreen)
    QML_NAMED_ELEMENT(TagDetailScreen)
};

// The element name ends in Model although the included header is TransactionTagsLine.h; views must
// write the longer name.
struct TransactionTagsLineModelForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionTagsLineModel)
    QML_NAMED_ELEMENT(TransactionTagsLineModel)
};

struct TransactionTagsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionTagsScreen)
    QML_NAMED_ELEMENT(TransactionTagsScreen)
};

struct TagPickerScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TagPickerScreen)
    QML_NAMED_ELEMENT(TagPickerScreen)
};
