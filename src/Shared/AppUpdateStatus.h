// The service's judgement of the running version: an update is required or recommended, the
// version is up to date, or the service cannot tell.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

class AppUpdateStatus
{
public:
    enum Value { required, recommended, upToDate, unknown };

    constexpr AppUpdateStatus(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "update_required", "update_recommended", "up_to_date" or "unknown".
    static std::optional<AppUpdateStatus> fromRawValue(QStringView rawValue);
    // A JSON string. Any other text reads as unknown, so a status added by a newer service never
    // breaks the version check; a value that is not a string is still a type mismatch.
    static AppUpdateStatus decode(const Decoder &decoder);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(AppUpdateStatus, AppUpdateStatus) = default;
    friend size_t qHash(AppUpdateStatus status, size_t seed = 0) noexcept
    {
        return qHash(int(status.m_value), seed);
    }

private:
    Value m_value;
};
