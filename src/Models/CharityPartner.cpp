#include "Models/CharityPartner.h"

#include "Platform/Decoder.h"
#include "Platform/WireNumber.h"

#include <array>
#include <charconv>

CharityPartner CharityPartner::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("name"),
            decoder.decode<QString>("description"),
            decoder.decode<QString>("impactDescription"),
            decoder.decode<qint64>("coinsPerDollar"),
            decoder.decodeIfPresent<QString>("logoUrl"),
            decoder.decodeIfPresent<QString>("totalContributed")};
}

std::optional<QString> CharityPartner::contributedText() const
{
    const std::optional<double> total
            = totalContributed ? WireNumber::parseDouble(*totalContributed) : std::nullopt;
    if (!total || *total <= 0)
        return std::nullopt;
    // As "%.2f" writes it in the C locale (the exact binary value rounded half to even), whatever
    // the process's locale: the largest double takes 309 digits before the point.
    std::array<char, 320> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), *total,
                                       std::chars_format::fixed, 2);
    return u'$' + QString::fromLatin1(digits.data(), written.ptr - digits.data());
}
