/*
 * Turns the ledger into the JSON and CSV answers about the user's bank records. Accounts,
 * connections and recurring expenses go out whole through page(), while a transaction request is
 * first read by readQuery(), then matched by passes() against the whole ledger, and only then cut
 * to a page or written as CSV. Nothing is remembered between calls: the user's changes to bills
 * come in as arguments, and recategorised() edits a copy. The filtered lists are pointers into the
 * ledger, so the ledger must outlive them. A malformed query value throws before a transaction is
 * looked at.
 */
#include "DemoRecords.h"

#include "DemoWire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace Fake::DemoRecords {

namespace {

using namespace std::chrono;
using namespace Fake::DemoWire;
using nlohmann::json;
using Role = DemoLedger::AccountRole;
using Bill = DemoLedger::Bill;
using Transaction = DemoLedger::Transaction;

constexpr std::size_t defaultPageSize = 50;

struct Connection
{
    const char *id;
    const char *institution;
    // The last synchronisation, in hours from the start of the day; negative for the day before.
    int syncedHour;
};

constexpr std::array bankConnections {
        Connection {"a6c1e9f4-2d7b-4e83-9b5a-0f8d3c6e1a27", "Harbour Bank", 0},
        Connection {"d93b5f2a-6e1c-4a78-8c0d-4b7e2a9f5c16", "Meridian Global", -3},
};

// `results` must be an array, as its size becomes the count. Both links are null because the
// callers put their whole list on this one page; transactions() builds its own object, since it
// has real links.
json page(const json &results)
{
    return {{"count", results.size()},
            {"next", nullptr},
            {"previous", nullptr},
            {"results", results}};
}

json textOrNull(const std::string &text)
{
    // Both branches are wrapped in json so that the conditional has one type. An empty text thus
    // reaches the client as null, not as "".
    return text.empty() ? json(nullptr) : json(text);
}

// The filters of one request. An empty text or a false flag means the filter was not asked for,
// and passes() then lets every transaction through it. The filters add up: a transaction must pass
// all that are set.
struct TransactionQuery
{
    // Lower-cased.
    std::string search;
    // Lower-cased; a recurring expense's label or merchant, as the detail of one asks.
    std::string pattern;
    // Compared as it came with what transactionType() returns, so a value other than "debit" or
    // "credit" matches nothing.
    std::string transactionType;
    std::string category;
    std::string tag;
    // Kept as yyyy-MM-dd text, which passes() compares with the text of the transaction's day.
    std::string fromDay;
    std::string toDay;
    std::string accountId;
    bool uncategorised = false;
    bool excludeInternalTransfers = false;
    std::size_t limit = defaultPageSize;
    std::size_t offset = 0;
    // Every item but "limit" and "offset", for the links to other pages.
    std::vector<std::pair<std::string, std::string>> kept;
};

// Takes nothing but digits, over the full length of the value. The parse of "12a" stops at the
// "a", short of the end; "-1" fails since the number is unsigned; a number too large for
// std::size_t comes back as an error. Each is refused, as is a value below `lowest`: "0" is fine
// for an offset but not for a limit.
std::size_t wholeNumber(const std::string &name, const std::string &value, std::size_t lowest)
{
    std::size_t number = 0;
    const auto end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || error != std::errc() || stop != end || number < lowest)
        throw std::invalid_argument("\"" + name + "\" must be a whole number of at least "
                                    + std::to_string(lowest) + ", not \"" + value + "\"");
    return number;
}

std::string queryDay(const std::string &name, const std::string &value)
{
    // '#' stands for one digit.
    constexpr std::string_view shape = "####-##-##";
    // The cast to unsigned char is needed because std::isdigit is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    const auto fits = [](char character, char expected) {
        return expected == '#' ? std::isdigit(static_cast<unsigned char>(character)) != 0
                               : character == expected;
    };
    // The form of std::equal with both ends compares the lengths too, so "2024-3-5" fails.
    // Zero-padded days of one width are what lets passes() order them as plain text.
    if (!std::equal(value.begin(), value.end(), shape.begin(), shape.end(), fits))
        throw std::invalid_argument("\"" + name + "\" must be a day written yyyy-MM-dd, not \""
                                    + value + "\"");
    return value;
}

// Reads the items in order, so when a name is repeated the last value wins. Names without a branch
// here filter nothing, yet they stay in `kept` and so appear in the page links.
TransactionQuery readQuery(const std::vector<std::pair<std::string, std::string>> &items)
{
    TransactionQuery query;
    for (const auto &[name, value] : items) {
        // "limit" and "offset" skip `kept` because pageLink() writes its own values for them; kept
        // as well, they would stand twice in each link.
        if (name == "limit") {
            query.limit = wholeNumber(name, value, 1);
            continue;
        }
        if (name == "offset") {
            query.offset = wholeNumber(name, value, 0);
            continue;
        }
        query.kept.emplace_back(name, value);
        if (name == "search")
            query.search = lowerCase(value);
        else if (name == "pattern")
            query.pattern = lowerCase(value);
        else if (name == "transaction_type")
            query.transactionType = value;
        // The insights' drill-down names its category by the label the spending breakdown
        // gave, which is the demo's category.
        else if (name == "category" || name == "group")
            query.category = value;
        else if (name == "uncategorised")
            query.uncategorised = value == "true";
        else if (name == "tag")
            query.tag = value;
        else if (name == "from_date")
            query.fromDay = queryDay(name, value);
        else if (name == "to_date")
            query.toDay = queryDay(name, value);
        else if (name == "accountId")
            query.accountId = value;
        else if (name == "exclude_internal_transfers")
            query.excludeInternalTransfers = value == "true";
    }
    return query;
}

std::string transactionType(const Transaction &transaction)
{
    // Amounts are signed, with money going out below zero. An amount of exactly zero counts as a
    // credit.
    return transaction.amount < 0 ? "debit" : "credit";
}

// A pattern that names a bill by its label or merchant (ignoring case) stands for that bill's
// charges, as the service matches them; any other pattern is looked for as "search" is.
bool matchesPattern(const std::string &pattern, const DemoLedger &ledger,
                    const Transaction &transaction)
{
    // `pattern` must already be lower-cased, as readQuery() leaves it, since only the other side
    // of each comparison is lowered here.
    const auto &bills = ledger.bills();
    const auto named = std::ranges::find_if(bills, [&](const DemoLedger::Bill &bill) {
        return lowerCase(bill.label) == pattern || lowerCase(bill.merchant) == pattern;
    });
    // Once a bill is named, its id alone decides. A bill without charges therefore gives an empty
    // list rather than falling back to a text search, and another purchase at the same merchant is
    // left out.
    if (named != bills.end())
        return transaction.billId == named->id;
    return lowerCase(transaction.merchant).find(pattern) != std::string::npos
            || lowerCase(transaction.description).find(pattern) != std::string::npos;
}

// Every page of a history filters the whole ledger, so nothing is worked out for a filter the
// query does not hold: writing out the day of each of 100,000 transactions held every page some
// 20 ms, two thirds of the time a long history took to load.
bool passes(const TransactionQuery &query, const DemoLedger &ledger, const Transaction &transaction)
{
    // Called only when a day limit is set, as it has to write out the transaction's day. Text
    // order equals calendar order here: "2024-02-29" sorts before "2024-03-01".
    const auto inDays = [&] {
        const auto day = dayText(transaction.day);
        return (query.fromDay.empty() || day >= query.fromDay)
                && (query.toDay.empty() || day <= query.toDay);
    };
    const auto holdsSearch = [&](const std::string &text) {
        return lowerCase(text).find(query.search) != std::string::npos;
    };
    const auto tagged = [&] {
        return std::ranges::any_of(transaction.tags,
                                   [&](const DemoLedger::Tag &tag) { return tag.id == query.tag; });
    };
    // Each line first asks whether its filter is unset, and the short circuit then skips the work
    // behind it. Keep that order when adding a filter, or each transaction pays for it on each
    // page. A category together with "uncategorised" matches nothing, as the transaction's
    // category would have to be both filled and empty.
    return (query.search.empty() || holdsSearch(transaction.merchant)
            || holdsSearch(transaction.description))
            && (query.pattern.empty() || matchesPattern(query.pattern, ledger, transaction))
            && (query.transactionType.empty()
                || query.transactionType == transactionType(transaction))
            && (query.category.empty() || query.category == transaction.category)
            && (!query.uncategorised || transaction.category.empty())
            && (query.tag.empty() || tagged())
            && ((query.fromDay.empty() && query.toDay.empty()) || inDays())
            && (query.accountId.empty()
                || query.accountId == ledger.account(transaction.account).id)
            && !(query.excludeInternalTransfers && transaction.isInternalTransfer);
}

// Leaves the unreserved characters of a URL as they are and writes each other byte as % and two
// hex digits. It works on bytes, not characters: a space becomes %20 and a UTF-8 "é" becomes
// %C3%A9.
std::string percentEncoded(const std::string &text)
{
    constexpr auto hexDigits = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned, so that a byte above 127 stays positive for std::isalnum and for the shift that
    // picks the first hex digit.
    for (const unsigned char character : text) {
        if (std::isalnum(character) || character == '-' || character == '.' || character == '_'
            || character == '~') {
            encoded += char(character);
        } else {
            encoded += '%';
            encoded += hexDigits[character >> 4];
            encoded += hexDigits[character & 0xf];
        }
    }
    return encoded;
}

// Repeats the request's filters so that the other page is cut from the same list. With an empty
// baseUrl, "search" as "tea shop", a limit of 50 and an offset of 100 it gives
// "bank/transactions/?search=tea%20shop&limit=50&offset=100".
std::string pageLink(const std::string &baseUrl, const TransactionQuery &query, std::size_t offset)
{
    std::string link = baseUrl + "bank/transactions/?";
    for (const auto &[name, value] : query.kept)
        link += percentEncoded(name) + "=" + percentEncoded(value) + "&";
    return link + "limit=" + std::to_string(query.limit) + "&offset=" + std::to_string(offset);
}

json recurringExpense(const DemoLedger &ledger, const Bill &bill)
{
    const auto history = ledger.history(bill);
    // The average and the yearly total come from the bill's charges in the ledger: an average of
    // 1250 cents at 12 charges a year makes 15000. "lastCharged" is null for a bill not charged
    // yet, while "nextExpected" is always written.
    return {
            {"id", bill.id},
            {"label", bill.label},
            {"merchantName", bill.merchant},
            {"averageAmount", moneyText(history.averageCharge())},
            {"frequency", frequencyText(bill.frequency)},
            {"lastCharged", history.lastCharged ? json(dayText(*history.lastCharged)) : json()},
            {"nextExpected", dayText(ledger.nextCharge(bill))},
            {"category", bill.category},
            {"categoryLabel", bill.category},
            {"annualTotal", moneyText(history.averageCharge() * bill.chargesPerYear())},
            {"occurrenceCount", history.charges},
            {"confirmed", bill.confirmed},
            {"reminderDaysBefore",
             bill.reminderDaysBefore ? json(*bill.reminderDaysBefore) : json(nullptr)},
    };
}

// Keeps the ledger's own order, on which the pages and the export rely. The pointers lead into the
// ledger's list, so no transaction is copied for a page that may show only 50 of them.
std::vector<const Transaction *> passingTransactions(const DemoLedger &ledger,
                                                     const TransactionQuery &query)
{
    std::vector<const Transaction *> matching;
    for (const auto &transaction : ledger.transactions()) {
        if (passes(query, ledger, transaction))
            matching.push_back(&transaction);
    }
    return matching;
}

// Quoted when it holds a separator, a quote or a line break, with its quotes doubled.
std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char character : text)
        quoted += character == '"' ? std::string("\"\"") : std::string(1, character);
    return quoted + '"';
}

} // namespace

json transactionJson(const DemoLedger &ledger, const Transaction &transaction)
{
    const auto &account = ledger.account(transaction.account);
    json tags = json::array();
    for (const auto &tag : transaction.tags)
        tags.push_back({{"id", tag.id}, {"name", tag.name}});
    const auto &foreign = transaction.foreignAmount;
    // The service sends magnitudes; the type says which way the money went.
    const auto magnitude = [](Cents cents) {
        return moneyText(cents < 0 ? -cents : cents);
    };
    // Null when the transaction has no roundup at all, which differs from a roundup present but
    // not yet invested.
    const json roundup = transaction.roundup ? json {{"amount", moneyText(*transaction.roundup)},
                                                     {"currency", DemoLedger::homeCurrency},
                                                     {"invested", transaction.roundupInvested}}
                                             : json(nullptr);
    return {
            {"id", transaction.id},
            {"transactionDate", momentText(transaction.at)},
            {"amount", magnitude(transaction.amount)},
            {"currency", DemoLedger::homeCurrency},
            {"originalAmount", foreign ? json(magnitude(*foreign)) : json(nullptr)},
            {"originalCurrency", foreign ? json(DemoLedger::foreignCurrency) : json(nullptr)},
            {"transactionType", transactionType(transaction)},
            {"description", transaction.description},
            {"merchantName", textOrNull(transaction.merchant)},
            {"category", textOrNull(transaction.category)},
            {"categoryLabel", textOrNull(transaction.category)},
            {"isIncome", transaction.isIncome},
            {"accountId", account.id},
            {"accountName", account.name},
            {"institution", account.institution},
            {"roundup", roundup},
            {"originalCategory", textOrNull(transaction.originalCategory)},
            {"isRecategorised", !transaction.originalCategory.empty()},
            {"tags", tags},
            {"sharedBudgetId", textOrNull(transaction.sharedBudgetId)},
    };
}

json profile()
{
    return {{"id", "3f6b1d2e-8a47-4c59-b0e3-91d7c2a5f864"},
            {"email", "demo@orvanta.example"},
            {"firstName", "Maya"},
            {"lastName", "Lindqvist"},
            {"displayCurrency", DemoLedger::homeCurrency},
            {"hasPassword", true},
            {"language", "en"}};
}

json accounts(const DemoLedger &ledger)
{
    json results = json::array();
    for (const auto role : DemoLedger::accountRoles) {
        const auto &account = ledger.account(role);
        const Cents balance = ledger.statedBalance(role);
        // With a credit limit the balance is what has been used of it: a limit of 500000 cents and
        // a balance of 120000 leave 380000 available. Other accounts have their whole balance
        // available.
        const Cents available = account.creditLimit ? *account.creditLimit - balance : balance;
        // "balance" is in the home currency for all accounts, so that they can be added up. An
        // account held in another currency also gives its balance in that currency; for the rest
        // both original fields are null.
        const bool foreign = account.currency != DemoLedger::homeCurrency;
        results.push_back({
                {"id", account.id},
                {"institution", account.institution},
                {"accountName", account.name},
                {"maskedNumber", account.maskedNumber},
                {"accountType", account.type},
                {"balance", moneyText(balance)},
                {"availableBalance", moneyText(available)},
                {"currency", DemoLedger::homeCurrency},
                {"originalBalance",
                 foreign ? json(moneyText(ledger.currentBalance(role))) : json(nullptr)},
                {"originalCurrency", foreign ? json(account.currency) : json(nullptr)},
                {"isActive", true},
        });
    }
    return page(results);
}

json connections(const DemoLedger &ledger)
{
    json results = json::array();
    for (const auto &connection : bankConnections) {
        // Counted from the start of the ledger's last day in the ledger's time zone, so -3 falls
        // late in the evening of the day before.
        const auto synced = ledger.zone().momentOf(ledger.lastDay(), hours(connection.syncedHour));
        results.push_back({{"id", connection.id},
                           {"institutionName", connection.institution},
                           {"status", "connected"},
                           {"lastSyncedAt", momentText(synced)},
                           {"awaitingFirstData", false}});
    }
    return page(results);
}

json recurringExpenses(const DemoLedger &ledger, const std::vector<DemoLedger::Bill> &bills)
{
    json results = json::array();
    for (const auto &bill : bills)
        results.push_back(recurringExpense(ledger, bill));
    return page(results);
}

json recurringSummary(const DemoLedger &ledger, const std::vector<DemoLedger::Bill> &bills,
                      const json &handedOver, DemoLanguage language)
{
    const auto today = ledger.lastDay();
    const year_month_day date(today);
    // The bounds are those of the calendar month, not of the days gone by, so charges still to
    // come this month are in the total. For a last day of 2024-02-10 they are February 1 and 29.
    const sys_days monthStart = date.year() / date.month() / 1;
    const sys_days monthEnd = date.year() / date.month() / last;
    const Bill *next = nullptr;
    Cents thisMonth = 0;
    int unconfirmed = 0;
    for (const auto &bill : bills) {
        // An unconfirmed bill is only counted: it adds nothing to the month's total and cannot be
        // the next charge.
        if (!bill.confirmed) {
            ++unconfirmed;
            continue;
        }
        // A bill can fall due more than once in a month: four due dates at an average of 1500
        // cents add 6000.
        const auto charges = Cents(bill.dueDates(monthStart, monthEnd).size());
        thisMonth += ledger.history(bill).averageCharge() * charges;
        // The strict comparison keeps the earlier bill of the list when two are due on the same
        // day.
        if (!next || ledger.nextCharge(bill) < ledger.nextCharge(*next))
            next = &bill;
    }
    // The charges handed over add to this count alone, not to the total or the next charge. Each
    // must hold "confirmed", as at() throws when the key is absent.
    unconfirmed += int(std::ranges::count(
            handedOver, json(false), [](const json &charge) { return charge.at("confirmed"); }));
    return {{"totalConfirmedThisMonth", moneyText(thisMonth)},
            {"nextConfirmed", next ? recurringExpense(ledger, *next) : json(nullptr)},
            {"unconfirmedCount", unconfirmed},
            // Nothing to confirm is not a message to show.
            {"unconfirmedMessage",
             unconfirmed == 0
                     ? json(nullptr)
                     : json(std::to_string(unconfirmed)
                            + (unconfirmed == 1
                                       ? inLanguage(language, " new recurring charge to confirm.",
                                                    " cargo recurrente nuevo por confirmar.")
                                       : inLanguage(
                                               language, " new recurring charges to confirm.",
                                               " cargos recurrentes nuevos por confirmar.")))}};
}

json incomeInsights(const DemoLedger &ledger)
{
    // The explicit json::array keeps the single object inside a list.
    return json::array({{{"sourceLabel", DemoLedger::payer},
                         {"inferredNetPay", moneyText(ledger.pay())},
                         {"payCycle", "fortnightly"},
                         {"nextPayDate", dayText(ledger.paysFrom())},
                         {"confidenceScore", 0.97}}});
}

json transactions(const DemoLedger &ledger,
                  const std::vector<std::pair<std::string, std::string>> &query,
                  const std::string &baseUrl)
{
    const auto wanted = readQuery(query);
    // The whole list is needed even for one page, since its size gives "count" and decides whether
    // there is a next page.
    const auto matching = passingTransactions(ledger, wanted);
    json results = json::array();
    // An offset beyond the matches gives an empty page, not an error: with 120 matches, offset 200
    // and limit 50, `end` is 120 and the loop does not run.
    const auto end = std::min(matching.size(), wanted.offset + wanted.limit);
    for (auto index = wanted.offset; index < end; ++index)
        results.push_back(transactionJson(ledger, *matching[index]));
    // Taking off the smaller of the two stops the unsigned subtraction from wrapping below zero.
    // With a limit of 50, offset 120 leads back to 70 and offset 30 to 0.
    const auto previousOffset = wanted.offset - std::min(wanted.offset, wanted.limit);
    return {
            {"count", matching.size()},
            {"next", end < matching.size() ? json(pageLink(baseUrl, wanted, end)) : json(nullptr)},
            {"previous",
             wanted.offset > 0 ? json(pageLink(baseUrl, wanted, previousOffset)) : json(nullptr)},
            {"results", results},
    };
}

std::vector<const Transaction *>
matchingTransactions(const DemoLedger &ledger,
                     const std::vector<std::pair<std::string, std::string>> &query)
{
    // "limit" and "offset" are still read here, so a malformed one throws although neither is
    // applied.
    return passingTransactions(ledger, readQuery(query));
}

std::string transactionsCsv(const DemoLedger &ledger,
                            const std::vector<std::pair<std::string, std::string>> &query)
{
    // The column names must stay in the order of `fields` below.
    std::string csv = "date,description,merchant,category,amount,currency,account\n";
    for (const auto *transaction : passingTransactions(ledger, readQuery(query))) {
        // The amount keeps its sign, unlike in transactionJson(), as no column tells a debit from
        // a credit. The currency is made a std::string because std::array deduces its type only
        // when all its elements share one.
        const std::array fields {
                momentText(transaction->at),
                transaction->description,
                transaction->merchant,
                transaction->category,
                moneyText(transaction->amount),
                std::string(DemoLedger::homeCurrency),
                ledger.account(transaction->account).name,
        };
        for (std::size_t index = 0; index < fields.size(); ++index) {
            if (index > 0)
                csv += ',';
            csv += csvField(fields[index]);
        }
        csv += '\n';
    }
    return csv;
}

std::optional<json> recategorised(const DemoLedger &ledger, const std::string &id,
                                  const std::string &category)
{
    const auto &all = ledger.transactions();
    const auto found = std::ranges::find(all, id, &Transaction::id);
    if (found == all.end())
        return std::nullopt;
    // A copy, since the ledger is shared and stays as it is. The change lives only in the answer.
    Transaction changed = *found;
    // The first move saves the bank's category; one already saved is kept, so later moves do not
    // overwrite it. From "Groceries" to "Dining", the original becomes "Groceries" and the
    // category "Dining".
    if (changed.originalCategory.empty())
        changed.originalCategory = changed.category;
    // Back to the bank's own category when none is given.
    changed.category = category.empty() ? changed.originalCategory : category;
    // Back at the bank's category there is nothing to undo. Clearing the original makes
    // transactionJson() write it as null and "isRecategorised" as false.
    if (changed.category == changed.originalCategory)
        changed.originalCategory.clear();
    return json {{"transaction", transactionJson(ledger, changed)},
                 {"ruleSaved", false},
                 {"otherTransactionsUpdated", 0},
                 {"leftSharedBudget", nullptr}};
}

} // namespace Fake::DemoRecords
