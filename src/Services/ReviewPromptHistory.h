// When the review prompt's clock started and when it last ran, for this computer (not per user).
#pragma once

#include <QDateTime>

#include <optional>

struct ReviewPromptHistory
{
    // When the application was first seen on this computer.
    QDateTime firstSeen;
    // When the prompt was last shown.
    std::optional<QDateTime> lastShown;
    // When the user last answered "Not really".
    std::optional<QDateTime> lastDeclined;

    friend bool operator==(const ReviewPromptHistory &, const ReviewPromptHistory &) = default;
};
