#include "Networking/Requests/SharedBudgetSplitDraft.h"

JsonBody SharedBudgetSplitDraft::parameters() const
{
    JsonBody body;
    body.set("mode", mode.rawValue());
    if (mode == SharedBudgetSplitMode::custom) {
        QList<JsonBody> wireShares;
        wireShares.reserve(shares.size());
        for (const auto &share : shares) {
            wireShares.append(
                    JsonBody().set("memberId", share.memberID).set("percent", share.percent));
        }
        body.set("shares", wireShares);
    }
    return body;
}
