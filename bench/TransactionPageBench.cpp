// A page of 1,000 transactions as the banking list answers it: the typed decode against a plain
// parse of the same bytes, so the cost of the models and their coding paths shows on its own.

#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Platform/Decoder.h"

#include <QByteArray>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace {

constexpr int pageSize = 1000;

constexpr std::array merchants {
        "Blue Coffee Co", "Harbour Grocers", "Metro Transit",   "City Power & Gas",
        "Northside Gym",  "Corner Pharmacy", "Sushi Train",     "Cinema Palace",
        "Hardware Depot", "Book Nook",       "Skyline Airways", "Pet Barn",
        "Streamflix",     "Mobile Telco",    "Petrol Express",  "Bakery on Main",
        "Uber Eats",      "Kmart",           "Council Rates",   "Dr. Nguyen Dental",
};
constexpr std::array categories {
        "Groceries", "Dining", "Transport",     "Utilities",    "Fitness & Personal Care",
        "Health",    "Dining", "Entertainment", "Shopping",     "Shopping",
        "Travel",    "Family", "Entertainment", "Bills & Fees", "Transport",
        "Dining",    "Dining", "Shopping",      "Bills & Fees", "Health",
};
constexpr std::array accounts {"Everyday", "Bills", "Credit card"};

// Zero-padded, as dates and cents are written.
std::string padded(int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// Decimal text with two fraction digits, as the service writes amounts ("-12.50").
std::string amountText(int cents)
{
    std::string text = cents < 0 ? "-" : "";
    const int magnitude = cents < 0 ? -cents : cents;
    text += std::to_string(magnitude / 100);
    text += '.';
    text += padded(magnitude % 100, 2);
    return text;
}

// Spread over a year; every third one with milliseconds and an offset, the rest in UTC.
std::string isoDate(int index)
{
    const std::string dateTime = "2025-" + padded(index / 28 % 12 + 1, 2) + "-"
            + padded(index % 28 + 1, 2) + "T" + padded(index % 24, 2) + ":" + padded(index % 60, 2)
            + ":" + padded(index * 7 % 60, 2);
    if (index % 3 == 0)
        return dateTime + "." + padded(index % 1000, 3) + "+10:00";
    return dateTime + "Z";
}

nlohmann::json transaction(int index)
{
    const std::size_t merchant = std::size_t(index * 7) % merchants.size();
    const bool income = index % 17 == 0;
    const int cents = income ? 250000 + index * 13 : -(index * 7919 % 25000 + 95);
    nlohmann::json json {
            {"id", "tx-" + std::to_string(900000 + index)},
            {"transactionDate", isoDate(index)},
            {"amount", amountText(cents)},
            {"currency", "AUD"},
            {"transactionType", income ? "credit" : "debit"},
            {"description",
             income ? std::string("SALARY ACME PTY LTD")
                    : "CARD PURCHASE " + std::string(merchants[merchant]) + " "
                             + std::to_string(4000 + index % 900)},
            {"isIncome", income},
            {"accountId", "acc-" + std::to_string(index % 3)},
            {"accountName", accounts[std::size_t(index) % accounts.size()]},
            {"institution", "Harbour Bank"},
    };
    if (!income) {
        json["merchantName"] = merchants[merchant];
        json["category"] = categories[merchant];
        json["categoryLabel"] = categories[merchant];
    } else {
        json["merchantName"] = nullptr;
        json["category"] = "Income";
    }
    if (index % 12 == 5) {
        json["originalAmount"] = amountText(cents * 2 / 3);
        json["originalCurrency"] = index % 24 == 5 ? "USD" : "EUR";
    }
    if (!income && index % 3 == 1)
        json["roundup"] = {{"amount", amountText(100 - (-cents % 100))},
                           {"currency", "AUD"},
                           {"invested", index % 2 == 0}};
    if (index % 7 == 0) {
        json["tags"] = nlohmann::json::array({{{"id", "tag-trips"}, {"name", "Trips"}}});
        if (index % 14 == 0)
            json["tags"].push_back({{"id", "tag-work"}, {"name", "Work expenses"}});
    } else if (index % 7 == 3) {
        json["tags"] = nlohmann::json::array();
    }
    if (index % 25 == 0) {
        json["originalCategory"] = "Shopping";
        json["isRecategorised"] = true;
    }
    if (index % 40 == 0)
        json["sharedBudgetId"] = "sb-flat";
    return json;
}

QByteArray transactionPage()
{
    nlohmann::json results = nlohmann::json::array();
    for (int index = 0; index < pageSize; ++index)
        results.push_back(transaction(index));
    const nlohmann::json page {
            {"count", 4812},
            {"next", "https://api.example/bank/transactions/?limit=1000&offset=1000"},
            {"previous", nullptr},
            {"results", results},
    };
    return QByteArray::fromStdString(page.dump());
}

void reportPage(benchmark::State &state, const QByteArray &body)
{
    state.SetBytesProcessed(state.iterations() * body.size());
    state.SetItemsProcessed(state.iterations() * pageSize);
    state.counters["body_bytes"] = double(body.size());
}

void parseRawTransactionPage(benchmark::State &state)
{
    const QByteArray body = transactionPage();
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(body.cbegin(), body.cend());
        benchmark::DoNotOptimize(json);
    }
    reportPage(state, body);
}

void decodeTransactionPage(benchmark::State &state)
{
    const QByteArray body = transactionPage();
    for (auto _ : state) {
        auto page = Decoder::parse(body).value<PaginatedResponse<Transaction>>();
        benchmark::DoNotOptimize(page);
    }
    reportPage(state, body);
}

} // namespace

BENCHMARK(parseRawTransactionPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(decodeTransactionPage)->Unit(benchmark::kMicrosecond);
