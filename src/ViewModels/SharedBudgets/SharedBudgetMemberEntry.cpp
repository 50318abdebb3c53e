/*
 * Turns budget members into ready-to-show rows for a list model. from() settles the texts and
 * permissions of one member, list() applies it to a whole list in the given order, and roles()
 * names the fields for the view. The texts are fixed when a row is built, so a change in the
 * members, the currency or canManage needs new rows.
 */
#include "ViewModels/SharedBudgets/SharedBudgetMemberEntry.h"

#include "Shared/AppLanguage.h"
#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"

SharedBudgetMemberEntry SharedBudgetMemberEntry::from(const SharedBudgetMember &member,
                                                      const QString &currency, bool canManage)
{
    // All three are needed: the viewer may manage, the member is still active, and the row is not
    // the viewer's own. offersRemove builds on this, so member.canRemove alone offers nothing.
    const bool showsActions = canManage && member.isActive && !member.isCurrentUser;
    // In English an active member with splitPercent 40 reads "Share: 40 percent, ..."; an inactive
    // one gets a fixed sentence instead but keeps the contribution and spending share. Both share
    // values go into one arg() call, so nothing in them is taken for a placeholder.
    return {.id = member.id,
            .displayName = member.displayName,
            .isCurrentUser = member.isCurrentUser,
            .isOwner = member.role == SharedBudgetRole::owner,
            .isActive = member.isActive,
            .shareLine = member.isActive
                    ? AppLanguage::localized("Share: %1 percent, %2 of the limit")
                              .arg(QString::number(member.splitPercent),
                                   sharedBudgetMoneyText(
                                           sharedBudgetAmountMagnitude(member.shareOfLimit),
                                           currency))
                    : AppLanguage::localized("No longer in this budget. Counted for this period."),
            .contributionText
            = sharedBudgetMoneyText(sharedBudgetAmountMagnitude(member.contribution), currency),
            .spentShareText = AppLanguage::localized("%1 percent of spending")
                                      .arg(QString::number(member.spentSharePercent)),
            .showsActions = showsActions,
            .offersRemove = showsActions && member.canRemove};
}

QList<SharedBudgetMemberEntry>
SharedBudgetMemberEntry::list(const QList<SharedBudgetMember> &members, const QString &currency,
                              bool canManage)
{
    QList<SharedBudgetMemberEntry> entries;
    entries.reserve(members.size());
    for (const SharedBudgetMember &member : members)
        entries.append(from(member, currency, canManage));
    return entries;
}

std::array<ListRole<SharedBudgetMemberEntry>, 10> SharedBudgetMemberEntry::roles()
{
    // The id goes out as memberId, since id has its own meaning in QML. The array size in the
    // signature must match this list.
    return {listRole<&SharedBudgetMemberEntry::id>("memberId"),
            listRole<&SharedBudgetMemberEntry::displayName>("displayName"),
            listRole<&SharedBudgetMemberEntry::isCurrentUser>("isCurrentUser"),
            listRole<&SharedBudgetMemberEntry::isOwner>("isOwner"),
            listRole<&SharedBudgetMemberEntry::isActive>("isActive"),
            listRole<&SharedBudgetMemberEntry::shareLine>("shareLine"),
            listRole<&SharedBudgetMemberEntry::contributionText>("contributionText"),
            listRole<&SharedBudgetMemberEntry::spentShareText>("spentShareText"),
            listRole<&SharedBudgetMemberEntry::showsActions>("showsActions"),
            listRole<&SharedBudgetMemberEntry::offersRemove>("offersRemove")};
}
