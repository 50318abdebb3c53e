/*
 * Builds the profile update body from the fields that are set, with the language change needing a
 * step of its own.
 */
#include "Networking/Requests/ProfileChanges.h"

#include "Platform/JsonBody.h"

#include <utility>

ProfileChanges::LanguageChange ProfileChanges::LanguageChange::set(const QString &languageCode)
{
    return LanguageChange(languageCode);
}

ProfileChanges::LanguageChange ProfileChanges::LanguageChange::followDevice()
{
    return LanguageChange(std::nullopt);
}

ProfileChanges::LanguageChange::LanguageChange(std::optional<QString> languageCode)
    : m_languageCode(std::move(languageCode))
{ }

JsonBody ProfileChanges::body() const
{
    JsonBody body;
    // Two levels of absence differ here: no LanguageChange leaves the member out, while a
    // LanguageChange without a code still sends it, as an empty text.
    if (language) {
        // The service reads the empty text as "follow the device".
        body.set("language", language->languageCode().value_or(QString()));
    }
    body.setIfPresent("firstName", firstName)
            .setIfPresent("lastName", lastName)
            .setIfPresent("displayCurrency", displayCurrency)
            .setIfPresent("timeZone", timeZone);
    return body;
}
