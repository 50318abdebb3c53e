/*
 * Turns the service's status text into an enum value and back through one table, with unknown as
 * the fallback when decoding.
 */
#include "Shared/AppUpdateStatus.h"

#include "Platform/RawValues.h"

#include "Platform/Decoder.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by the enum value in rawValue(), so the texts must keep the order of
// AppUpdateStatus::Value: upToDate is 2 and gives "up_to_date".
constexpr std::array<QStringView, 4> appUpdateStatusRawValues {
        u"update_required", u"update_recommended", u"up_to_date", u"unknown"};

} // namespace

std::optional<AppUpdateStatus> AppUpdateStatus::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(appUpdateStatusRawValues, rawValue);
}

AppUpdateStatus AppUpdateStatus::decode(const Decoder &decoder)
{
    return fromRawValue(decoder.value<QString>()).value_or(unknown);
}

QString AppUpdateStatus::rawValue() const
{
    return appUpdateStatusRawValues[m_value].toString();
}
