#include "DemoTax.h"

#include "Answer.h"
#include "DemoLedger.h"
#include "DemoWire.h"
#include "RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Fake::DemoTax {

namespace {

using json = nlohmann::json;
using namespace std::chrono;

constexpr int claimableCount = 120;
// What one person's salary pay earns before the tax withheld from it, of which DemoLedger::netPay
// reaches the bank.
constexpr Cents grossPay = 4'310'00;

// The financial year that holds today, which begins on 1 July, and the one before it.
struct TaxYears
{
    explicit TaxYears(sys_days day)
        : today(day)
    {
        const year_month_day date(day);
        const auto startYear = date.month() >= July ? date.year() : date.year() - years(1);
        currentStart = sys_days(startYear / July / 1);
        earlierStart = sys_days((startYear - years(1)) / July / 1);
    }

    std::string current() const { return DemoWire::dayText(currentStart); }
    std::string earlier() const { return DemoWire::dayText(earlierStart); }
    std::string endOf(std::string_view start) const
    {
        const auto first = DemoWire::dayOf(start).value();
        return DemoWire::dayText(sys_days(year_month_day(first) + years(1)) - days(1));
    }
    // The day `share` percent of the way from the year's start to today.
    std::string dayOfCurrent(int share) const
    {
        return DemoWire::dayText(currentStart + (today - currentStart) * share / 100);
    }
    // The same day of the earlier year.
    std::string dayOfEarlier(int share) const
    {
        return DemoWire::dayText(earlierStart + days(365) * share / 100);
    }

    sys_days today;
    sys_days currentStart;
    sys_days earlierStart;
};

json pays(const TaxYears &years, const DemoLedger &ledger, std::string_view fyStart);

// What the user has told the tax tools, kept for the service's life: the occupation, the kinds of
// the purchases picked (null for one unpicked), and the pays of each year as entered, changed and
// removed. Its members are used under its lock.
struct TaxBook
{
    explicit TaxBook(DemoYear year)
        : ledger(std::move(year))
        , years(ledger()->lastDay())
    { }

    // The pays of the year that starts on `fyStart`: as the user left them once changed, until
    // then those of the ledger as it is now (a bank connected later brings its deposits).
    json &yearPays(const std::string &fyStart)
    {
        if (!changed.contains(fyStart))
            kept[fyStart] = pays(years, *ledger(), fyStart);
        return kept.at(fyStart);
    }
    json &changingPays(const std::string &fyStart)
    {
        auto &pays = yearPays(fyStart);
        changed.insert(fyStart);
        return pays;
    }

    const DemoYear ledger;
    const TaxYears years;
    std::mutex mutex;
    std::string occupation = "nurse";
    std::map<std::string, json> picks;
    // By the day each year starts.
    std::map<std::string, json> kept;
    std::set<std::string> changed;
    int lastId = 0;
};

std::optional<std::string> queryItem(const RecordedRequest &request, std::string_view name)
{
    for (const auto &[key, value] : request.query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

Answer refusal(int status, const std::string &code)
{
    return Answer::json({{"error", code}}, status);
}

json status()
{
    return {{"available", true},
            {"market", "AU"},
            {"selected", "US"},
            {"reason", nullptr},
            {"jurisdictions",
             {{{"code", "AU"}, {"name", "Australia"}, {"currency", "AUD"}},
              {{"code", "US"},
               {"name", "United States"},
               {"currency", "USD"},
               {"worldwide", true}}}}};
}

json occupations()
{
    return {{"occupations",
             {{{"key", "nurse"}, {"label", "Nurse"}, {"icon", "🩺"}},
              {{"key", "software_engineer"}, {"label", "Software engineer"}, {"icon", "💻"}},
              {{"key", "teacher"}, {"label", "Teacher"}, {"icon", "📚"}}}}};
}

json refundEstimate(const TaxYears &years)
{
    const auto monthsCovered
            = std::max<long>(1, (years.today - years.currentStart).count() * 12 / 365 + 1);
    return {{"occupation", "nurse"},
            {"fyStart", years.current()},
            {"fyEnd", years.endOf(years.current())},
            {"groups",
             {{{"label", "Uniforms and laundry"},
               {"note", "Clothing with your employer's logo, and washing it."},
               {"total", "412.80"},
               {"count", 9},
               {"examples", {"Scrubs Direct", "Wash Spot"}}},
              {{"label", "Professional registration"},
               {"note", "Fees to keep your registration current."},
               {"total", "310.00"},
               {"count", 1},
               {"examples", {"Nursing Board"}}},
              {{"label", "Self-education"},
               {"note", "Courses tied to the work you do now."},
               {"total", "595.50"},
               {"count", 3},
               {"examples", {"Clinical Skills Online", "Harbour Books"}}}}},
            {"totalCandidates", "1318.30"},
            {"monthsCovered", monthsCovered},
            {"grossIncomeSource", "entered"},
            {"marginalRatePct", "32.5"},
            {"refundBoostEstimate", "428.45"},
            {"pickedCount", 30},
            {"disclaimer", "An estimate from your transactions, not tax advice."}};
}

json expenseKinds()
{
    return {{"kinds",
             {{{"key", "uniform"}, {"label", "Uniforms"}, {"note", "Clothing you must wear."}},
              {{"key", "equipment"}, {"label", "Equipment"}, {"note", "Tools of your trade."}},
              {{"key", "education"},
               {"label", "Self-education"},
               {"note", "Courses for your work."}},
              {{"key", "travel"},
               {"label", "Work travel"},
               {"note", "Trips between work places."}}}}};
}

// Row n of the claimable purchases of the current year, newest first: every fourth is picked,
// every third of the others carries a suggestion.
json claimable(const TaxYears &years, int index)
{
    static const char *const merchants[]
            = {"Scrubs Direct", "Harbour Books",          "Officeworks",
               "Wash Spot",     "Clinical Skills Online", "Metro Trains"};
    static const char *const kinds[]
            = {"uniform", "education", "equipment", "uniform", "education", "travel"};
    const int merchant = index % 6;
    json row {{"id", "tax-t-" + std::to_string(1000 + index)},
              {"date", years.dayOfCurrent(100 - index * 100 / claimableCount)},
              {"name", merchants[merchant]},
              {"amount",
               "-" + std::to_string(12 + index % 90) + "." + std::to_string(10 + index % 80)},
              {"currency", "AUD"},
              {"kind", nullptr},
              {"suggestedKind", nullptr}};
    if (index % 4 == 0)
        row["kind"] = kinds[merchant];
    else if (index % 3 == 0)
        row["suggestedKind"] = kinds[merchant];
    return row;
}

std::string lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Answer claimablePage(TaxBook &book, const RecordedRequest &request)
{
    const auto number = [&request](std::string_view name, int fallback) {
        const auto text = queryItem(request, name);
        return text ? std::stoi(*text) : fallback;
    };
    int limit = 0;
    int offset = 0;
    try {
        limit = number("limit", 50);
        offset = number("offset", 0);
    } catch (const std::exception &) {
        return Answer::json({{"detail", "limit and offset must be whole numbers."}}, 400);
    }
    const auto search = lowered(queryItem(request, "search").value_or(""));
    // Purchases are claimable only from a ledger: none before a bank is connected.
    const int claimables = book.ledger()->transactions().empty() ? 0 : claimableCount;
    const auto picked = queryItem(request, "picked");
    json matching = json::array();
    const std::lock_guard lock(book.mutex);
    for (int index = 0; index < claimables; ++index) {
        json row = claimable(book.years, index);
        if (const auto pick = book.picks.find(row["id"]); pick != book.picks.end())
            row["kind"] = pick->second;
        if (picked && (*picked == "true") == row["kind"].is_null())
            continue;
        if (!search.empty()
            && lowered(row["name"].get<std::string>()).find(search) == std::string::npos)
            continue;
        matching.push_back(std::move(row));
    }
    const int count = int(matching.size());
    json results = json::array();
    for (int index = std::max(offset, 0); index < std::min(count, offset + limit); ++index)
        results.push_back(matching[index]);
    json next = nullptr;
    if (offset + limit < count)
        next = "tax/transactions/?limit=" + std::to_string(limit)
                + "&offset=" + std::to_string(offset + limit);
    return Answer::json({{"count", count}, {"next", next}, {"results", results}});
}

const json payReasons = {{{"key", "tax_withheld"}, {"label", "Tax withheld"}},
                         {{"key", "super"}, {"label", "Super contributions"}},
                         {{"key", "salary_sacrifice"}, {"label", "Salary sacrifice"}}};

json question()
{
    return {{"text", "We didn't see this pay reach your bank. Where did it go?"},
            {"choices",
             {{{"key", "other_account"}, {"label", "An account not connected"}},
              {{"key", "cash"}, {"label", "Paid in cash"}},
              {{"key", "not_paid"}, {"label", "It wasn't paid"}}}}};
}

// The salary deposits of the year that starts on `fyStart`, newest first, each matched to the
// pay it brought in; in the year under way, two pays from weekend shifts that never reached a
// connected account, one of them answered.
json pays(const TaxYears &years, const DemoLedger &ledger, std::string_view fyStart)
{
    const auto first = DemoWire::dayOf(fyStart).value();
    const auto last = DemoWire::dayOf(years.endOf(fyStart)).value();
    json found = json::array();
    for (const auto &transaction : ledger.transactions()) {
        const auto day = transaction.day;
        if (transaction.merchant != DemoLedger::payer || !transaction.isIncome || day < first
            || day > last)
            continue;
        const auto payDay = DemoWire::dayText(day);
        found.push_back({{"id", "pay-" + transaction.id},
                         {"employer", DemoLedger::payer},
                         {"payDate", payDay},
                         {"earned", DemoWire::moneyText(grossPay * ledger.household())},
                         {"currency", DemoLedger::homeCurrency},
                         {"status", "matched"},
                         {"reachedYourBank", DemoWire::moneyText(transaction.amount)},
                         {"leftToExplain", "0.00"},
                         {"deposit",
                          {{"id", transaction.id},
                           {"date", payDay},
                           {"name", transaction.description},
                           {"amount", DemoWire::moneyText(transaction.amount)}}},
                         {"reasons", {"tax_withheld", "super"}}});
    }
    if (fyStart != years.current())
        return found;
    found.push_back({{"id", "pay-2"},
                     {"employer", "Bayside Events"},
                     {"payDate", years.dayOfCurrent(95)},
                     {"earned", "340.00"},
                     {"currency", DemoLedger::homeCurrency},
                     {"status", "not_seen"},
                     {"leftToExplain", "340.00"},
                     {"reasons", json::array()},
                     {"notSeenAnswer", ""},
                     {"question", question()}});
    found.push_back({{"id", "pay-3"},
                     {"employer", nullptr},
                     {"payDate", years.dayOfCurrent(50)},
                     {"earned", "345.50"},
                     {"currency", DemoLedger::homeCurrency},
                     {"status", "not_seen"},
                     {"leftToExplain", "345.50"},
                     {"reasons", json::array()},
                     {"notSeenAnswer", "cash"},
                     {"question", question()}});
    return found;
}

// The ledger of the year that starts on that day, its total worked out from its pays.
json ledger(const TaxYears &years, std::string_view fyStart, json yearPays)
{
    long cents = 0;
    for (const auto &pay : yearPays) {
        const auto earned = pay["earned"].get<std::string>();
        const auto point = earned.find('.');
        cents += std::stol(earned.substr(0, point)) * 100 + std::stol(earned.substr(point + 1));
    }
    char total[32];
    std::snprintf(total, sizeof total, "%ld.%02ld", cents / 100, cents % 100);
    return {{"id", "ledger-" + std::string(fyStart)},
            {"fyStart", fyStart},
            {"fyEnd", years.endOf(fyStart)},
            {"years",
             {{{"fyStart", years.current()}, {"fyEnd", years.endOf(years.current())}},
              {{"fyStart", years.earlier()}, {"fyEnd", years.endOf(years.earlier())}}}},
            {"currency", "AUD"},
            {"total", total},
            {"pays", std::move(yearPays)},
            {"reasons", payReasons}};
}

// The year a pay day falls in, if the ledger keeps it.
std::optional<std::string> yearOf(const TaxYears &years, std::string_view payDate)
{
    for (const auto &start : {years.current(), years.earlier()}) {
        if (payDate >= start && payDate <= years.endOf(start))
            return start;
    }
    return std::nullopt;
}

std::optional<json> bodyOf(const RecordedRequest &request)
{
    try {
        auto body = request.jsonBody();
        if (body.is_object())
            return body;
    } catch (const json::exception &) { }
    return std::nullopt;
}

Answer enteredPay(TaxBook &book, const RecordedRequest &request)
{
    const auto body = bodyOf(request);
    if (!body || !body->value("payDate", json()).is_string()
        || !body->value("grossAmount", json()).is_string())
        return Answer::json({{"detail", "payDate and grossAmount must be text."}}, 400);
    const auto payDate = (*body)["payDate"].get<std::string>();
    const std::lock_guard lock(book.mutex);
    const auto year = yearOf(book.years, payDate);
    if (!year)
        return refusal(400, "outside_financial_year");
    auto &yearPays = book.changingPays(*year);
    const auto employer = body->value("employer", std::string());
    for (const auto &pay : yearPays) {
        if (pay["payDate"] == payDate && pay["earned"] == (*body)["grossAmount"]
            && pay.value("employer", json()) == json(employer))
            return refusal(409, "duplicate_pay");
    }
    yearPays.push_back({{"id", "pay-made-" + std::to_string(++book.lastId)},
                        {"employer", employer},
                        {"payDate", payDate},
                        {"earned", (*body)["grossAmount"]},
                        {"currency", "AUD"},
                        {"status", "no_bank_data"},
                        {"reasons", json::array()}});
    return Answer::json(ledger(book.years, *year, yearPays));
}

Answer changedPay(TaxBook &book, const RecordedRequest &request)
{
    const auto &id = request.pathParameters.at("id");
    const auto body = bodyOf(request);
    if (!body)
        return Answer::json({{"detail", "The change must be a JSON object."}}, 400);
    const std::lock_guard lock(book.mutex);
    for (const auto &year : {book.years.current(), book.years.earlier()}) {
        auto &yearPays = book.yearPays(year);
        for (auto &pay : yearPays) {
            if (pay["id"] != id)
                continue;
            if (body->contains("reasons")) {
                for (const auto &reason : (*body)["reasons"]) {
                    if (std::ranges::none_of(payReasons, [&](const json &known) {
                            return known["key"] == reason;
                        }))
                        return refusal(400, "unknown_reason");
                }
            }
            if (body->contains("notSeenAnswer") && !(*body)["notSeenAnswer"].is_null()) {
                const auto choices
                        = pay.contains("question") ? pay["question"]["choices"] : json::array();
                if (std::ranges::none_of(choices, [&](const json &choice) {
                        return choice["key"] == (*body)["notSeenAnswer"];
                    }))
                    return refusal(400, "unknown_answer");
            }
            book.changed.insert(year);
            for (const char *key : {"payDate", "employer", "reasons", "notSeenAnswer"}) {
                if (body->contains(key))
                    pay[key] = (*body)[key];
            }
            if (body->contains("grossAmount"))
                pay["earned"] = (*body)["grossAmount"];
            return Answer::json(ledger(book.years, year, yearPays));
        }
    }
    return refusal(404, "pay_not_found");
}

Answer removedPay(TaxBook &book, const RecordedRequest &request)
{
    const auto &id = request.pathParameters.at("id");
    const std::lock_guard lock(book.mutex);
    for (const auto &year : {book.years.current(), book.years.earlier()}) {
        auto &yearPays = book.yearPays(year);
        const auto before = yearPays.size();
        yearPays.erase(std::remove_if(yearPays.begin(), yearPays.end(),
                                      [&](const json &pay) { return pay["id"] == id; }),
                       yearPays.end());
        if (yearPays.size() == before)
            continue;
        book.changed.insert(year);
        return {.status = 204, .body = {}, .contentType = std::nullopt};
    }
    return refusal(404, "pay_not_found");
}

Answer payLedger(TaxBook &book, const RecordedRequest &request)
{
    const auto fyStart = queryItem(request, "fyStart").value_or(book.years.current());
    if (fyStart != book.years.current() && fyStart != book.years.earlier())
        return refusal(400, "invalid_financial_year");
    const std::lock_guard lock(book.mutex);
    return Answer::json(ledger(book.years, fyStart, book.yearPays(fyStart)));
}

// PUT tax/picks/ with {"transactionIds": [text], "kind": a kind's key or null}.
Answer setPicks(TaxBook &book, const RecordedRequest &request)
{
    const auto body = bodyOf(request);
    if (!body || !body->value("transactionIds", json()).is_array()
        || !std::ranges::all_of((*body)["transactionIds"], &json::is_string))
        return Answer::json({{"detail", "transactionIds must be a list of ids."}}, 400);
    const auto kind = body->value("kind", json());
    const auto kinds = expenseKinds().at("kinds");
    if (!kind.is_null()
        && std::ranges::none_of(kinds, [&](const json &known) { return known["key"] == kind; }))
        return Answer::json({{"detail", "kind must be the key of an expense kind, or null."}}, 400);
    const std::lock_guard lock(book.mutex);
    for (const auto &id : (*body)["transactionIds"])
        book.picks[id.get<std::string>()] = kind;
    return Answer::json({{"count", (*body)["transactionIds"].size()}});
}

// For the last whole calendar year, the worldwide jurisdiction's tax year.
Answer worldwideEstimate(const TaxYears &years, const RecordedRequest &request)
{
    // The user earns nothing in the market's own jurisdiction that the estimate could add up.
    if (queryItem(request, "jurisdiction") == "AU")
        return refusal(409, "no_income");
    const auto homeTaxPaid = queryItem(request, "homeTaxPaid");
    const bool excluded = queryItem(request, "exclusion") == "true";
    const auto lastYear = year_month_day(years.today).year() - std::chrono::years(1);
    return Answer::json({{"fyStart", DemoWire::dayText(sys_days(lastYear / January / 1))},
                         {"fyEnd", DemoWire::dayText(sys_days(lastYear / December / 31))},
                         {"homeIncome", "84000.00"},
                         {"usIncome", "12000.00"},
                         {"worldwideIncome", "96000.00"},
                         {"exclusion", excluded ? "12000.00" : "0.00"},
                         {"usTax", excluded ? "11834.00" : "14474.00"},
                         {"homeTaxPaid", homeTaxPaid.value_or("19267.00")},
                         {"homeTaxSource", homeTaxPaid ? "entered" : "estimated"},
                         {"foreignTaxCredit", excluded ? "11834.00" : "14474.00"},
                         {"usTaxAfterCredit", "0.00"},
                         {"disclaimer", "An estimate only; a tax professional can confirm it."}});
}

} // namespace

void addRoutes(RouteTable &routes, DemoYear year)
{
    const auto book = std::make_shared<TaxBook>(std::move(year));
    const auto answering = [](json (*answer)()) {
        return [answer](const RecordedRequest &) {
            return Answer::json(answer());
        };
    };
    const auto withBook = [book](Answer (*answer)(TaxBook &, const RecordedRequest &)) {
        return [book, answer](const RecordedRequest &request) { return answer(*book, request); };
    };
    routes.add("GET", "tax/status/", answering(status));
    routes.add("GET", "tax/occupations/", answering(occupations));
    routes.add("GET", "tax/profile/", [book](const RecordedRequest &) {
        const std::lock_guard lock(book->mutex);
        return Answer::json({{"occupation", book->occupation}});
    });
    routes.add("PUT", "tax/profile/", [book](const RecordedRequest &request) {
        const auto body = bodyOf(request);
        if (!body || !body->value("occupation", json()).is_string())
            return Answer::json({{"detail", "occupation must be text."}}, 400);
        const std::lock_guard lock(book->mutex);
        book->occupation = (*body)["occupation"];
        return Answer::json({{"occupation", book->occupation}});
    });
    routes.add("GET", "tax/refund-estimate/", [book](const RecordedRequest &) {
        const std::lock_guard lock(book->mutex);
        auto estimate = refundEstimate(book->years);
        estimate["occupation"] = book->occupation;
        // What the pays of the year under way add up to, as the user has left them.
        const auto current = book->years.current();
        estimate["grossIncomeEstimate"]
                = ledger(book->years, current, book->yearPays(current)).at("total");
        return Answer::json(estimate);
    });
    routes.add("GET", "tax/worldwide-estimate/", [book](const RecordedRequest &request) {
        return worldwideEstimate(book->years, request);
    });
    routes.add("GET", "tax/expense-kinds/", answering(expenseKinds));
    routes.add("GET", "tax/transactions/", withBook(claimablePage));
    routes.add("PUT", "tax/picks/", withBook(setPicks));
    routes.add("GET", "tax/pays/", withBook(payLedger));
    routes.add("POST", "tax/pays/", withBook(enteredPay));
    routes.add("PATCH", "tax/pays/{id}/", withBook(changedPay));
    routes.add("DELETE", "tax/pays/{id}/", withBook(removedPay));
}

} // namespace Fake::DemoTax
