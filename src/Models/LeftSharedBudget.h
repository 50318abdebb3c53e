// The shared budget a transaction left because its new category is not one the budget tracks.
#pragma once

#include <QString>

class Decoder;

struct LeftSharedBudget
{
    QString id;
    QString name;

    // Both "id" and "name" are required texts.
    static LeftSharedBudget decode(const Decoder &decoder);

    friend bool operator==(const LeftSharedBudget &, const LeftSharedBudget &) = default;
};
