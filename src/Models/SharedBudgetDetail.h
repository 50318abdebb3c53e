// One shared budget in full, as its detail screen shows it: the figures of the current period,
// the split and the members. The service works every figure out; amounts stay its decimal text.
#pragma once

#include "Models/SharedBudgetAccess.h"
#include "Models/SharedBudgetMember.h"
#include "Models/SharedBudgetSplit.h"

#include <QList>
#include <QString>

class Decoder;

struct SharedBudgetDetail
{
    QString id;
    QString name;
    // The key of the spending category the budget counts.
    QString category;
    // The currency of every amount of the budget.
    QString currency;
    QString limit;
    // The name of the period kind ("monthly").
    QString period;
    // The first and last day of the current period.
    QString periodStart;
    QString periodEnd;
    int daysLeft = 0;
    // Counted so far in the current period.
    QString spent;
    // Negative once spending has passed the limit.
    QString remaining;
    int percentUsed = 0;
    // Purchases whose amount could not be converted into the budget's currency.
    int unconvertedCount = 0;
    bool isOwner = false;
    SharedBudgetAccess access = SharedBudgetAccess::full;
    // How many of the signed-in user's transactions the budget counts.
    int myLinkedCount = 0;
    int maxMembers = 0;
    SharedBudgetSplit split;
    // In the service's order, members who left included.
    QList<SharedBudgetMember> members;

    // Every member under its own name, all required ("members" may be empty). One member or share
    // that does not decode fails the whole budget.
    static SharedBudgetDetail decode(const Decoder &decoder);

    // The members still in the budget, in the order of members.
    QList<SharedBudgetMember> activeMembers() const;

    friend bool operator==(const SharedBudgetDetail &, const SharedBudgetDetail &) = default;
};
