/*
 * Builds the JSON answers for the tag list and the tag summary. Both go through totalsOver(),
 * which gathers the ledger's transactions by tag id, lays the known tags over the result and sorts
 * it by name; the list passes an open range, the summary one read from its query. Nothing is kept
 * between calls.
 */
#include "DemoTags.h"

#include "DemoWire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Fake::DemoTags {

namespace {

using namespace std::chrono;
using namespace Fake::DemoWire;
using nlohmann::json;
using Transaction = DemoLedger::Transaction;

struct TagTotals
{
    std::string id;
    std::string name;
    int count = 0;
    // Sum of the amounts below zero, so it is zero or negative until summary() turns its sign.
    Cents out = 0;
    Cents in = 0;
    // Transactions are listed newest first, so the last one seen is the first use.
    sys_seconds firstUse;
    std::optional<sys_seconds> lastOpenedAt;
};

// A bound that is not set does not limit, so a default DayRange holds every transaction. If `from`
// lies after `to`, it holds none.
struct DayRange
{
    std::optional<sys_days> from;
    std::optional<sys_days> to;

    bool holds(const Transaction &transaction) const
    {
        const auto day = transaction.day;
        return (!from || day >= *from) && (!to || day <= *to);
    }
};

// In the order of their names. Every tag of the year and every known one is listed, though none
// of its transactions lies in the range.
std::vector<TagTotals> totalsOver(const DemoLedger &ledger, const DayRange &range,
                                  const std::vector<Known> &known)
{
    // Keyed by id, so two tags that share a name keep separate totals.
    std::map<std::string, TagTotals> byId;
    for (const auto &transaction : ledger.transactions()) {
        for (const auto &tag : transaction.tags) {
            // The entry is made and its first use noted before the range is tested. A tag used
            // only outside the range is thus still listed with zeros, and firstUse comes from the
            // whole ledger.
            auto &totals = byId[tag.id];
            totals.id = tag.id;
            totals.name = tag.name;
            totals.firstUse = transaction.at;
            if (!range.holds(transaction))
                continue;
            // The sign picks the side: -1250 goes to `out`, 300 to `in`, and a zero amount to
            // `in`.
            ++totals.count;
            (transaction.amount < 0 ? totals.out : totals.in) += transaction.amount;
        }
    }
    // Runs after the transactions so that what is known wins: its name replaces the one on the
    // ledger, and createdAt, where set, replaces the first use. A tag no transaction carries gets
    // its entry here.
    for (const auto &tag : known) {
        auto &totals = byId[tag.id];
        totals.id = tag.id;
        totals.name = tag.name;
        if (tag.createdAt)
            totals.firstUse = *tag.createdAt;
        totals.lastOpenedAt = tag.lastOpenedAt;
    }
    std::vector<TagTotals> list;
    for (auto &[id, totals] : byId)
        list.push_back(std::move(totals));
    // Names compare byte by byte, so capitals sort before small letters: "Work" comes before
    // "home".
    std::ranges::sort(list, {}, &TagTotals::name);
    return list;
}

sys_days queryDay(const std::string &name, const std::string &value)
{
    // Reads exactly `length` digits. from_chars takes no sign or leading space for an unsigned,
    // and a stop before the end, as in "2x", gives nothing.
    const auto number = [&](std::size_t from, std::size_t length) -> std::optional<unsigned> {
        unsigned parsed = 0;
        const char *begin = value.data() + from;
        const auto [stop, error] = std::from_chars(begin, begin + length, parsed);
        return error == std::errc() && stop == begin + length ? std::optional(parsed)
                                                              : std::nullopt;
    };
    // Fixes the length and both dashes first, which also keeps the reads below inside the text.
    // "2026-2-01" has nine characters and falls through to the throw.
    if (value.size() == 10 && value[4] == '-' && value[7] == '-') {
        const auto yearNumber = number(0, 4);
        const auto monthNumber = number(5, 2);
        const auto dayNumber = number(8, 2);
        if (yearNumber && monthNumber && dayNumber) {
            const year_month_day date {year(int(*yearNumber)), month(*monthNumber),
                                       day(*dayNumber)};
            // Digits alone do not make a day: 2026-02-30 parses but is not in the calendar, so it
            // is refused too.
            if (date.ok())
                return sys_days(date);
        }
    }
    throw std::invalid_argument("\"" + name + "\" must be a day written yyyy-MM-dd, not \"" + value
                                + "\"");
}

json openedText(const std::optional<sys_seconds> &moment)
{
    return moment ? json(momentText(*moment)) : json(nullptr);
}

} // namespace

json tags(const DemoLedger &ledger, const std::vector<Known> &known)
{
    json list = json::array();
    for (const auto &totals : totalsOver(ledger, {}, known)) {
        list.push_back({{"id", totals.id},
                        {"name", totals.name},
                        {"transactionCount", totals.count},
                        {"lastOpenedAt", openedText(totals.lastOpenedAt)},
                        {"createdAt", momentText(totals.firstUse)}});
    }
    return list;
}

json summary(const DemoLedger &ledger,
             const std::vector<std::pair<std::string, std::string>> &query,
             const std::vector<Known> &known)
{
    DayRange range;
    json fromDate = nullptr;
    json toDate = nullptr;
    // Bounds are echoed as they were written, after queryDay() has accepted them. If an item is
    // repeated, the last one counts.
    for (const auto &[name, value] : query) {
        if (name == "from_date") {
            range.from = queryDay(name, value);
            fromDate = value;
        } else if (name == "to_date") {
            range.to = queryDay(name, value);
            toDate = value;
        }
    }
    json totals = json::array();
    // Money out is written as a magnitude: debits of -1250 and -300 leave `out` at -1550, and 1550
    // is what gets formatted.
    for (const auto &tag : totalsOver(ledger, range, known)) {
        totals.push_back({{"id", tag.id},
                          {"name", tag.name},
                          {"transactionCount", tag.count},
                          {"totalOut", moneyText(-tag.out)},
                          {"totalIn", moneyText(tag.in)},
                          {"unconvertedCount", 0},
                          {"lastOpenedAt", openedText(tag.lastOpenedAt)}});
    }
    return {{"currency", DemoLedger::homeCurrency},
            {"fromDate", fromDate},
            {"toDate", toDate},
            {"tags", totals}};
}

} // namespace Fake::DemoTags
