/*
 * Loads the JSON files directly inside one directory and keeps them parsed, by file name, for the
 * life of the object. Loading happens once in the constructor, and parseFile also tries out the
 * day names there, so a misspelt one fails at the start. Documents are handed out with their day
 * names still in place. A caller passes what it takes from them through placeDays, which rewrites
 * a copy for the day it is given.
 */
#include "DemoData.h"

#include "DemoWire.h"

#include <charconv>
#include <fstream>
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
    // For "today-12" the offset is "-12", the digits are "12" and the result is 12 days earlier.
    // An unsigned count makes from_chars refuse a second sign, as in "today--1", and the
    // comparison with the end refuses trailing text, as in "today+3d".
    unsigned count = 0;
    const auto digits = offset.substr(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if ((offset[0] != '+' && offset[0] != '-') || digits.empty() || error != std::errc()
        || end != digits.data() + digits.size())
        throw std::invalid_argument("no such day");
    return today + days(offset[0] == '+' ? int(count) : -int(count));
}

// Copies the text piece by piece. In "a{{today}}b" the opening is at 1, the name at 3 and the
// closing at 8, so "a" and the day are appended and the search goes on from 10.
std::string withDays(const std::string &text, sys_days today)
{
    std::string placed;
    std::size_t from = 0;
    for (auto opening = text.find(dayOpening); opening != std::string::npos;
         opening = text.find(dayOpening, from)) {
        // The search starts at the opening, so a "}}" earlier in the text is not taken for its
        // end.
        const auto closing = text.find(dayClosing, opening);
        const auto nameStart = opening + dayOpening.size();
        const auto name = std::string_view(text).substr(
                nameStart, closing == std::string::npos ? std::string::npos : closing - nameStart);
        try {
            if (closing == std::string::npos)
                throw std::invalid_argument("unclosed");
            placed += text.substr(from, opening - from) + DemoWire::dayText(namedDay(name, today));
        } catch (const std::invalid_argument &) {
            throw std::runtime_error("the day \"" + std::string(name)
                                     + "\" is not today, today-N or today+N");
        }
        from = closing + dayClosing.size();
    }
    // `from` is still 0 only when no day was replaced, as a replaced one moves it past its closing
    // braces.
    return from == 0 ? text : placed + text.substr(from);
}

// Walks arrays and objects to their texts. Iterating an object yields its values, so keys are left
// as they are.
void placeDaysIn(nlohmann::json &value, sys_days today)
{
    if (value.is_string()) {
        value = withDays(value.get<std::string>(), today);
        return;
    }
    if (value.is_structured()) {
        for (auto &element : value)
            placeDaysIn(element, today);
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
        // Subdirectories are not entered, and the extension must be in lower case.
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

nlohmann::json DemoData::placeDays(nlohmann::json value, sys_days today)
{
    placeDaysIn(value, today);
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
