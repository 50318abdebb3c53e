/*
 * Builds a chip's row from a tag and names its fields for the view; without a selected id, no row
 * is marked.
 */
#include "ViewModels/Tags/TagChipRow.h"

TagChipRow TagChipRow::from(const Tag &tag, const std::optional<QString> &selectedID)
{
    return {tag.id, tag.name, selectedID == tag.id};
}

std::array<ListRole<TagChipRow>, 3> TagChipRow::roles()
{
    return {listRole<&TagChipRow::id>("id"), listRole<&TagChipRow::name>("name"),
            listRole<&TagChipRow::isSelected>("isSelected")};
}
