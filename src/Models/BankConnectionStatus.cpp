/*
 * Converts a connection status between its enum value and its wire text. decode() uses
 * fromRawValue() for the match and adds the error.
 */
#include "Models/BankConnectionStatus.h"

#include "Platform/Decoder.h"
#include "Platform/RawValues.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// In the order of the enum, since rawValue() uses the value as index: expired is 3 and gives
// "expired".
constexpr std::array<QStringView, 5> bankConnectionStatusRawValues {
        u"connecting", u"connected", u"disconnected", u"expired", u"error"};

} // namespace

std::optional<BankConnectionStatus> BankConnectionStatus::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(bankConnectionStatusRawValues, rawValue);
}

BankConnectionStatus BankConnectionStatus::decode(const Decoder &decoder)
{
    const QString text = decoder.value<QString>();
    if (const auto status = fromRawValue(text))
        return *status;
    // The refused text goes into the message, so the error shows which word arrived.
    throw decoder.dataCorruptedError(
            u"Cannot initialize BankConnectionStatus from invalid String value "_s + text);
}

QString BankConnectionStatus::rawValue() const
{
    return bankConnectionStatusRawValues[m_value].toString();
}
