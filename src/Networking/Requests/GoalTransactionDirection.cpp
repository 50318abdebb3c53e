/*
 * Lists the filter's cases and gives each its service text, matched both ways through one table,
 * and its translated label.
 */
#include "Networking/Requests/GoalTransactionDirection.h"

#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

// In the enum's order, since rawValue indexes by it: all is 1.
constexpr std::array<QStringView, 2> goalTransactionDirectionRawValues {u"in", u"all"};

} // namespace

QList<GoalTransactionDirection> GoalTransactionDirection::allCases()
{
    return {moneyIn, all};
}

std::optional<GoalTransactionDirection> GoalTransactionDirection::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(goalTransactionDirectionRawValues, rawValue);
}

QString GoalTransactionDirection::rawValue() const
{
    return goalTransactionDirectionRawValues[m_value].toString();
}

QString GoalTransactionDirection::title() const
{
    switch (m_value) {
    case moneyIn:
        return AppLanguage::localized("Money in");
    case all:
        return AppLanguage::localized("All");
    }
    // A new case needs its own label above: reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}
