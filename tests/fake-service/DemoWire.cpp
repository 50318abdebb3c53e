/*
 * Turns amounts, days and moments into the text of an answer, and reads days and amounts back from
 * text. The writers lean on one zero-padding helper, and a moment's text is built on its day's.
 * The two parsers accept a text only when the whole of it fits, and otherwise return no value
 * instead of a partial one. Nothing here keeps state, so the functions can be called in any order.
 */
#include "DemoWire.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Fake::DemoWire {

namespace {

using namespace std::chrono;

std::string padded(long long value, std::size_t width)
{
    auto digits = std::to_string(value);
    // The sizes are unsigned, so they are compared before subtracting; digits already wider than
    // the field stay whole.
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace

std::string moneyText(Cents cents)
{
    // The sign is split off first because division drops it below one dollar: -50 / 100 is 0, yet
    // the text must be "-0.50".
    const Cents magnitude = cents < 0 ? -cents : cents;
    return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "."
            + padded(magnitude % 100, 2);
}

std::string spokenMoney(Cents cents)
{
    const Cents magnitude = cents < 0 ? -cents : cents;
    const std::string dollars = std::to_string(magnitude / 100);
    std::string text = "$";
    for (std::size_t index = 0; index < dollars.size(); ++index) {
        // A comma goes in wherever a multiple of three digits remains: in "2350" at index 1, with
        // three left.
        if (index > 0 && (dollars.size() - index) % 3 == 0)
            text += ',';
        text += dollars[index];
    }
    return text + "." + padded(magnitude % 100, 2);
}

std::string dayText(sys_days day)
{
    const year_month_day date(day);
    return padded(int(date.year()), 4) + "-" + padded(unsigned(date.month()), 2) + "-"
            + padded(unsigned(date.day()), 2);
}

std::string momentText(sys_seconds moment)
{
    // Unlike a cast, floor rounds down before 1970 too, so the time of day is never negative.
    const auto day = floor<days>(moment);
    const hh_mm_ss time(moment - day);
    return dayText(day) + "T" + padded(time.hours().count(), 2) + ":"
            + padded(time.minutes().count(), 2) + ":" + padded(time.seconds().count(), 2) + "Z";
}

std::string frequencyText(DemoLedger::Frequency frequency)
{
    switch (frequency) {
    case DemoLedger::Frequency::fortnightly:
        return "fortnightly";
    case DemoLedger::Frequency::monthly:
        return "monthly";
    case DemoLedger::Frequency::quarterly:
        return "quarterly";
    }
    return {};
}

std::string lowerCase(std::string text)
{
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char character) { return char(std::tolower(character)); });
    return text;
}

std::optional<sys_days> dayOf(std::string_view text)
{
    const auto number = [&](std::size_t from, std::size_t length) -> std::optional<unsigned> {
        unsigned parsed = 0;
        const char *begin = text.data() + from;
        const auto [stop, error] = std::from_chars(begin, begin + length, parsed);
        return error == std::errc() && stop == begin + length ? std::optional(parsed)
                                                              : std::nullopt;
    };
    // The length is checked first, since the indexing here and the reads in number rely on ten
    // characters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto y = number(0, 4);
    const auto m = number(5, 2);
    const auto d = number(8, 2);
    if (!y || !m || !d)
        return std::nullopt;
    const year_month_day date {year(int(*y)), month(*m), day(*d)};
    // Converting unchecked would roll 2026-02-30 over to 2 March.
    return date.ok() ? std::optional(sys_days(date)) : std::nullopt;
}

std::optional<Cents> centsOf(std::string_view text)
{
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    const auto fraction
            = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || fraction.size() > 2
        || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    const auto number = [](std::string_view digits) -> std::optional<Cents> {
        Cents value = 0;
        const auto [end, error]
                = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Parsing stops at a non-digit without an error, so "12a" is refused by its end.
        if (error != std::errc() || end != digits.data() + digits.size() || value < 0)
            return std::nullopt;
        return value;
    };
    const auto dollars = number(whole);
    const auto cents = fraction.empty() ? std::optional<Cents>(0) : number(fraction);
    if (!dollars || !cents)
        return std::nullopt;
    // A lone fraction digit means tenths: "12.5" gives 1200 + 5 * 10 = 1250, "12.05" gives 1205.
    return *dollars * 100 + *cents * (fraction.size() == 1 ? 10 : 1);
}

std::string baseUrlOf(const RecordedRequest &request)
{
    const auto host = request.header("Host");
    return host ? "http://" + *host + "/" : std::string();
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace Fake::DemoWire
