// A transaction that paid into or out of a savings goal, with the goal's total after it.
#pragma once

#include "Models/Transaction.h"

#include <QString>

#include <optional>

class Decoder;

// Identified by the transaction's id.
struct GoalTransaction
{
    Transaction transaction;
    // Decimal text.
    std::optional<QString> runningTotal;

    // The service sends a transaction object with one more member, "runningTotal": the
    // transaction is read from the whole object, so a transaction that does not decode fails the
    // goal transaction.
    static GoalTransaction decode(const Decoder &decoder);

    friend bool operator==(const GoalTransaction &, const GoalTransaction &) = default;
};
