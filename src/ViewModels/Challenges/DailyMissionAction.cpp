/*
 * Turns a mission's resolved card tap into the action its button takes, with sheet kinds mapped by
 * a separate switch.
 */
#include "ViewModels/Challenges/DailyMissionAction.h"

#include "Models/ChallengeCardPresentation.h"

#include <variant>

namespace {

DailyMissionAction::Kind kindForSheet(ChallengeSheetKind sheet)
{
    switch (sheet) {
    case ChallengeSheetKind::claim:
    case ChallengeSheetKind::spendingCheck:
        return DailyMissionAction::complete;
    case ChallengeSheetKind::ratePurchase:
        return DailyMissionAction::openRateSheet;
    case ChallengeSheetKind::reviewTransactions:
        return DailyMissionAction::openReviewSheet;
    case ChallengeSheetKind::trivia:
    case ChallengeSheetKind::notTappable:
        break;
    }
    // Reached by trivia, by a mission that is not tappable and by a value outside the enumerators.
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new sheet kind.
    return DailyMissionAction::openDailySheet;
}

} // namespace

DailyMissionAction DailyMissionAction::of(const UserChallenge &mission)
{
    const ChallengeTap tap = ChallengeCardPresentation::resolve(
                                     mission.challengeSlug, mission.challengeType, mission.icon,
                                     mission.actionLabel, mission.interaction, mission.destination)
                                     .tap;
    if (const auto *open = std::get_if<ChallengeTap::Open>(&tap.action))
        return {.kind = openDestination,
                .destination = open->destination,
                .completes = open->completes};
    // A tap that opens no destination must hold a Sheet here: std::get throws
    // std::bad_variant_access for another alternative.
    return {.kind = kindForSheet(std::get<ChallengeTap::Sheet>(tap.action).kind)};
}
