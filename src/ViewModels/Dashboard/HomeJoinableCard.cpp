/*
 * Turns a challenge definition into the card that offers it. The challenge type alone picks the
 * symbol and the tint, through two separate chains of exact comparisons, and the slug of the join
 * under way decides whether the card is busy. Numbers are passed on as they are, without any text
 * made here.
 */
#include "ViewModels/Dashboard/HomeJoinableCard.h"

using namespace Qt::StringLiterals;

QString HomeJoinableCard::symbolFor(const QString &challengeType)
{
    if (challengeType == u"spending")
        return u"cart.fill"_s;
    if (challengeType == u"streak")
        return u"flame.fill"_s;
    if (challengeType == u"sync")
        return u"arrow.triangle.2.circlepath"_s;
    if (challengeType == u"budget")
        return u"chart.pie.fill"_s;
    return u"bolt.circle.fill"_s;
}

HomeTone::Value HomeJoinableCard::tintFor(const QString &challengeType)
{
    // These kinds have to match those of the symbol chain: a kind added to only one of them would
    // pair its own look with the other's fallback.
    if (challengeType == u"spending")
        return HomeTone::SystemOrange;
    if (challengeType == u"streak")
        return HomeTone::Amber;
    if (challengeType == u"sync")
        return HomeTone::Cyan;
    if (challengeType == u"budget")
        return HomeTone::Brand;
    return HomeTone::Indigo;
}

HomeJoinableCard HomeJoinableCard::from(const ChallengeDefinition &challenge,
                                        const std::optional<QString> &enrollingSlug)
{
    // An empty optional equals no id, so no card is busy while nothing is being joined. The slug
    // is compared with the definition's id, the same value the card carries as its own id.
    return {.id = challenge.id,
            .name = challenge.name,
            .isEnrolling = enrollingSlug == challenge.id,
            .symbolName = symbolFor(challenge.challengeType),
            .tint = tintFor(challenge.challengeType),
            .durationDays = challenge.durationDays,
            .xpReward = challenge.xpReward,
            .coinReward = challenge.coinReward};
}

std::array<ListRole<HomeJoinableCard>, 8> HomeJoinableCard::roles()
{
    return {listRole<&HomeJoinableCard::id>("challengeId"),
            listRole<&HomeJoinableCard::name>("name"),
            listRole<&HomeJoinableCard::isEnrolling>("isEnrolling"),
            listRole<&HomeJoinableCard::symbolName>("symbolName"),
            listRole<&HomeJoinableCard::tint>("tint"),
            listRole<&HomeJoinableCard::durationDays>("durationDays"),
            listRole<&HomeJoinableCard::xpReward>("xpReward"),
            listRole<&HomeJoinableCard::coinReward>("coinReward")};
}
