// One member of a shared budget, with what they spent and their part of the limit. Amounts are in
// the budget's currency and stay the decimal text the service sent.
#pragma once

#include "Models/SharedBudgetRole.h"

#include <QString>

class Decoder;

struct SharedBudgetMember
{
    // The split names members by it.
    QString id;
    QString displayName;
    SharedBudgetRole role = SharedBudgetRole::member;
    bool isCurrentUser = false;
    // A member who left is inactive, though their spending still counts for the current period.
    bool isActive = false;
    // Their spending counted in the budget this period.
    QString contribution;
    // Their part of the budget's spending, in whole percent.
    int spentSharePercent = 0;
    // Their share of the limit, in whole percent and as an amount.
    int splitPercent = 0;
    QString shareOfLimit;
    // The signed-in user may remove them.
    bool canRemove = false;

    // Every member under its own name, all required.
    static SharedBudgetMember decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetMember &, const SharedBudgetMember &) = default;
};
