/*
 * Builds the split draft for the edit form and tells whether that draft would change the budget.
 * Both functions work through the current members, so a share of someone who has left affects
 * neither the draft nor the comparison.
 */
#include "Models/SharedBudgetSplitDrafts.h"

#include <QHash>

#include <algorithm>

SharedBudgetSplitDraft makeSharedBudgetSplitDraft(const SharedBudgetSplit &split,
                                                  const QList<SharedBudgetMember> &members)
{
    // The service keeps one share per member; were one named twice, its first percent stands.
    QHash<QString, int> storedPercents;
    for (const SharedBudgetSplit::Share &share : split.shares) {
        if (!storedPercents.contains(share.memberId))
            storedPercents.insert(share.memberId, share.percent);
    }

    SharedBudgetSplitDraft draft;
    draft.mode = split.mode;
    draft.shares.reserve(members.size());
    for (const SharedBudgetMember &member : members) {
        // With 60 stored for a member whose splitPercent is 50 the draft gets 60; with nothing
        // stored it gets 50.
        draft.shares.append({member.id, storedPercents.value(member.id, member.splitPercent)});
    }
    // An equal split leaves lastCustom as the draft type sets it, since its percentages were not
    // chosen by anyone.
    if (split.mode == SharedBudgetSplitMode::custom)
        draft.lastCustom = draft.shares;
    return draft;
}

bool sharedBudgetSplitDiffers(const SharedBudgetSplitDraft &draft, SharedBudgetSplitMode storedMode,
                              const QList<SharedBudgetMember> &members)
{
    if (storedMode != draft.mode)
        return true;
    if (storedMode == SharedBudgetSplitMode::equal)
        return false;
    return std::ranges::any_of(members, [&draft](const SharedBudgetMember &member) {
        const auto share = std::ranges::find(draft.shares, member.id,
                                             &SharedBudgetSplitDraft::Share::memberID);
        // Leaving out a member with splitPercent 30 counts as a change, 0 against 30; leaving out
        // one with 0 does not.
        const qint64 drafted = share == draft.shares.end() ? 0 : share->percent;
        return drafted != member.splitPercent;
    });
}
