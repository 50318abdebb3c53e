/*
 * Turns a reason's wire text into a value and back through one table, so that both directions
 * agree.
 */
#include "Models/OffboardedReason.h"

#include "Platform/Decoder.h"
#include "Platform/RawValues.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the enum's value: inactive is 0 and stands first. A new reason needs its text at the
// matching position here and an entry in allCases().
constexpr std::array<QStringView, 1> offboardedReasonRawValues {u"inactive"};

} // namespace

QList<OffboardedReason> OffboardedReason::allCases()
{
    return {inactive};
}

std::optional<OffboardedReason> OffboardedReason::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(offboardedReasonRawValues, rawValue);
}

OffboardedReason OffboardedReason::decode(const Decoder &decoder)
{
    const QString text = decoder.value<QString>();
    if (const auto reason = fromRawValue(text))
        return *reason;
    // Thrown while a notice is read, this makes OffboardedResponse report no notice.
    throw decoder.dataCorruptedError(
            u"Cannot initialize OffboardedReason from invalid String value "_s + text);
}

QString OffboardedReason::rawValue() const
{
    return offboardedReasonRawValues[m_value].toString();
}
