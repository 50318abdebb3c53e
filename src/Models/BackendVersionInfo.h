// The service's own version, shown in the profile.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct BackendVersionInfo
{
    QString version;
    std::optional<QString> commit;

    // "version" is a required text; "commit" may be absent or null. Other members are ignored.
    static BackendVersionInfo decode(const Decoder &decoder);

    friend bool operator==(const BackendVersionInfo &, const BackendVersionInfo &) = default;
};
