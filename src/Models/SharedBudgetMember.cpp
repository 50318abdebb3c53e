/*
 * Reads one member of a shared budget from JSON, field by field, without checking that percentages
 * or amounts agree with each other.
 */
#include "Models/SharedBudgetMember.h"

#include "Platform/Decoder.h"

SharedBudgetMember SharedBudgetMember::decode(const Decoder &decoder)
{
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // field moved there has to move here too.
    return {.id = decoder.decode<QString>("id"),
            .displayName = decoder.decode<QString>("displayName"),
            .role = decoder.decode<SharedBudgetRole>("role"),
            .isCurrentUser = decoder.decode<bool>("isCurrentUser"),
            .isActive = decoder.decode<bool>("isActive"),
            .contribution = decoder.decode<QString>("contribution"),
            .spentSharePercent = decoder.decode<int>("spentSharePercent"),
            .splitPercent = decoder.decode<int>("splitPercent"),
            .shareOfLimit = decoder.decode<QString>("shareOfLimit"),
            .canRemove = decoder.decode<bool>("canRemove")};
}
