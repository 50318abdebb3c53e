// A change to the signed-in user's profile: only the members that are set are sent, so one
// request can change the language without touching the names, and the reverse.
#pragma once

#include <QString>

#include <optional>

class JsonBody;

struct ProfileChanges
{
    // The account's language: a code the service stores, or no code of its own so that the
    // service follows the language of the device the user is on.
    class LanguageChange
    {
    public:
        // The application sends "en" or "es".
        static LanguageChange set(const QString &languageCode);
        static LanguageChange followDevice();

        // None when the account follows the device.
        const std::optional<QString> &languageCode() const { return m_languageCode; }

        friend bool operator==(const LanguageChange &, const LanguageChange &) = default;

    private:
        explicit LanguageChange(std::optional<QString> languageCode);

        std::optional<QString> m_languageCode;
    };

    std::optional<QString> firstName;
    std::optional<QString> lastName;
    // A currency code.
    std::optional<QString> displayCurrency;
    // The IANA identifier of the device's time zone.
    std::optional<QString> timeZone;
    std::optional<LanguageChange> language;

    // One text member per set field: "language" (the code, or "" to follow the device),
    // "firstName", "lastName", "displayCurrency", "timeZone". Empty texts are sent as they are;
    // nothing set gives "{}".
    JsonBody body() const;

    friend bool operator==(const ProfileChanges &, const ProfileChanges &) = default;
};
