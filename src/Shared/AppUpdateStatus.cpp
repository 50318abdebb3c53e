#include "Shared/AppUpdateStatus.h"

#include "Platform/Decoder.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QStringView, 4> rawValues {u"update_required", u"update_recommended",
                                                u"up_to_date", u"unknown"};

} // namespace

std::optional<AppUpdateStatus> AppUpdateStatus::fromRawValue(QStringView rawValue)
{
    const auto found = std::find(rawValues.cbegin(), rawValues.cend(), rawValue);
    if (found == rawValues.cend())
        return std::nullopt;
    return static_cast<Value>(std::distance(rawValues.cbegin(), found));
}

AppUpdateStatus AppUpdateStatus::decode(const Decoder &decoder)
{
    return fromRawValue(decoder.value<QString>()).value_or(unknown);
}

QString AppUpdateStatus::rawValue() const
{
    return rawValues[m_value].toString();
}
