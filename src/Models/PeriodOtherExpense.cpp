/*
 * Reads a line of spending outside the budgets, gives it an identity and a hash, and supplies the
 * label for a line without a category.
 */
#include "Models/PeriodOtherExpense.h"

#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

QString PeriodOtherExpense::id() const
{
    // Not translated, so the identity stays the same when the language changes.
    return category.value_or(u"uncategorised"_s);
}

QString PeriodOtherExpense::uncategorisedLabel()
{
    return AppLanguage::localized("Uncategorised");
}

PeriodOtherExpense PeriodOtherExpense::decode(const Decoder &decoder)
{
    return {decoder.decodeIfPresent<QString>("category"),
            decoder.decodeIfPresent<QString>("categoryLabel"),
            decoder.decode<QString>("actualSpend"),
            decoder.decode<QString>("upcomingAmount"),
            decoder.decode<QString>("projectedAmount"),
            decoder.decode<int>("transactionCount"),
            decoder.decode<int>("billCount")};
}

// Must hash nothing that operator== leaves out, or equal lines could hash differently. A member
// added to the struct enters the comparison by itself but not this list; until it is added here,
// it costs only collisions.
std::size_t qHash(const PeriodOtherExpense &expense, std::size_t seed)
{
    // An absent text may hash like an empty one: that is a collision, never a wrong answer.
    return qHashMulti(seed, expense.category.value_or(QString()),
                      expense.categoryLabel.value_or(QString()), expense.actualSpend,
                      expense.upcomingAmount, expense.projectedAmount, expense.transactionCount,
                      expense.billCount);
}
