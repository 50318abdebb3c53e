// The owner's editable copy of a shared budget's split: the mode and a whole percent per member,
// as the edit form changes them before saving.
#pragma once

#include "Networking/Requests/SharedBudgetSplitMode.h"
#include "Platform/JsonBody.h"

#include <QList>
#include <QString>

#include <optional>

struct SharedBudgetSplitDraft
{
    struct Share
    {
        QString memberID;
        // Kept as typed: a draft with percents outside 1 to 100 is invalid, never corrected.
        qint64 percent = 0;

        friend bool operator==(const Share &, const Share &) = default;
    };

    SharedBudgetSplitMode mode = SharedBudgetSplitMode::equal;
    // One per member, in the order of the member list the draft was made from.
    QList<Share> shares;
    // The custom percents to return to when the owner switches from equal back to custom.
    std::optional<QList<Share>> lastCustom;

    // The "split" the service stores: {"mode": "equal"}, or {"mode": "custom", "shares": [...]}
    // with {"memberId", "percent"} per share in the draft's order. lastCustom stays on this side.
    JsonBody parameters() const;

    friend bool operator==(const SharedBudgetSplitDraft &, const SharedBudgetSplitDraft &)
            = default;
};
