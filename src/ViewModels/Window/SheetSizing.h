// How large a sheet is: as wide as its limit, as tall as its content asks, but never taller
// than the limit or than the window it hangs from allows. Pure functions, so the rule is the
// same for every sheet and can be checked without a window.
#pragma once

#include <QSizeF>

#include <optional>

namespace SheetSizing {

// The largest sheet a window presents unless it sets a smaller limit of its own.
inline constexpr QSizeF defaultLimit {600, 720};

// The size of a sheet whose content needs `contentHeight` (none or 0: not measured yet) in a
// window whose content is `windowHeight` high (none: not known yet).
QSizeF sheetFittedSize(std::optional<double> contentHeight, std::optional<double> windowHeight,
                       QSizeF limit);

// Two heights reported from inside one sheet: the larger wins; none leaves the other as it is.
std::optional<double> combineFittedHeights(std::optional<double> soFar, std::optional<double> next);

} // namespace SheetSizing
