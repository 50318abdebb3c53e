// The member whose transaction a shared budget counts.
#pragma once

#include <QString>

class Decoder;

struct SharedBudgetTransactionMember
{
    QString id;
    QString displayName;

    // Both required.
    static SharedBudgetTransactionMember decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetTransactionMember &,
                           const SharedBudgetTransactionMember &)
            = default;
};
