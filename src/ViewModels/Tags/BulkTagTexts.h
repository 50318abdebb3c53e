// The sentences of the bulk tag sheet, in the chosen language.
#pragma once

#include "Models/BulkTagResult.h"

#include <QString>

#include <optional>

namespace BulkTagTexts {

// What a dry run would do: the matches, then those left as they are, then "Nothing to add." when
// the run would add none.
QString previewText(const BulkTagResult &preview);
// Names the previewed count once the preview adds at least one.
QString applyTitle(const std::optional<BulkTagResult> &preview);
// What the real run did.
QString resultText(const BulkTagResult &applied);

} // namespace BulkTagTexts
