// Which challenges are daily missions, for a challenge joined or one offered.
#pragma once

#include <QStringView>

#include <optional>

// The service's flag when it sends one; without it, the "action" and "trivia" kinds (exactly, so
// "Action" is not).
bool countsAsDailyChallenge(std::optional<bool> isDaily, QStringView challengeType);
