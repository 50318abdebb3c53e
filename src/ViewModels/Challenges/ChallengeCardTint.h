// The colours of a joined challenge's card: its status chip and its progress bar.
#pragma once

#include "Models/UserChallenge.h"

#include <QObject>
#include <QStringView>

#include <optional>

namespace ChallengeCardTint {
Q_NAMESPACE

enum Value { Accent, SoftAccent, Green, Orange, Red };
Q_ENUM_NS(Value)

} // namespace ChallengeCardTint

// "completed" the accent, "failed" and "expired" red, any other status the soft accent.
ChallengeCardTint::Value challengeStatusTint(QStringView status);
// A challenge that caps spending warns as it fills: red from 0.8, orange from 0.5, green below;
// none for any other kind.
std::optional<ChallengeCardTint::Value> challengeCapTint(const UserChallenge &challenge);
// The cap's warning colour, else the accent when completed and the soft accent otherwise (a
// failed challenge's bar keeps the soft accent while its chip is red).
ChallengeCardTint::Value challengeProgressTint(const UserChallenge &challenge);
