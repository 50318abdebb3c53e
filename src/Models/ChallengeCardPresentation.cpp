/*
 * Turns a challenge's slug, type and optional hints into what its card shows and does. The slug
 * supplies defaults, and usable hints replace them one by one. The resulting interaction picks the
 * sheet and may supply a destination; the tap is worked out last, because it depends on all three.
 */
#include "Models/ChallengeCardPresentation.h"

#include "Platform/SymbolTable.h"
#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

namespace {

// What a challenge shows and asks for when the service sends no hints.
struct SlugDefaults
{
    QString listIcon;
    QString cardIcon;
    QString actionLabel;
    ChallengeInteraction interaction;
};

SlugDefaults defaultsFor(QStringView slug)
{
    if (slug == u"daily_checkin")
        return {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, AppLanguage::localized("Check In"),
                ChallengeInteraction::claim};
    if (slug == u"review_transactions")
        return {u"arrow.left.arrow.right"_s, u"list.bullet"_s, AppLanguage::localized("Review"),
                ChallengeInteraction::reviewTransactions};
    if (slug == u"rate_a_purchase")
        return {u"hand.thumbsup"_s, u"hand.thumbsup"_s, AppLanguage::localized("Rate It"),
                ChallengeInteraction::ratePurchase};
    if (slug == u"daily_trivia")
        return {u"questionmark.bubble"_s, u"questionmark.bubble.fill"_s,
                AppLanguage::localized("Answer"), ChallengeInteraction::trivia};
    if (slug == u"spending_check")
        return {u"chart.bar"_s, u"chart.bar"_s, AppLanguage::localized("Check"),
                ChallengeInteraction::viewSpending};
    return {u"bolt.circle"_s, u"bolt.circle.fill"_s, AppLanguage::localized("Go"),
            ChallengeInteraction::unknown};
}

// Only an empty text counts as absent; a single blank is a given hint.
bool isGiven(const std::optional<QString> &hint)
{
    return hint && !hint->isEmpty();
}

ChallengeSheetKind sheetFor(ChallengeInteraction interaction, QStringView challengeType)
{
    switch (interaction.value()) {
    case ChallengeInteraction::automatic:
    case ChallengeInteraction::viewInsight:
        return ChallengeSheetKind::notTappable;
    case ChallengeInteraction::claim:
    case ChallengeInteraction::viewGoals:
        return ChallengeSheetKind::claim;
    case ChallengeInteraction::trivia:
        return ChallengeSheetKind::trivia;
    case ChallengeInteraction::reviewTransactions:
        return ChallengeSheetKind::reviewTransactions;
    case ChallengeInteraction::ratePurchase:
        return ChallengeSheetKind::ratePurchase;
    case ChallengeInteraction::viewSpending:
        return ChallengeSheetKind::spendingCheck;
    case ChallengeInteraction::unknown:
        // Only an unknown interaction looks at the challenge type, whether it came from an
        // unlisted slug or from a hint that did not read.
        if (challengeType == u"action")
            return ChallengeSheetKind::claim;
        if (challengeType == u"trivia")
            return ChallengeSheetKind::trivia;
        return ChallengeSheetKind::notTappable;
    }
    // Each interaction returns above. A new one needs its own case, since reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

std::optional<ChallengeDestination> destinationFor(ChallengeInteraction interaction,
                                                   const std::optional<QString> &sent)
{
    // A sent text that does not read gives `unknown`, not none, so the interaction's own
    // destination below is not used in its place.
    if (isGiven(sent))
        return ChallengeDestination::fromRawValue(*sent).value_or(ChallengeDestination::unknown);
    if (interaction == ChallengeInteraction::viewInsight)
        return ChallengeDestination::moneyMoment;
    if (interaction == ChallengeInteraction::viewGoals)
        return ChallengeDestination::goals;
    return std::nullopt;
}

ChallengeTap tapFor(ChallengeInteraction interaction, ChallengeSheetKind sheet,
                    const std::optional<ChallengeDestination> &destination)
{
    switch (interaction.value()) {
    case ChallengeInteraction::automatic:
    case ChallengeInteraction::claim:
    case ChallengeInteraction::trivia:
    case ChallengeInteraction::reviewTransactions:
    case ChallengeInteraction::ratePurchase:
        // The destination plays no part in the tap here, though resolve() still reports it.
        return ChallengeTap::sheet(sheet);
    case ChallengeInteraction::viewSpending:
    case ChallengeInteraction::viewInsight:
    case ChallengeInteraction::viewGoals:
    case ChallengeInteraction::unknown:
        // Without a usable destination the tap falls back to the sheet, which may itself be
        // `notTappable`, as for viewing an insight.
        if (!destination || *destination == ChallengeDestination::unknown)
            return ChallengeTap::sheet(sheet);
        // Viewing spending or goals completes on opening, as their sheets are the spending check
        // and the claim; viewing an insight has no sheet and does not. An unknown interaction
        // completes only for the type "action".
        return ChallengeTap::open(*destination,
                                  sheet == ChallengeSheetKind::claim
                                          || sheet == ChallengeSheetKind::spendingCheck);
    }
    Q_UNREACHABLE();
}

} // namespace

ChallengeCardPresentation ChallengeCardPresentation::resolve(
        QStringView challengeSlug, QStringView challengeType, const std::optional<QString> &icon,
        const std::optional<QString> &actionLabel, const std::optional<QString> &interaction,
        const std::optional<QString> &destination)
{
    const SlugDefaults defaults = defaultsFor(challengeSlug);
    // An icon the table lacks is treated as not sent, so the list and the card keep their separate
    // defaults.
    const bool knownIcon = isGiven(icon) && SymbolTable::contains(*icon);
    // A hint that does not read replaces the slug's interaction with `unknown`. For "daily_trivia"
    // with the hint "quiz" and the type "action", the sheet becomes the claim, while the label
    // stays the slug's.
    const ChallengeInteraction chosenInteraction = isGiven(interaction)
            ? ChallengeInteraction::fromRawValue(*interaction)
                      .value_or(ChallengeInteraction::unknown)
            : defaults.interaction;
    const ChallengeSheetKind sheet = sheetFor(chosenInteraction, challengeType);
    const std::optional<ChallengeDestination> chosenDestination
            = destinationFor(chosenInteraction, destination);
    // The values fill the members by position, so they must follow the header's order; the two
    // icons could be swapped without a compile error.
    return {knownIcon ? *icon : defaults.listIcon,
            knownIcon ? *icon : defaults.cardIcon,
            isGiven(actionLabel) ? *actionLabel : defaults.actionLabel,
            chosenInteraction,
            sheet,
            chosenDestination,
            tapFor(chosenInteraction, sheet, chosenDestination)};
}
