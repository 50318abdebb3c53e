#include "DemoTax.h"

#include "Answer.h"
#include "DemoLedger.h"
#include "DemoWire.h"
#include "RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Fake::DemoTax {

namespace {

using json = nlohmann::json;
using namespace std::chrono;

// What one person's salary pay earns before the tax withheld from it, of which DemoLedger::netPay
// reaches the bank.
constexpr Cents grossPay = 4'310'00;

// A jurisdiction the user may estimate her tax in: its own tax year, which begins on the first of
// `firstMonth`, its own currency, and the marginal rate the refund estimate assumes.
struct Jurisdiction
{
    const char *code;
    const char *name;
    const char *currency;
    month firstMonth;
    bool worldwide;
    // In tenths of a percent.
    int marginalRateTenths;
};

constexpr std::array jurisdictions {
        Jurisdiction {"AU", "Australia", DemoLedger::homeCurrency, July, false, 325},
        Jurisdiction {"US", "United States", DemoLedger::foreignCurrency, January, true, 220}};
// The service's market for the user, and the jurisdiction it selected: she earns in the market
// and files on her worldwide income in the other.
constexpr auto marketCode = "AU";
constexpr auto selectedCode = "US";

// The jurisdiction a request asks about: the one it names, else the one the service selected;
// none for a code the service does not know.
const Jurisdiction *jurisdictionOf(const RecordedRequest &request)
{
    std::string_view code = selectedCode;
    for (const auto &[key, value] : request.query) {
        if (key == "jurisdiction")
            code = value;
    }
    const auto found = std::ranges::find(jurisdictions, code, &Jurisdiction::code);
    return found == jurisdictions.end() ? nullptr : &*found;
}

// An amount of the ledger (in its home currency) in the jurisdiction's currency.
Cents inCurrencyOf(const Jurisdiction &jurisdiction, Cents home)
{
    return std::string_view(jurisdiction.currency) == DemoLedger::homeCurrency
            ? home
            : DemoLedger::toForeignCurrency(home);
}

std::string marginalRateText(const Jurisdiction &jurisdiction)
{
    const int tenths = jurisdiction.marginalRateTenths;
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
}

// The jurisdiction's tax year that holds `day`, and the one before it.
struct TaxYears
{
    TaxYears(const Jurisdiction &jurisdiction, sys_days day)
        : today(day)
    {
        const year_month_day date(day);
        const auto startYear
                = date.month() >= jurisdiction.firstMonth ? date.year() : date.year() - years(1);
        currentStart = sys_days(startYear / jurisdiction.firstMonth / 1);
        earlierStart = sys_days((startYear - years(1)) / jurisdiction.firstMonth / 1);
    }

    std::string current() const { return DemoWire::dayText(currentStart); }
    std::string earlier() const { return DemoWire::dayText(earlierStart); }
    std::string endOf(std::string_view start) const
    {
        const auto first = DemoWire::dayOf(start).value();
        return DemoWire::dayText(sys_days(year_month_day(first) + years(1)) - days(1));
    }

    sys_days today;
    sys_days currentStart;
    sys_days earlierStart;
};

json pays(const Jurisdiction &jurisdiction, const TaxYears &years, const DemoLedger &ledger,
          std::string_view fyStart);

// What the user has told the tax tools, kept for the service's life: the occupation, the kinds of
// the purchases picked (null for one unpicked), and the pays of each jurisdiction's years as
// entered, changed and removed. Its members are used under its lock.
struct TaxBook
{
    explicit TaxBook(DemoYear year)
        : ledger(std::move(year))
    { }

    TaxYears yearsOf(const Jurisdiction &jurisdiction) const
    {
        return TaxYears(jurisdiction, ledger()->lastDay());
    }

    // The pays of the year that starts on `fyStart`: as the user left them once changed, until
    // then those of the ledger as it is now (a bank connected later brings its deposits).
    json &yearPays(const Jurisdiction &jurisdiction, const std::string &fyStart)
    {
        const auto key = std::string(jurisdiction.code) + " " + fyStart;
        if (!changed.contains(key))
            kept[key] = pays(jurisdiction, yearsOf(jurisdiction), *ledger(), fyStart);
        return kept.at(key);
    }
    json &changingPays(const Jurisdiction &jurisdiction, const std::string &fyStart)
    {
        auto &pays = yearPays(jurisdiction, fyStart);
        keepAsChanged(jurisdiction, fyStart);
        return pays;
    }
    // The year's pays, as they stand, are the user's from now on.
    void keepAsChanged(const Jurisdiction &jurisdiction, const std::string &fyStart)
    {
        changed.insert(std::string(jurisdiction.code) + " " + fyStart);
    }

    const DemoYear ledger;
    std::mutex mutex;
    std::string occupation = "nurse";
    std::map<std::string, json> picks;
    // By the jurisdiction's code and the day each year starts.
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

Answer unknownJurisdiction()
{
    return refusal(400, "unknown_jurisdiction");
}

json status()
{
    json listed = json::array();
    for (const auto &jurisdiction : jurisdictions) {
        json option {{"code", jurisdiction.code},
                     {"name", jurisdiction.name},
                     {"currency", jurisdiction.currency}};
        if (jurisdiction.worldwide)
            option["worldwide"] = true;
        listed.push_back(std::move(option));
    }
    return {{"available", true},
            {"market", marketCode},
            {"selected", selectedCode},
            {"reason", nullptr},
            {"jurisdictions", std::move(listed)}};
}

json occupations()
{
    return {{"occupations",
             {{{"key", "nurse"}, {"label", "Nurse"}, {"icon", "🩺"}},
              {{"key", "software_engineer"}, {"label", "Software engineer"}, {"icon", "💻"}},
              {{"key", "teacher"}, {"label", "Teacher"}, {"icon", "📚"}}}}};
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

// The merchants of the ledger whose purchases may be work expenses, and of which kind. The user
// has marked what she bought for her work (the ledger's "Work & Business" purchases); the service
// suggests the kind for the others.
struct WorkMerchant
{
    std::string_view merchant;
    std::string_view kind;
};

constexpr std::array workMerchants {WorkMerchant {"Inkwell Printing", "equipment"},
                                    WorkMerchant {"Cowork Hub", "equipment"},
                                    WorkMerchant {"Cloudvault", "equipment"},
                                    WorkMerchant {"Bookworm Books", "education"},
                                    WorkMerchant {"Metro Transit", "travel"},
                                    WorkMerchant {"Citylink Parking", "travel"},
                                    WorkMerchant {"Kestrel Department Store", "uniform"}};
constexpr auto markedCategory = "Work & Business";

std::optional<std::string_view> workKindOf(const std::string &merchant)
{
    const auto found = std::ranges::find(workMerchants, merchant, &WorkMerchant::merchant);
    return found == workMerchants.end() ? std::nullopt : std::optional(found->kind);
}

// One purchase as the tax tools list it, with what was spent (in the ledger's home currency) and
// the day, which the estimate reads.
struct Claimable
{
    json row;
    Cents spent;
    sys_days day;
};

// Every purchase of the ledger, newest first: its kind as the user left it (at first, those she
// marked), and the kind the service suggests for an unmarked purchase of a work merchant.
std::vector<Claimable> claimables(const TaxBook &book, const DemoLedger &ledger)
{
    std::vector<Claimable> listed;
    for (const auto &transaction : ledger.transactions()) {
        if (transaction.amount >= 0 || transaction.isInternalTransfer
            || transaction.merchant.empty())
            continue;
        const auto workKind = workKindOf(transaction.merchant);
        json kind = workKind && transaction.category == markedCategory ? json(*workKind)
                                                                       : json(nullptr);
        if (const auto pick = book.picks.find(transaction.id); pick != book.picks.end())
            kind = pick->second;
        json suggested = kind.is_null() && workKind ? json(*workKind) : json(nullptr);
        listed.push_back({.row = {{"id", transaction.id},
                                  {"date", DemoWire::dayText(transaction.day)},
                                  {"name", transaction.merchant},
                                  {"amount", DemoWire::moneyText(transaction.amount)},
                                  {"currency", DemoLedger::homeCurrency},
                                  {"kind", std::move(kind)},
                                  {"suggestedKind", std::move(suggested)}},
                          .spent = -transaction.amount,
                          .day = transaction.day});
    }
    return listed;
}

// The months of the year under way for which the ledger has transactions.
int monthsCovered(const TaxYears &years, const DemoLedger &ledger)
{
    if (ledger.transactions().empty())
        return 0;
    const year_month_day first(std::max(years.currentStart, ledger.firstDay()));
    const year_month_day last(years.today);
    return (int(last.year()) - int(first.year())) * 12 + int(unsigned(last.month()))
            - int(unsigned(first.month())) + 1;
}

// The refund the work expenses of the jurisdiction's year under way could bring: their groups by
// kind (each purchase marked, or with a suggestion, counted in its kind), what the picked ones
// could add at the marginal rate, in the jurisdiction's currency.
json refundEstimate(const Jurisdiction &jurisdiction, const TaxYears &years, TaxBook &book)
{
    const auto ledger = book.ledger();
    struct Group
    {
        Cents total = 0;
        int count = 0;
        json examples = json::array();
    };
    std::map<std::string, Group> groups;
    int pickedCount = 0;
    for (const auto &[row, home, day] : claimables(book, *ledger)) {
        if (day < years.currentStart || day > years.today)
            continue;
        const auto &kind = row.at("kind").is_null() ? row.at("suggestedKind") : row.at("kind");
        if (kind.is_null())
            continue;
        const Cents spent = inCurrencyOf(jurisdiction, home);
        auto &group = groups[kind.get<std::string>()];
        group.total += spent;
        ++group.count;
        if (group.examples.size() < 3
            && std::ranges::find(group.examples, row.at("name")) == group.examples.end())
            group.examples.push_back(row.at("name"));
        if (!row.at("kind").is_null())
            ++pickedCount;
    }
    json listed = json::array();
    Cents candidates = 0;
    const auto kinds = expenseKinds();
    for (const auto &kind : kinds.at("kinds")) {
        const auto found = groups.find(kind.at("key").get<std::string>());
        if (found == groups.end())
            continue;
        candidates += found->second.total;
        listed.push_back({{"label", kind.at("label")},
                          {"note", kind.at("note")},
                          {"total", DemoWire::moneyText(found->second.total)},
                          {"count", found->second.count},
                          {"examples", found->second.examples}});
    }
    return {{"occupation", book.occupation},
            {"fyStart", years.current()},
            {"fyEnd", years.endOf(years.current())},
            {"groups", std::move(listed)},
            {"totalCandidates", DemoWire::moneyText(candidates)},
            {"monthsCovered", monthsCovered(years, *ledger)},
            {"grossIncomeSource", "entered"},
            {"marginalRatePct", marginalRateText(jurisdiction)},
            // Of every expense the screen lists, as its headline says.
            {"refundBoostEstimate",
             DemoWire::moneyText(candidates * jurisdiction.marginalRateTenths / 1000)},
            {"pickedCount", pickedCount},
            {"disclaimer", "An estimate from your transactions, not tax advice."}};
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
    if (!jurisdictionOf(request))
        return unknownJurisdiction();
    const auto search = lowered(queryItem(request, "search").value_or(""));
    const auto picked = queryItem(request, "picked");
    json matching = json::array();
    const std::lock_guard lock(book.mutex);
    for (auto &[row, spent, day] : claimables(book, *book.ledger())) {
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

// Weekend shifts the user entered that never reached a connected account, one of them answered:
// each on the first Saturday on or after that many weeks into its year, once that day has come.
struct Shift
{
    int weeksIn;
    const char *employer;
    Cents earned;
    const char *answer;
};

constexpr std::array shifts {Shift {3, "Bayside Events", 340'00, ""},
                             Shift {9, nullptr, 345'50, "cash"}};

// The salary deposits of the year that starts on `fyStart`, newest first, each matched to the
// pay it brought in, then the shifts that never reached the bank; in the jurisdiction's currency.
json pays(const Jurisdiction &jurisdiction, const TaxYears &years, const DemoLedger &ledger,
          std::string_view fyStart)
{
    const auto first = DemoWire::dayOf(fyStart).value();
    const auto last = DemoWire::dayOf(years.endOf(fyStart)).value();
    const auto money = [&jurisdiction](Cents home) {
        return DemoWire::moneyText(inCurrencyOf(jurisdiction, home));
    };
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
                         {"earned", money(grossPay * ledger.household())},
                         {"currency", jurisdiction.currency},
                         {"status", "matched"},
                         {"reachedYourBank", money(transaction.amount)},
                         {"leftToExplain", "0.00"},
                         // As the bank holds it, in the bank's currency.
                         {"deposit",
                          {{"id", transaction.id},
                           {"date", payDay},
                           {"name", transaction.description},
                           {"amount", DemoWire::moneyText(transaction.amount)},
                           {"currency", DemoLedger::homeCurrency}}},
                         {"reasons", {"tax_withheld", "super"}}});
    }
    // Pays that never reached the bank are told apart only by a ledger to look in.
    if (ledger.transactions().empty())
        return found;
    for (std::size_t index = 0; index < shifts.size(); ++index) {
        const auto &shift = shifts[index];
        auto day = first + weeks(shift.weeksIn);
        while (weekday(day) != Saturday)
            day += days(1);
        if (day > years.today || day > last)
            continue;
        found.push_back({{"id", "pay-shift-" + std::string(fyStart) + "-" + std::to_string(index)},
                         {"employer", shift.employer ? json(shift.employer) : json(nullptr)},
                         {"payDate", DemoWire::dayText(day)},
                         {"earned", money(shift.earned)},
                         {"currency", jurisdiction.currency},
                         {"status", "not_seen"},
                         {"leftToExplain", money(shift.earned)},
                         {"reasons", json::array()},
                         {"notSeenAnswer", shift.answer},
                         {"question", question()}});
    }
    return found;
}

Cents paysTotal(const json &yearPays)
{
    Cents total = 0;
    for (const auto &pay : yearPays)
        total += DemoWire::centsOf(pay.at("earned").get<std::string>()).value_or(0);
    return total;
}

// The ledger of the jurisdiction's year that starts on that day, its total worked out from its
// pays.
json ledger(const Jurisdiction &jurisdiction, const TaxYears &years, std::string_view fyStart,
            json yearPays)
{
    const Cents total = paysTotal(yearPays);
    return {{"id", "ledger-" + std::string(jurisdiction.code) + "-" + std::string(fyStart)},
            {"fyStart", fyStart},
            {"fyEnd", years.endOf(fyStart)},
            {"years",
             {{{"fyStart", years.current()}, {"fyEnd", years.endOf(years.current())}},
              {{"fyStart", years.earlier()}, {"fyEnd", years.endOf(years.earlier())}}}},
            {"currency", jurisdiction.currency},
            {"total", DemoWire::moneyText(total)},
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
    const auto *jurisdiction = jurisdictionOf(request);
    if (!jurisdiction)
        return unknownJurisdiction();
    const auto payDate = (*body)["payDate"].get<std::string>();
    const std::lock_guard lock(book.mutex);
    const auto years = book.yearsOf(*jurisdiction);
    const auto year = yearOf(years, payDate);
    if (!year)
        return refusal(400, "outside_financial_year");
    auto &yearPays = book.changingPays(*jurisdiction, *year);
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
                        {"currency", jurisdiction->currency},
                        {"status", "no_bank_data"},
                        {"reasons", json::array()}});
    return Answer::json(ledger(*jurisdiction, years, *year, yearPays));
}

Answer changedPay(TaxBook &book, const RecordedRequest &request)
{
    const auto &id = request.pathParameters.at("id");
    const auto body = bodyOf(request);
    if (!body)
        return Answer::json({{"detail", "The change must be a JSON object."}}, 400);
    const auto *jurisdiction = jurisdictionOf(request);
    if (!jurisdiction)
        return unknownJurisdiction();
    const std::lock_guard lock(book.mutex);
    const auto years = book.yearsOf(*jurisdiction);
    for (const auto &year : {years.current(), years.earlier()}) {
        auto &yearPays = book.yearPays(*jurisdiction, year);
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
            book.keepAsChanged(*jurisdiction, year);
            for (const char *key : {"payDate", "employer", "reasons", "notSeenAnswer"}) {
                if (body->contains(key))
                    pay[key] = (*body)[key];
            }
            if (body->contains("grossAmount"))
                pay["earned"] = (*body)["grossAmount"];
            return Answer::json(ledger(*jurisdiction, years, year, yearPays));
        }
    }
    return refusal(404, "pay_not_found");
}

Answer removedPay(TaxBook &book, const RecordedRequest &request)
{
    const auto &id = request.pathParameters.at("id");
    const auto *jurisdiction = jurisdictionOf(request);
    if (!jurisdiction)
        return unknownJurisdiction();
    const std::lock_guard lock(book.mutex);
    const auto years = book.yearsOf(*jurisdiction);
    for (const auto &year : {years.current(), years.earlier()}) {
        auto &yearPays = book.yearPays(*jurisdiction, year);
        const auto before = yearPays.size();
        yearPays.erase(std::remove_if(yearPays.begin(), yearPays.end(),
                                      [&](const json &pay) { return pay["id"] == id; }),
                       yearPays.end());
        if (yearPays.size() == before)
            continue;
        book.keepAsChanged(*jurisdiction, year);
        return {.status = 204, .body = {}, .contentType = std::nullopt};
    }
    return refusal(404, "pay_not_found");
}

Answer payLedger(TaxBook &book, const RecordedRequest &request)
{
    const auto *jurisdiction = jurisdictionOf(request);
    if (!jurisdiction)
        return unknownJurisdiction();
    const std::lock_guard lock(book.mutex);
    const auto years = book.yearsOf(*jurisdiction);
    const auto fyStart = queryItem(request, "fyStart").value_or(years.current());
    if (fyStart != years.current() && fyStart != years.earlier())
        return refusal(400, "invalid_financial_year");
    return Answer::json(
            ledger(*jurisdiction, years, fyStart, book.yearPays(*jurisdiction, fyStart)));
}

Answer refundEstimateAnswer(TaxBook &book, const RecordedRequest &request)
{
    const auto *jurisdiction = jurisdictionOf(request);
    if (!jurisdiction)
        return unknownJurisdiction();
    const std::lock_guard lock(book.mutex);
    const auto years = book.yearsOf(*jurisdiction);
    auto estimate = refundEstimate(*jurisdiction, years, book);
    // What the pays of the year under way add up to, as the user has left them; with no pay
    // entered there is no income to base the estimate on.
    const auto &pays = book.yearPays(*jurisdiction, years.current());
    if (pays.empty())
        estimate.erase("grossIncomeSource");
    else
        estimate["grossIncomeEstimate"] = DemoWire::moneyText(paysTotal(pays));
    return Answer::json(estimate);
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

// The US tax on a taxable income of a single filer, by the brackets of the year.
Cents usTaxOn(Cents taxable)
{
    struct Bracket
    {
        Cents upTo;
        int percent;
    };
    constexpr std::array brackets {Bracket {11'925'00, 10},
                                   Bracket {48'475'00, 12},
                                   Bracket {103'350'00, 22},
                                   Bracket {197'300'00, 24},
                                   Bracket {250'525'00, 32},
                                   Bracket {626'350'00, 35},
                                   Bracket {std::numeric_limits<Cents>::max(), 37}};
    Cents tax = 0;
    Cents below = 0;
    for (const auto &bracket : brackets) {
        if (taxable <= below)
            break;
        tax += (std::min(taxable, bracket.upTo) - below) * bracket.percent / 100;
        below = bracket.upTo;
    }
    return tax;
}

// The worldwide-income estimate of the jurisdiction's tax year under way: the pays of its
// ledger are the income earned at home, the income that came in US dollars is earned in the US,
// and the tax withheld from the pays is the tax paid at home unless the user gives it.
Answer worldwideEstimate(TaxBook &book, const RecordedRequest &request)
{
    const auto *jurisdiction = jurisdictionOf(request);
    if (!jurisdiction)
        return unknownJurisdiction();
    // The market's own jurisdiction taxes what she earns there; there is nothing to add up.
    if (!jurisdiction->worldwide)
        return refusal(409, "no_income");
    const auto enteredTax = queryItem(request, "homeTaxPaid");
    const auto enteredCents = enteredTax ? DemoWire::centsOf(*enteredTax) : std::nullopt;
    if (enteredTax && !enteredCents)
        return Answer::json({{"detail", "homeTaxPaid must be an amount."}}, 400);
    const bool excluded = queryItem(request, "exclusion") == "true";
    // What a US filer abroad may leave out of her income earned abroad, and deduct from the rest.
    constexpr Cents exclusionLimit = 130'000'00;
    constexpr Cents standardDeduction = 15'000'00;

    const std::lock_guard lock(book.mutex);
    const auto years = book.yearsOf(*jurisdiction);
    const auto fyStart = years.current();
    const auto &yearPays = book.yearPays(*jurisdiction, fyStart);
    const Cents homeIncome = paysTotal(yearPays);
    Cents withheld = 0;
    for (const auto &pay : yearPays) {
        if (pay.at("status") == "matched")
            withheld += DemoWire::centsOf(pay.at("earned").get<std::string>()).value_or(0)
                    - DemoWire::centsOf(pay.at("reachedYourBank").get<std::string>()).value_or(0);
    }
    Cents usIncome = 0;
    for (const auto &transaction : book.ledger()->transactions()) {
        if (transaction.isIncome && transaction.foreignAmount
            && transaction.day >= years.currentStart && transaction.day <= years.today)
            usIncome += *transaction.foreignAmount;
    }
    const Cents worldwide = homeIncome + usIncome;
    const Cents exclusion = excluded ? std::min(homeIncome, exclusionLimit) : 0;
    const Cents usTax = usTaxOn(std::max<Cents>(0, worldwide - exclusion - standardDeduction));
    const Cents homeTaxPaid = enteredCents.value_or(withheld);
    const Cents credit = std::min(homeTaxPaid, usTax);
    return Answer::json({{"fyStart", fyStart},
                         {"fyEnd", years.endOf(fyStart)},
                         {"homeIncome", DemoWire::moneyText(homeIncome)},
                         {"usIncome", DemoWire::moneyText(usIncome)},
                         {"worldwideIncome", DemoWire::moneyText(worldwide)},
                         {"exclusion", DemoWire::moneyText(exclusion)},
                         {"usTax", DemoWire::moneyText(usTax)},
                         {"homeTaxPaid",
                          enteredTax ? json(*enteredTax) : json(DemoWire::moneyText(homeTaxPaid))},
                         {"homeTaxSource", enteredTax ? "entered" : "estimated"},
                         {"foreignTaxCredit", DemoWire::moneyText(credit)},
                         {"usTaxAfterCredit", DemoWire::moneyText(usTax - credit)},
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
        return [book, answer](const RecordedRequest &request) {
            return answer(*book, request);
        };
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
    routes.add("GET", "tax/refund-estimate/", withBook(refundEstimateAnswer));
    routes.add("GET", "tax/worldwide-estimate/", withBook(worldwideEstimate));
    routes.add("GET", "tax/expense-kinds/", answering(expenseKinds));
    routes.add("GET", "tax/transactions/", withBook(claimablePage));
    routes.add("PUT", "tax/picks/", withBook(setPicks));
    routes.add("GET", "tax/pays/", withBook(payLedger));
    routes.add("POST", "tax/pays/", withBook(enteredPay));
    routes.add("PATCH", "tax/pays/{id}/", withBook(changedPay));
    routes.add("DELETE", "tax/pays/{id}/", withBook(removedPay));
}

} // namespace Fake::DemoTax
