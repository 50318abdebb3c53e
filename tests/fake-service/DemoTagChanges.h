// What the demo user does with their tags, kept for the service's life as a real service keeps
// it, so that the tag list, the totals and the transactions show every change: tags made, tags
// opened, and tags added to or taken from transactions one at a time or by filters. On the first
// request the demo also holds "Gifts", opened the day before and carried by purchases on the
// edges of the tag periods (the first day of the month, the last and the first day of the month
// before, the first day of the last 90 days and the day before it), and "Home office", made but
// never used or opened. Refusals carry the service's codes ({"error": code}). Safe to use from
// any thread.
#pragma once

#include "DemoLedger.h"
#include "DemoTags.h"
#include "DemoToday.h"
#include "RouteTable.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Fake {

class DemoTagChanges
{
public:
    // The most tags a user may make, and the most one transaction may carry.
    static constexpr int tagLimit = 100;
    static constexpr int tagsPerTransaction = 10;

    // The year is asked for on the first request, not before: drawing it takes a moment. Tags
    // are made and opened at the moment `today` reads.
    DemoTagChanges(DemoYear year, std::shared_ptr<const DemoToday> today);

    // Adds the routes that change tags to the table (making one, adding it to and taking it from
    // a transaction, applying it by filters, reporting it opened), where they win over those
    // already in it.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoTagChanges> changes);

    // Puts the tags as they are now on the transactions of a copy of the year.
    void applyTo(DemoLedger &copy);
    // Every tag the user has, for DemoTags' answers.
    std::vector<DemoTags::Known> known();
    // Raised by every change, so that a copy of the year made for them can be kept until it is
    // out of date.
    unsigned long version();

private:
    using Tags = std::vector<DemoLedger::Tag>;

    Answer handle(const std::function<Answer()> &act);
    void seedOnce();
    // The transaction's tags as they are now.
    const Tags &tagsOf(const DemoLedger::Transaction &transaction) const;
    const DemoLedger::Transaction *transaction(const std::string &id) const;
    const DemoTags::Known *tag(const std::string &id) const;

    Answer create(const RecordedRequest &request);
    Answer add(const RecordedRequest &request);
    Answer remove(const RecordedRequest &request);
    Answer apply(const RecordedRequest &request);
    Answer opened(const RecordedRequest &request);

    const DemoYear m_year;
    const std::shared_ptr<const DemoToday> m_today;
    std::mutex m_mutex;
    std::shared_ptr<const DemoLedger> m_ledger;
    std::vector<DemoTags::Known> m_known;
    // The tags of the transactions whose tags changed, by transaction id.
    std::map<std::string, Tags> m_changed;
    int m_lastId = 0;
    unsigned long m_version = 0;
};

} // namespace Fake
