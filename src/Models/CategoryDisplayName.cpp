/*
 * Falls through from the sent label to the listed name to the key, testing only the label for
 * blankness.
 */
#include "Models/CategoryDisplayName.h"

#include "Shared/BlankText.h"
#include "Shared/CategoryName.h"

QString categoryDisplayName(const QString &category, const std::optional<QString> &categoryLabel)
{
    if (categoryLabel && !BlankText::isBlankOnly(*categoryLabel))
        return *categoryLabel;
    return CategoryName::ListedNames::shared()->name(category).value_or(category);
}
