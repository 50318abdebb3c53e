#include "DemoData.h"

#include <fstream>
#include <stdexcept>

namespace Fake {

namespace {

nlohmann::json parseFile(const std::filesystem::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read demo file " + file.string());
    try {
        return nlohmann::json::parse(stream);
    } catch (const nlohmann::json::parse_error &error) {
        throw std::runtime_error("demo file " + file.string() + " is not JSON: " + error.what());
    }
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

std::vector<std::string> DemoData::documentNames() const
{
    std::vector<std::string> names;
    names.reserve(m_documents.size());
    for (const auto &entry : m_documents)
        names.push_back(entry.first);
    return names;
}

} // namespace Fake
