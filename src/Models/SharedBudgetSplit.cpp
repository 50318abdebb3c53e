/*
 * Reads the split of a budget's limit from JSON: the mode and each member's share. Percentages are
 * not checked to add up to 100.
 */
#include "Models/SharedBudgetSplit.h"

#include "Platform/Decoder.h"

using namespace Qt::StringLiterals;

SharedBudgetSplit::Share SharedBudgetSplit::Share::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("memberId"), decoder.decode<int>("percent")};
}

SharedBudgetSplit SharedBudgetSplit::decode(const Decoder &decoder)
{
    const bool isEqual = decoder.decode<QString>("mode") == u"equal"_s;
    // A null or absent list and an empty one end up the same here.
    return {isEqual ? SharedBudgetSplitMode::equal : SharedBudgetSplitMode::custom,
            decoder.decodeIfPresent<QList<Share>>("shares").value_or(QList<Share>())};
}
