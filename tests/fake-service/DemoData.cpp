#include "DemoData.h"

#include "DemoWire.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Fake {

namespace {

using namespace std::chrono;

constexpr std::string_view dayOpening = "{{";
constexpr std::string_view dayClosing = "}}";
constexpr std::string_view todayName = "today";

// The day that "today", "today-N" or "today+N" names.
sys_days namedDay(std::string_view name, sys_days today)
{
    if (!name.starts_with(todayName))
        throw std::invalid_argument("no such day");
    const auto offset = name.substr(todayName.size());
    if (offset.empty())
        return today;
    unsigned count = 0;
    const auto digits = offset.substr(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if ((offset[0] != '+' && offset[0] != '-') || digits.empty() || error != std::errc()
        || end != digits.data() + digits.size())
        throw std::invalid_argument("no such day");
    return today + days(offset[0] == '+' ? int(count) : -int(count));
}

// The time of day that follows a day's name in a moment's text: "THH:MM:SS", a fraction of a
// second or none, then "Z". None where the text goes on otherwise.
struct TimeOfDay
{
    seconds sinceMidnight;
    std::string_view fraction;
    std::size_t length;
};

std::optional<TimeOfDay> timeOfDayAt(std::string_view text)
{
    const auto isDigit = [&](std::size_t at) {
        return std::isdigit(static_cast<unsigned char>(text[at])) != 0;
    };
    // Two digits.
    const auto number = [&](std::size_t at) -> std::optional<int> {
        if (!isDigit(at) || !isDigit(at + 1))
            return std::nullopt;
        return (text[at] - '0') * 10 + (text[at + 1] - '0');
    };
    if (text.size() < 10 || text[0] != 'T' || text[3] != ':' || text[6] != ':')
        return std::nullopt;
    const auto hour = number(1);
    const auto minute = number(4);
    const auto second = number(7);
    auto end = std::size_t(9);
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && isDigit(end))
            ++end;
    }
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59
        || end >= text.size() || text[end] != 'Z')
        return std::nullopt;
    return TimeOfDay {hours(*hour) + minutes(*minute) + seconds(*second), text.substr(9, end - 9),
                      end + 1};
}

std::string withDays(const std::string &text, sys_days today, const DemoZone &zone)
{
    std::string placed;
    std::size_t from = 0;
    for (auto opening = text.find(dayOpening); opening != std::string::npos;
         opening = text.find(dayOpening, from)) {
        const auto closing = text.find(dayClosing, opening);
        const auto nameStart = opening + dayOpening.size();
        const auto name = std::string_view(text).substr(
                nameStart, closing == std::string::npos ? std::string::npos : closing - nameStart);
        sys_days day;
        try {
            if (closing == std::string::npos)
                throw std::invalid_argument("unclosed");
            day = namedDay(name, today);
        } catch (const std::invalid_argument &) {
            throw std::runtime_error("the day \"" + std::string(name)
                                     + "\" is not today, today-N or today+N");
        }
        placed += text.substr(from, opening - from);
        from = closing + dayClosing.size();
        // A time of the day is the user's, on her clock: written as the moment it is.
        if (const auto time = timeOfDayAt(std::string_view(text).substr(from))) {
            auto moment = DemoWire::momentText(zone.momentOf(day, time->sinceMidnight));
            moment.insert(moment.size() - 1, time->fraction);
            placed += moment;
            from += time->length;
        } else {
            placed += DemoWire::dayText(day);
        }
    }
    return from == 0 ? text : placed + text.substr(from);
}

void placeDaysIn(nlohmann::json &value, sys_days today, const DemoZone &zone)
{
    if (value.is_string()) {
        value = withDays(value.get<std::string>(), today, zone);
        return;
    }
    if (value.is_structured()) {
        for (auto &element : value)
            placeDaysIn(element, today, zone);
    }
}

nlohmann::json parseFile(const std::filesystem::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read demo file " + file.string());
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::parse_error &error) {
        throw std::runtime_error("demo file " + file.string() + " is not JSON: " + error.what());
    }
    try {
        // Any day shows a name that cannot be placed.
        DemoData::placeDays(document, sys_days());
    } catch (const std::runtime_error &error) {
        throw std::runtime_error("demo file " + file.string() + ": " + error.what());
    }
    return document;
}

} // namespace

DemoData::DemoData(const std::filesystem::path &directory)
    : m_directory(directory)
{
    if (!std::filesystem::is_directory(directory))
        throw std::runtime_error("the demo data directory " + directory.string()
                                 + " does not exist");
    for (const auto &entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            m_documents.emplace(entry.path().filename().string(), parseFile(entry.path()));
    }
}

const nlohmann::json &DemoData::document(std::string_view fileName) const
{
    const auto found = m_documents.find(fileName);
    if (found == m_documents.end())
        throw std::out_of_range("no demo file " + std::string(fileName) + " in "
                                + m_directory.string());
    return found->second;
}

nlohmann::json DemoData::placeDays(nlohmann::json value, sys_days today, const DemoZone &zone)
{
    placeDaysIn(value, today, zone);
    return value;
}

std::vector<std::string> DemoData::documentNames() const
{
    std::vector<std::string> names;
    names.reserve(m_documents.size());
    for (const auto &entry : m_documents)
        names.push_back(entry.first);
    return names;
}

} // namespace Fake
