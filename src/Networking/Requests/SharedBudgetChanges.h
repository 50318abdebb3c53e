// An edit of a shared budget: each field that is set changes, the others stay as they are.
#pragma once

#include "Networking/Requests/SharedBudgetSplitDraft.h"
#include "Platform/JsonBody.h"

#include <QString>

#include <optional>

struct SharedBudgetChanges
{
    std::optional<QString> name;
    // A decimal amount, sent as text.
    std::optional<QString> limit;
    std::optional<SharedBudgetSplitDraft> split;

    // Only the fields that are set: "name", "limit", "split"; "{}" when nothing changes.
    JsonBody parameters() const;

    friend bool operator==(const SharedBudgetChanges &, const SharedBudgetChanges &) = default;
};
