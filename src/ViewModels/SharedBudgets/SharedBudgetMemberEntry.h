// One member of a shared budget as its detail screen lists them: the name with its tags, the
// share of the limit (or why they no longer have one), what they spent, and which of the owner's
// actions their row offers.
#pragma once

#include "Models/SharedBudgetMember.h"
#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QString>

#include <array>

struct SharedBudgetMemberEntry
{
    QString id;
    QString displayName;
    bool isCurrentUser = false;
    bool isOwner = false;
    bool isActive = false;
    // The share of the limit, or the note for a member who left.
    QString shareLine;
    QString contributionText;
    QString spentShareText;
    // The actions menu: only the owner's, and only on another active member.
    bool showsActions = false;
    // "Remove" in that menu as well as "Make owner".
    bool offersRemove = false;

    // `canManage`: the viewer owns the budget. In the language chosen at the moment of the call.
    static SharedBudgetMemberEntry from(const SharedBudgetMember &member, const QString &currency,
                                        bool canManage);
    static QList<SharedBudgetMemberEntry> list(const QList<SharedBudgetMember> &members,
                                               const QString &currency, bool canManage);
    static std::array<ListRole<SharedBudgetMemberEntry>, 10> roles();
};

using SharedBudgetMemberListModel = KeyedListModel<SharedBudgetMemberEntry>;
