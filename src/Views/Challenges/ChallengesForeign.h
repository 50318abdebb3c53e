// Lets the challenges screen make its state and read the colours of its cards.
#pragma once

#include "ViewModels/Challenges/ChallengeCardTint.h"
#include "ViewModels/Challenges/ChallengeDetailModel.h"
#include "ViewModels/Challenges/ChallengeTransactionsSheet.h"
#include "ViewModels/Challenges/ChallengesScreen.h"
#include "ViewModels/Challenges/DailyChallengeViewModel.h"
#include "ViewModels/Challenges/DailyReviewList.h"
#include "ViewModels/Challenges/DonateScreen.h"

#include <QtQml/qqml.h>

// Creatable from QML: the screen declares its own state object, which lives and goes with the view
// that declares it.
struct ChallengesScreenForeign
{
    Q_GADGET
    QML_FOREIGN(ChallengesScreen)
    QML_NAMED_ELEMENT(ChallengesScreen)
};

// Marked uncreatable, so a view can only be handed one and use it as a typed property.
struct ChallengeDetailModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChallengeDetailModel)
    QML_NAMED_ELEMENT(ChallengeDetailModel)
    QML_UNCREATABLE("Made by the screen that lists the challenge.")
};

struct ChallengeTransactionsSheetForeign
{
    Q_GADGET
    QML_FOREIGN(ChallengeTransactionsSheet)
    QML_NAMED_ELEMENT(ChallengeTransactionsSheet)
    QML_UNCREATABLE("Made by the challenges screen for its review and rate sheets.")
};

// QML can create this one directly, as it can DonateScreen below.
struct DailyReviewListForeign
{
    Q_GADGET
    QML_FOREIGN(DailyReviewList)
    QML_NAMED_ELEMENT(DailyReviewList)
};

struct DonateScreenForeign
{
    Q_GADGET
    QML_FOREIGN(DonateScreen)
    QML_NAMED_ELEMENT(DonateScreen)
};

struct DailyChallengeViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(DailyChallengeViewModel)
    QML_NAMED_ELEMENT(DailyChallengeViewModel)
    QML_UNCREATABLE("Made by the screen that opens the daily sheet.")
};

namespace ChallengeCardTintForeign {
// A namespace has no instances, so QML reaches its enumerations through the registered name alone.
// Q_NAMESPACE gives this wrapper the meta-object that the registration macros attach to.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ChallengeCardTint)
QML_NAMED_ELEMENT(ChallengeCardTint)
} // namespace ChallengeCardTintForeign
