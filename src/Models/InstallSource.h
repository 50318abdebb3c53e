// Where this copy of the application was installed from, told to the service when an account is
// made. Both values are best effort: an unknown one is simply not sent.
#pragma once

#include <QString>

#include <optional>

class JsonBody;

struct InstallSource
{
    std::optional<QString> attributionToken;
    // A two-letter region code.
    std::optional<QString> storefrontCountry;

    // Adds "attributionToken" and "storefrontCountry", each only when known; an install source
    // that knows neither adds nothing.
    void addBodyEntries(JsonBody &body) const;

    friend bool operator==(const InstallSource &, const InstallSource &) = default;
};
