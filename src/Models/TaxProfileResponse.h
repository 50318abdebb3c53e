// The user's tax profile.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct TaxProfileResponse
{
    // The recorded occupation's key; none until the user records one.
    std::optional<QString> occupation;

    static TaxProfileResponse decode(const Decoder &decoder);

    friend bool operator==(const TaxProfileResponse &, const TaxProfileResponse &) = default;
};
