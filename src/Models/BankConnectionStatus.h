// Where a connection to a bank stands.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

class BankConnectionStatus
{
public:
    enum Value { connecting, connected, disconnected, expired, error };

    constexpr BankConnectionStatus(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "connecting", "connected", "disconnected", "expired" or "error".
    static std::optional<BankConnectionStatus> fromRawValue(QStringView rawValue);
    // A JSON string holding one of the raw values; any other text is data corrupted, so a list
    // with one unknown status fails whole.
    static BankConnectionStatus decode(const Decoder &decoder);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(BankConnectionStatus, BankConnectionStatus) = default;

private:
    Value m_value;
};
