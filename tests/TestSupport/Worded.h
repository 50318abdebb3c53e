// A message held as its cause, worded as a screen would show it now, so that a test compares it
// with the text it expects in the language chosen.
#pragma once

#include "Shared/LocalizedText.h"

#include <QString>

#include <optional>

namespace TestSupport {

inline std::optional<QString> worded(const std::optional<LocalizedText> &message)
{
    return message ? std::optional(message->text()) : std::nullopt;
}

} // namespace TestSupport
