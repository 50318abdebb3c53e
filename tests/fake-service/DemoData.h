// The demo documents the fake service answers with: every *.json file of its data directory,
// parsed once when the service is made, so that a broken file is reported before any request.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Fake {

class DemoData
{
public:
    // Throws std::runtime_error naming the directory or the file that cannot be read.
    explicit DemoData(const std::filesystem::path &directory);

    // Throws std::out_of_range naming the file when the directory has no such document.
    const nlohmann::json &document(std::string_view fileName) const;
    // Every file name, in order.
    std::vector<std::string> documentNames() const;

private:
    std::filesystem::path m_directory;
    std::map<std::string, nlohmann::json, std::less<>> m_documents;
};

} // namespace Fake
