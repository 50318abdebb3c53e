#include "Models/CategoryDisplayName.h"

#include "Shared/CategoryName.h"

#include <algorithm>

namespace {

// Spaces of every script and the tab; a line break is content.
bool isBlank(QChar character)
{
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

bool holdsMoreThanBlanks(const QString &text)
{
    return !std::all_of(text.cbegin(), text.cend(), isBlank);
}

} // namespace

QString categoryDisplayName(const QString &category, const std::optional<QString> &categoryLabel)
{
    if (categoryLabel && holdsMoreThanBlanks(*categoryLabel))
        return *categoryLabel;
    return CategoryName::ListedNames::shared().name(category).value_or(category);
}
