// How a shared budget's limit is split among its members, as the service stores it.
#pragma once

#include "Networking/Requests/SharedBudgetSplitMode.h"

#include <QList>
#include <QString>

class Decoder;

struct SharedBudgetSplit
{
    struct Share
    {
        // The id of a SharedBudgetMember.
        QString memberId;
        // Their share of the limit, in whole percent.
        int percent = 0;

        // Both required.
        static Share decode(const Decoder &decoder);

        friend bool operator==(const Share &, const Share &) = default;
    };

    SharedBudgetSplitMode mode = SharedBudgetSplitMode::equal;
    // In the service's order, which equality keeps.
    QList<Share> shares;

    // "mode" is a required text: "equal" is equal and every other text is custom, so that a split
    // a newer service invents still shows as chosen per member. "shares" may be absent or null,
    // which gives none.
    static SharedBudgetSplit decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetSplit &, const SharedBudgetSplit &) = default;
};
