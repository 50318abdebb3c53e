#include "Models/SharedBudgetRole.h"

#include "Platform/Decoder.h"
#include "Platform/RawValues.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 2> rawValues {u"owner", u"member"};

} // namespace

std::optional<SharedBudgetRole> SharedBudgetRole::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(rawValues, rawValue);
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
    return rawValues[m_value].toString();
}
