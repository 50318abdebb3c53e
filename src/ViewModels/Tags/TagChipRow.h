// One chip of the tag chips row: the tag it filters by and whether it is the filter now.
#pragma once

#include "Models/Tag.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>
#include <optional>

struct TagChipRow
{
    QString id;
    QString name;
    // Only the chip whose id is exactly the filter's.
    bool isSelected = false;

    static TagChipRow from(const Tag &tag, const std::optional<QString> &selectedID);
    static std::array<ListRole<TagChipRow>, 3> roles();
};
