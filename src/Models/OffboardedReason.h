// Why the service disconnected a user's bank and deleted what it held from it.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

class OffboardedReason
{
public:
    // The user had not opened the application for a while.
    enum Value { inactive };

    constexpr OffboardedReason(Value value)
        : m_value(value)
    { }

    static QList<OffboardedReason> allCases();
    // Exact, case-sensitive: "inactive".
    static std::optional<OffboardedReason> fromRawValue(QStringView rawValue);
    // A JSON string holding a raw value; any other text is data corrupted.
    static OffboardedReason decode(const Decoder &decoder);

    constexpr Value value() const { return m_value; }
    // Also the value of the analytics parameter "reason".
    QString rawValue() const;

    friend constexpr bool operator==(OffboardedReason, OffboardedReason) = default;

private:
    Value m_value;
};
