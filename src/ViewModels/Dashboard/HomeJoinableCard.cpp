#include "ViewModels/Dashboard/HomeJoinableCard.h"

HomeJoinableCard HomeJoinableCard::from(const ChallengeDefinition &challenge,
                                        const std::optional<QString> &enrollingSlug)
{
    return {.id = challenge.id,
            .name = challenge.name,
            .isEnrolling = enrollingSlug == challenge.id};
}

std::array<ListRole<HomeJoinableCard>, 3> HomeJoinableCard::roles()
{
    return {listRole<&HomeJoinableCard::id>("challengeId"),
            listRole<&HomeJoinableCard::name>("name"),
            listRole<&HomeJoinableCard::isEnrolling>("isEnrolling")};
}
