// An invitation to join a shared budget: the code a friend types and the link shared with it.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct SharedBudgetInvite
{
    QString id;
    QString code;
    QString url;
    // When the invitation stops working, as the service wrote it.
    QString expiresAt;
    // How many joins it allows in all, and how many are left; the service may leave either out.
    std::optional<int> maxUses;
    std::optional<int> usesRemaining;

    // "maxUses" and "usesRemaining" may be absent or null; the others are required.
    static SharedBudgetInvite decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetInvite &, const SharedBudgetInvite &) = default;
};
