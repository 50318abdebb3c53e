/*
 * Decodes a shared budget with its nested access, split and members, and picks out the members who
 * are still in it. The figures are copied as sent and none is worked out from another, so
 * `remaining` is not compared with `limit` and `spent`.
 */
#include "Models/SharedBudgetDetail.h"

#include "Platform/Decoder.h"

#include <algorithm>
#include <iterator>

SharedBudgetDetail SharedBudgetDetail::decode(const Decoder &decoder)
{
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new member goes in the same place in both.
    return {.id = decoder.decode<QString>("id"),
            .name = decoder.decode<QString>("name"),
            .category = decoder.decode<QString>("category"),
            .currency = decoder.decode<QString>("currency"),
            .limit = decoder.decode<QString>("limit"),
            .period = decoder.decode<QString>("period"),
            .periodStart = decoder.decode<QString>("periodStart"),
            .periodEnd = decoder.decode<QString>("periodEnd"),
            .daysLeft = decoder.decode<int>("daysLeft"),
            .spent = decoder.decode<QString>("spent"),
            .remaining = decoder.decode<QString>("remaining"),
            .percentUsed = decoder.decode<int>("percentUsed"),
            .unconvertedCount = decoder.decode<int>("unconvertedCount"),
            .isOwner = decoder.decode<bool>("isOwner"),
            .access = decoder.decode<SharedBudgetAccess>("access"),
            .myLinkedCount = decoder.decode<int>("myLinkedCount"),
            .maxMembers = decoder.decode<int>("maxMembers"),
            .split = decoder.decode<SharedBudgetSplit>("split"),
            .members = decoder.decode<QList<SharedBudgetMember>>("members")};
}

// Builds a new list on each call, so changing it leaves `members` as it was; it is empty when no
// member is active.
QList<SharedBudgetMember> SharedBudgetDetail::activeMembers() const
{
    QList<SharedBudgetMember> active;
    std::ranges::copy_if(members, std::back_inserter(active),
                         [](const SharedBudgetMember &member) { return member.isActive; });
    return active;
}
