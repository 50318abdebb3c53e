#include "DemoTax.h"

#include "Answer.h"
#include "RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Fake::DemoTax {

namespace {

using json = nlohmann::json;

constexpr int claimableCount = 120;
const char *const currentYear = "2023-07-01";
const char *const earlierYear = "2022-07-01";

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

json refundEstimate()
{
    return {{"occupation", "nurse"},
            {"fyStart", currentYear},
            {"fyEnd", "2024-06-30"},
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
            {"monthsCovered", 11},
            {"grossIncomeEstimate", "84000.00"},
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

// Row n of the claimable purchases, newest first: every fourth is picked, every third of the
// others carries a suggestion.
json claimable(int index)
{
    static const char *const merchants[]
            = {"Scrubs Direct", "Harbour Books",          "Officeworks",
               "Wash Spot",     "Clinical Skills Online", "Metro Trains"};
    static const char *const kinds[]
            = {"uniform", "education", "equipment", "uniform", "education", "travel"};
    const int merchant = index % 6;
    const int day = 28 - index % 28;
    const int month = 6 - index / 28;
    char date[32];
    std::snprintf(date, sizeof date, "2024-%02d-%02d", month, day);
    json row {{"id", "tax-t-" + std::to_string(1000 + index)},
              {"date", date},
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

Answer claimablePage(const RecordedRequest &request)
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
    const auto picked = queryItem(request, "picked");
    json matching = json::array();
    for (int index = 0; index < claimableCount; ++index) {
        json row = claimable(index);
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

json pays(std::string_view fyStart)
{
    if (fyStart == earlierYear) {
        return {{{"id", "pay-21"},
                 {"employer", "Coastal Health"},
                 {"payDate", "2023-03-15"},
                 {"earned", "3100.00"},
                 {"currency", "AUD"},
                 {"status", "matched"},
                 {"reachedYourBank", "2390.40"},
                 {"leftToExplain", "0.00"},
                 {"deposit",
                  {{"id", "txn-5120"},
                   {"date", "2023-03-15"},
                   {"name", "COASTAL HEALTH SALARY"},
                   {"amount", "2390.40"}}},
                 {"reasons", {"tax_withheld", "super"}}}};
    }
    return {{{"id", "pay-1"},
             {"employer", "Harbour Logistics"},
             {"payDate", "2024-05-15"},
             {"earned", "3400.00"},
             {"currency", "AUD"},
             {"status", "matched"},
             {"reachedYourBank", "2615.20"},
             {"leftToExplain", "0.00"},
             {"deposit",
              {{"id", "txn-8841"},
               {"date", "2024-05-15"},
               {"name", "HARBOUR LOGISTICS PAY"},
               {"amount", "2615.20"}}},
             {"reasons", {"tax_withheld", "super"}}},
            {{"id", "pay-2"},
             {"employer", "Harbour Logistics"},
             {"payDate", "2024-06-12"},
             {"earned", "3400.00"},
             {"currency", "AUD"},
             {"status", "not_seen"},
             {"leftToExplain", "3400.00"},
             {"reasons", json::array()},
             {"notSeenAnswer", ""},
             {"question", question()}},
            {{"id", "pay-3"},
             {"employer", nullptr},
             {"payDate", "2024-04-02"},
             {"earned", "3450.50"},
             {"currency", "AUD"},
             {"status", "not_seen"},
             {"leftToExplain", "3450.50"},
             {"reasons", json::array()},
             {"notSeenAnswer", "cash"},
             {"question", question()}}};
}

// The ledger of the year that starts on that day, its total worked out from its pays.
json ledger(std::string_view fyStart, json yearPays)
{
    long cents = 0;
    for (const auto &pay : yearPays) {
        const auto earned = pay["earned"].get<std::string>();
        const auto point = earned.find('.');
        cents += std::stol(earned.substr(0, point)) * 100 + std::stol(earned.substr(point + 1));
    }
    char total[32];
    std::snprintf(total, sizeof total, "%ld.%02ld", cents / 100, cents % 100);
    const bool current = fyStart == currentYear;
    return {{"id", "ledger-" + std::string(fyStart)},
            {"fyStart", fyStart},
            {"fyEnd", current ? "2024-06-30" : "2023-06-30"},
            {"years",
             {{{"fyStart", currentYear}, {"fyEnd", "2024-06-30"}},
              {{"fyStart", earlierYear}, {"fyEnd", "2023-06-30"}}}},
            {"currency", "AUD"},
            {"total", total},
            {"pays", std::move(yearPays)},
            {"reasons", payReasons}};
}

// The year a pay day falls in, if the ledger keeps it.
std::optional<std::string_view> yearOf(std::string_view payDate)
{
    if (payDate >= std::string_view(currentYear) && payDate <= "2024-06-30")
        return currentYear;
    if (payDate >= std::string_view(earlierYear) && payDate <= "2023-06-30")
        return earlierYear;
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

Answer enteredPay(const RecordedRequest &request)
{
    const auto body = bodyOf(request);
    if (!body || !body->value("payDate", json()).is_string()
        || !body->value("grossAmount", json()).is_string())
        return Answer::json({{"detail", "payDate and grossAmount must be text."}}, 400);
    const auto payDate = (*body)["payDate"].get<std::string>();
    const auto year = yearOf(payDate);
    if (!year)
        return refusal(400, "outside_financial_year");
    auto yearPays = pays(*year);
    const auto employer = body->value("employer", std::string());
    for (const auto &pay : yearPays) {
        if (pay["payDate"] == payDate && pay["earned"] == (*body)["grossAmount"]
            && pay.value("employer", json()) == json(employer))
            return refusal(409, "duplicate_pay");
    }
    yearPays.push_back({{"id", "pay-new"},
                        {"employer", employer},
                        {"payDate", payDate},
                        {"earned", (*body)["grossAmount"]},
                        {"currency", "AUD"},
                        {"status", "no_bank_data"},
                        {"reasons", json::array()}});
    return Answer::json(ledger(*year, std::move(yearPays)));
}

Answer changedPay(const RecordedRequest &request)
{
    const auto &id = request.pathParameters.at("id");
    const auto body = bodyOf(request);
    if (!body)
        return Answer::json({{"detail", "The change must be a JSON object."}}, 400);
    for (const char *year : {currentYear, earlierYear}) {
        auto yearPays = pays(year);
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
            for (const char *key : {"payDate", "employer", "reasons", "notSeenAnswer"}) {
                if (body->contains(key))
                    pay[key] = (*body)[key];
            }
            if (body->contains("grossAmount"))
                pay["earned"] = (*body)["grossAmount"];
            return Answer::json(ledger(year, std::move(yearPays)));
        }
    }
    return refusal(404, "pay_not_found");
}

Answer removedPay(const RecordedRequest &request)
{
    const auto &id = request.pathParameters.at("id");
    for (const char *year : {currentYear, earlierYear}) {
        for (const auto &pay : pays(year)) {
            if (pay["id"] == id)
                return {.status = 204, .body = {}, .contentType = std::nullopt};
        }
    }
    return refusal(404, "pay_not_found");
}

Answer payLedger(const RecordedRequest &request)
{
    const auto fyStart = queryItem(request, "fyStart").value_or(currentYear);
    if (fyStart != currentYear && fyStart != earlierYear)
        return refusal(400, "invalid_financial_year");
    return Answer::json(ledger(fyStart, pays(fyStart)));
}

Answer worldwideEstimate(const RecordedRequest &request)
{
    // The user earns nothing in the market's own jurisdiction that the estimate could add up.
    if (queryItem(request, "jurisdiction") == "AU")
        return refusal(409, "no_income");
    const auto homeTaxPaid = queryItem(request, "homeTaxPaid");
    const bool excluded = queryItem(request, "exclusion") == "true";
    return Answer::json({{"fyStart", "2024-01-01"},
                         {"fyEnd", "2024-12-31"},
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

void addRoutes(RouteTable &routes)
{
    const auto answering = [](json (*answer)()) {
        return [answer](const RecordedRequest &) {
            return Answer::json(answer());
        };
    };
    routes.add("GET", "tax/status/", answering(status));
    routes.add("GET", "tax/occupations/", answering(occupations));
    routes.add("GET", "tax/profile/", [](const RecordedRequest &) {
        return Answer::json({{"occupation", "nurse"}});
    });
    routes.add("PUT", "tax/profile/", [](const RecordedRequest &request) {
        const auto body = bodyOf(request);
        if (!body || !body->value("occupation", json()).is_string())
            return Answer::json({{"detail", "occupation must be text."}}, 400);
        return Answer::json({{"occupation", (*body)["occupation"]}});
    });
    routes.add("GET", "tax/refund-estimate/", answering(refundEstimate));
    routes.add("GET", "tax/worldwide-estimate/", worldwideEstimate);
    routes.add("GET", "tax/expense-kinds/", answering(expenseKinds));
    routes.add("GET", "tax/transactions/", claimablePage);
    routes.add("PUT", "tax/picks/", [](const RecordedRequest &request) {
        const auto body = bodyOf(request);
        if (!body || !body->value("transactionIds", json()).is_array())
            return Answer::json({{"detail", "transactionIds must be a list."}}, 400);
        return Answer::json({{"count", (*body)["transactionIds"].size()}});
    });
    routes.add("GET", "tax/pays/", payLedger);
    routes.add("POST", "tax/pays/", enteredPay);
    routes.add("PATCH", "tax/pays/{id}/", changedPay);
    routes.add("DELETE", "tax/pays/{id}/", removedPay);
}

} // namespace Fake::DemoTax
