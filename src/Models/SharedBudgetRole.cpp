/*
 * Converts a member's role between its JSON text and the enum, both ways through one table of raw
 * values.
 */
#include "Models/SharedBudgetRole.h"

#include "Platform/Decoder.h"
#include "Platform/RawValues.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the enum value, so the order must match the enumerators: member is 1 and reads back
// as "member".
constexpr std::array<QStringView, 2> sharedBudgetRoleRawValues {u"owner", u"member"};

} // namespace

std::optional<SharedBudgetRole> SharedBudgetRole::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(sharedBudgetRoleRawValues, rawValue);
}

SharedBudgetRole SharedBudgetRole::decode(const Decoder &decoder)
{
    const QString text = decoder.value<QString>();
    if (const std::optional<SharedBudgetRole> role = fromRawValue(text))
        return *role;
    throw decoder.dataCorruptedError(u"Unknown shared-budget role \""_s + text + u'"');
}

QString SharedBudgetRole::rawValue() const
{
    return sharedBudgetRoleRawValues[m_value].toString();
}
