// Lets the challenges screen make its state and read the colours of its cards.
#pragma once

#include "ViewModels/Challenges/ChallengeCardTint.h"
#include "ViewModels/Challenges/ChallengesScreen.h"

#include <QtQml/qqml.h>

struct ChallengesScreenForeign
{
    Q_GADGET
    QML_FOREIGN(ChallengesScreen)
    QML_NAMED_ELEMENT(ChallengesScreen)
};

namespace ChallengeCardTintForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ChallengeCardTint)
QML_NAMED_ELEMENT(ChallengeCardTint)
} // namespace ChallengeCardTintForeign
