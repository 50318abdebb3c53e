// How budget records name their category on screen.
#pragma once

#include <QString>

#include <optional>

// The service's label exactly as it came (surrounding blanks kept) when it holds more than
// spaces and tabs; else the name the category catalogue lists for the key; else the key itself.
// Line breaks count as content here, unlike blanks. The catalogue lookup may change under a
// view: one that shows the result also depends on CategoryName::ListedNames::revision.
QString categoryDisplayName(const QString &category, const std::optional<QString> &categoryLabel);
