/*
 * Reads the full safe-to-spend breakdown, a tree of nested records, from one JSON object. The
 * outermost decode names the type of each section, and those sections in turn decode their
 * accounts, scheduled amounts, bills and budget lines. Totals are taken as they come and are not
 * compared with the items beside them. Two methods derive something from the decoded texts: the
 * display name of a budget line and the shortfall.
 */
#include "Models/SafeToSpendBreakdown.h"

#include "Platform/Decoder.h"
#include "Shared/CategoryName.h"
#include "Shared/WireMoney.h"

// Members are read in the order they are declared (a braced list evaluates left to right), so the
// first failure reported is the first bad member of the answer.

SafeToSpendBreakdown::Account SafeToSpendBreakdown::Account::decode(const Decoder &decoder)
{
    // "amount" is optional here, so an account without one still decodes, whereas
    // "includeInSafeToSpend" must be given for each account.
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("name"),
            decoder.decode<QString>("institution"),
            decoder.decode<QString>("type"),
            decoder.decodeIfPresent<QString>("amount"),
            decoder.decodeIfPresent<QString>("originalAmount"),
            decoder.decodeIfPresent<QString>("originalCurrency"),
            decoder.decode<bool>("includeInSafeToSpend")};
}

SafeToSpendBreakdown::StartingBalance
SafeToSpendBreakdown::StartingBalance::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("total"), decoder.decode<QList<Account>>("accounts")};
}

SafeToSpendBreakdown::ScheduledAmount
SafeToSpendBreakdown::ScheduledAmount::decode(const Decoder &decoder)
{
    // Four neighbouring texts filled by position: the compiler cannot tell a label from a date, so
    // the order must match the declaration.
    return {decoder.decode<QString>("id"), decoder.decode<QString>("label"),
            decoder.decode<QString>("date"), decoder.decode<QString>("amount")};
}

SafeToSpendBreakdown::ScheduledGroup
SafeToSpendBreakdown::ScheduledGroup::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("total"), decoder.decode<QList<ScheduledAmount>>("items")};
}

SafeToSpendBreakdown::Bill SafeToSpendBreakdown::Bill::decode(const Decoder &decoder)
{
    // "countAsCommitted" may be missing, and is then kept empty rather than turned into false, so
    // a reader can tell "not stated" from "no". The original amount and its currency are read
    // separately, so one can be present without the other.
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("merchantName"),
            decoder.decodeIfPresent<QString>("category"),
            decoder.decodeIfPresent<QString>("categoryLabel"),
            decoder.decode<QString>("frequency"),
            decoder.decode<bool>("confirmed"),
            decoder.decode<QStringList>("dueDates"),
            decoder.decode<QString>("amount"),
            decoder.decode<QString>("total"),
            decoder.decodeIfPresent<QString>("originalAmount"),
            decoder.decodeIfPresent<QString>("originalCurrency"),
            decoder.decodeIfPresent<bool>("countAsCommitted")};
}

SafeToSpendBreakdown::BillGroup SafeToSpendBreakdown::BillGroup::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("total"), decoder.decode<QList<Bill>>("items")};
}

SafeToSpendBreakdown::CommittableBillGroup
SafeToSpendBreakdown::CommittableBillGroup::decode(const Decoder &decoder)
{
    // Reads the same object as a plain BillGroup, so both kinds of group share the keys "total"
    // and "items", and a change to BillGroup::decode() applies to both.
    return {BillGroup::decode(decoder)};
}

QString SafeToSpendBreakdown::BudgetLine::categoryName() const
{
    // Looked up on each call from the shared names, with the key and the optional label both
    // handed over; the line itself stores no finished name.
    return CategoryName::ListedNames::shared()->displayName(category, categoryLabel);
}

SafeToSpendBreakdown::BudgetLine SafeToSpendBreakdown::BudgetLine::decode(const Decoder &decoder)
{
    // The four amounts from "remainingInPeriod" to "committed" are neighbouring texts, so their
    // order here is all that keeps them apart. "bills" uses the same Bill record as the bill
    // groups and must be present, while the shared budget's id and name may be absent.
    return {decoder.decode<QString>("budgetId"),
            decoder.decode<QString>("category"),
            decoder.decodeIfPresent<QString>("categoryLabel"),
            decoder.decode<QString>("remainingInPeriod"),
            decoder.decode<QString>("prorated"),
            decoder.decode<QString>("billsDue"),
            decoder.decode<QString>("committed"),
            decoder.decode<QList<Bill>>("bills"),
            decoder.decodeIfPresent<QString>("sharedBudgetId"),
            decoder.decodeIfPresent<QString>("sharedBudgetName")};
}

SafeToSpendBreakdown::BudgetsStillToSpend
SafeToSpendBreakdown::BudgetsStillToSpend::decode(const Decoder &decoder)
{
    // "total" and "items" are read whatever "included" says, so an answer that leaves budgets out
    // of the figure must still carry both.
    return {decoder.decode<bool>("included"), decoder.decode<QString>("total"),
            decoder.decode<QList<BudgetLine>>("items")};
}

SafeToSpendBreakdown::Buffer SafeToSpendBreakdown::Buffer::decode(const Decoder &decoder)
{
    // Two pairs of amount and currency: the first is required, the second optional. "converted" is
    // read on its own and is not checked against whether the second pair is there.
    return {decoder.decode<QString>("amount"), decoder.decode<QString>("currency"),
            decoder.decodeIfPresent<QString>("originalAmount"),
            decoder.decodeIfPresent<QString>("originalCurrency"),
            decoder.decode<bool>("converted")};
}

SafeToSpendBreakdown::Settings SafeToSpendBreakdown::Settings::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("bufferAmount"), decoder.decode<QString>("bufferCurrency"),
            decoder.decode<bool>("includeBudgets")};
}

std::optional<Decimal> SafeToSpendBreakdown::shortfall() const
{
    // Starts from the figure before the floor, because flooring can raise a negative figure and so
    // hide the gap.
    const std::optional<Decimal> beforeFloor = WireMoney::read(safeToSpendBeforeFloor);
    // An unreadable amount and one that is not negative give the same empty result, so a caller
    // cannot take an empty shortfall as proof that the amount was read.
    if (!beforeFloor || !beforeFloor->isNegative())
        return std::nullopt;
    // The sign is turned so that the gap reads as a positive amount: "-12.50" gives 12.50, while
    // "30.00" has already returned empty above.
    return -*beforeFloor;
}

SafeToSpendBreakdown SafeToSpendBreakdown::decode(const Decoder &decoder)
{
    // Sections of the same type can be swapped without a compiler error, such as
    // "incomeBeforePayday" and "repayments", both ScheduledGroup. The same goes for
    // "safeToSpendBeforeFloor" and "safeToSpend": exchanging them would make shortfall() work from
    // the floored figure. A new member must be added at the same place here as in the declaration.
    return {decoder.decode<QString>("currency"),
            decoder.decode<QString>("windowStart"),
            decoder.decode<QString>("windowEnd"),
            decoder.decode<QString>("windowLabel"),
            decoder.decode<QString>("nextIncomeDate"),
            decoder.decode<bool>("nextIncomeKnown"),
            decoder.decode<int>("daysInWindow"),
            decoder.decode<StartingBalance>("startingBalance"),
            decoder.decode<ScheduledGroup>("incomeBeforePayday"),
            decoder.decode<BillGroup>("upcomingBills"),
            decoder.decode<CommittableBillGroup>("savingsAndInvestmentPayments"),
            decoder.decode<ScheduledGroup>("repayments"),
            decoder.decode<BudgetsStillToSpend>("budgetsStillToSpend"),
            decoder.decode<Buffer>("buffer"),
            decoder.decode<QString>("safeToSpendBeforeFloor"),
            decoder.decode<QString>("safeToSpend"),
            decoder.decode<QString>("perDay"),
            decoder.decode<Settings>("settings")};
}
