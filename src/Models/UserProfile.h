// The signed-in user as the service describes them: the answer of reading and of changing the
// profile, and part of every started session.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct UserProfile
{
    // The user's identity.
    QString id;
    QString email;
    QString firstName;
    QString lastName;
    // A currency code.
    std::optional<QString> displayCurrency;
    // Whether the account has a password at all.
    std::optional<bool> hasPassword;
    // The language code the account stores; none or empty when the account follows the device.
    std::optional<QString> language;

    // "id", "email", "firstName" and "lastName" are required texts; the other three may be absent
    // or null. Other members are ignored.
    static UserProfile decode(const Decoder &decoder);

    friend bool operator==(const UserProfile &, const UserProfile &) = default;
};
