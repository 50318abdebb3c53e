// The demo documents the fake service answers with: every *.json file of its data directory,
// parsed once when the service is made, so that a broken file is reported before any request.
//
// The demo world is always current: wherever a text of a document holds "{{today}}", or
// "{{today-N}}" or "{{today+N}}" for a whole number of days N, that part names a day counted from
// the user's today, and placeDays writes it "yyyy-MM-dd". A time of day after it is on the user's
// own clock: "{{today-2}}T07:45:00Z" is 07:45 the day before yesterday in her zone, written as the
// moment (in UTC) it is. The documents keep their days named: what is made from them counts them
// from the user's today where it is of the day (the daily challenges, the trivia, an answer made
// on request), and from the day the world began where it tells the past or a day it counts down
// to (the inbox's events, badges, perks, donations, goal deadlines, the quest, the boards), so that
// those stay on their days as the user lives on (DemoToday.h).
#pragma once

#include "DemoZone.h"

#include <nlohmann/json.hpp>

#include <chrono>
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
    // Throws std::runtime_error naming the directory or the file that cannot be read, or the file
    // and the text of a day it cannot place.
    explicit DemoData(const std::filesystem::path &directory);

    // The document as written, its days named. Throws std::out_of_range naming the file when the
    // directory has no such document.
    const nlohmann::json &document(std::string_view fileName) const;
    // Every file name, in order.
    std::vector<std::string> documentNames() const;

    // The value with every day its texts name written out, counted from `today`, and the times of
    // day after them in `zone`. Throws std::runtime_error naming the text of a day it cannot
    // place.
    static nlohmann::json placeDays(nlohmann::json value, std::chrono::sys_days today,
                                    const DemoZone &zone = DemoZone());

private:
    std::filesystem::path m_directory;
    std::map<std::string, nlohmann::json, std::less<>> m_documents;
};

} // namespace Fake
