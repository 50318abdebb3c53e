// Where this copy of the application was installed from, told to the service when an account is
// made. Both values are best effort: an unknown one is simply not sent.
#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class JsonBody;

struct InstallSource
{
    // Gives the three-letter country code of the store the application came from, or none.
    using StorefrontCode = std::function<QCoro::Task<std::optional<QString>>()>;

    std::optional<QString> attributionToken;
    // A two-letter region code.
    std::optional<QString> storefrontCountry;

    // This system has no application store: always none.
    static QCoro::Task<std::optional<QString>> storefrontCountryCode();

    // The ISO two-letter region of a three-letter storefront code ("AUS" gives "AU"); none for a
    // code of another length or one that names no region.
    static std::optional<QString> regionCode(QStringView storefrontCode);

    // Adds "attributionToken" and "storefrontCountry", each only when known; an install source
    // that knows neither adds nothing.
    void addBodyEntries(JsonBody &body) const;

    friend bool operator==(const InstallSource &, const InstallSource &) = default;
};
