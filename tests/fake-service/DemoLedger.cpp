#include "DemoLedger.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace Fake {

namespace {

using namespace std::chrono;
using Role = DemoLedger::AccountRole;
using Account = DemoLedger::Account;
using Bill = DemoLedger::Bill;
using Frequency = DemoLedger::Frequency;
using Kind = DemoLedger::Bill::Kind;
using Tag = DemoLedger::Tag;
using Transaction = DemoLedger::Transaction;

constexpr Cents dollars(std::int64_t whole, Cents cents = 0)
{
    return whole * 100 + cents;
}

constexpr std::uint32_t seed = 20'260'101;
// US dollars in Australian dollars, in ten-thousandths.
constexpr Cents exchangeRate = 15'234;
// What payday moves to savings, as far as the everyday account keeps its cushion, a few minutes
// after the pay is in.
constexpr Cents savingsTransfer = dollars(600);
constexpr Cents everydayCushion = dollars(6000);
constexpr auto payTime = hours(2) + minutes(15);
constexpr minutes savingsDelay {5};
// Interest on savings each month, in hundredths of a percent.
constexpr Cents monthlyInterestBasisPoints = 35;
// How long after the month's first grocery purchase its two refunds come, and what part of it
// each gives back.
constexpr minutes refundDelay {90};
constexpr std::array refundParts {4, 10};
// How long a round-up waits before it is invested.
constexpr days roundupSettling {3};
// The purchases of an ordinary day, and what a year of them brings with the bills and pays.
constexpr int fewestPurchases = 1;
constexpr int mostPurchases = 4;
constexpr std::size_t ordinaryYear = 1'300;
// A history drawn at scale is spread over at most this many years.
constexpr int scaleYears = 5;

// The trip abroad, in days before the day the year was first drawn to.
constexpr days flightBooked {190};
constexpr days travelFunded {156};
constexpr days tripStart {150};
constexpr days tripLength {9};
// In US dollars, saved up for the trip.
constexpr Cents travelFunding = dollars(2400);
constexpr Cents hotelStay = dollars(1460);
constexpr Cents flight = dollars(1480);

constexpr auto homePlace = "SYDNEY AU";
constexpr auto groceriesCategory = "Groceries";
constexpr auto tripPlace = "SAN FRANCISCO US";

const Tag tripTag {"tag-1", "Trips"};
const Tag workLunchTag {"tag-2", "Work lunches"};

// What a household's pay moves on to savings from the everyday account holding `everyday` once
// the pay is in: whole dollars.
Cents savedFromPay(Cents everyday, int household)
{
    const Cents spare = everyday - everydayCushion * household;
    return std::clamp<Cents>(spare / 100 * 100, 0, savingsTransfer * household);
}

std::vector<Account> accountTable()
{
    return {
            {"0b7e2c64-93f1-4d2a-8c5e-6a1f3b9d4e27", "Harbour Bank", "Everyday Account",
             "•••• 4821", "transaction", DemoLedger::homeCurrency, std::nullopt},
            {"5a9d1f38-2e6c-47b0-b3a4-c8e7d6f1a952", "Harbour Bank", "Rainy Day Saver", "•••• 7390",
             "savings", DemoLedger::homeCurrency, std::nullopt},
            {"c41e8b27-6d93-4f5a-a0b2-7e3c9f1d5a68", "Harbour Bank", "Low Rate Visa", "•••• 1187",
             "credit_card", DemoLedger::homeCurrency, dollars(6000)},
            {"e8f3a5d1-7b24-4c69-9e0f-2d5b8a3c6f14", "Meridian Global", "US Dollar Wallet",
             "•••• 5512", "transaction", DemoLedger::foreignCurrency, std::nullopt},
    };
}

constexpr std::array<Cents, DemoLedger::accountCount> openingBalances {dollars(4500),
                                                                       dollars(14'250), 0, 0};

std::vector<Bill> billTable()
{
    // id, label, merchant, category, kind, frequency, due day, account, lowest, highest,
    // foreign, confirmed, reminder days
    return {
            {"7c2e9a41-5b3d-4f6e-9a18-2d4c6b8e0f13", "Rent", "Parkside Realty", "Housing",
             Kind::bill, Frequency::monthly, 1, Role::everyday, dollars(2350), dollars(2350), false,
             true, 3},
            {"1d4f7a92-c3e8-4b16-a5d0-9f2e6c8b3a71", "Electricity and gas", "Brightline Energy",
             "Utilities", Kind::bill, Frequency::quarterly, 12, Role::everyday, dollars(310),
             dollars(420), false, true, 5},
            // Due on the same day as the streaming service, so that one day holds two charges.
            {"9a3c5e17-4f82-4d6b-b1e9-0c7a2f5d8e36", "Mobile plan", "Telco One", "Bills & Fees",
             Kind::bill, Frequency::monthly, 7, Role::creditCard, dollars(55), dollars(55), false,
             true, std::nullopt},
            {"3e8b1d64-a7f2-4c95-8d3a-5b0e9c2f7a18", "Streaming", "Streamly", "Entertainment",
             Kind::subscription, Frequency::monthly, 7, Role::creditCard, dollars(16, 99),
             dollars(16, 99), false, true, std::nullopt},
            {"b6d2f9a3-1c5e-4e78-9f4b-3a8d7c1e6b52", "Music", "Tunewave", "Entertainment",
             Kind::dormantSubscription, Frequency::monthly, 3, Role::creditCard, dollars(11, 99),
             dollars(11, 99), false, true, std::nullopt},
            {"f2a7c4e9-8b1d-4a36-b7e5-6c9f0d3a2b84", "Gym membership", "Northside Gym",
             "Fitness & Personal Care", Kind::subscription, Frequency::fortnightly, 3,
             Role::everyday, dollars(24, 95), dollars(24, 95), false, true, std::nullopt},
            {"4c9e6b2f-d5a8-4f13-8e7c-1b4a9d6f3c20", "Investment plan", "Sprout Invest",
             "Investments", Kind::investment, Frequency::monthly, 15, Role::everyday, dollars(250),
             dollars(250), false, true, std::nullopt},
            {"8d5a3f71-e6c2-4b9d-a4f8-7e2b5c0d9a63", "Cloud storage", "Cloudvault",
             "Work & Business", Kind::subscription, Frequency::monthly, 22, Role::creditCard,
             dollars(2, 99), dollars(2, 99), true, false, std::nullopt},
            // The standing order that moves part of each pay on to the savings account, paid to
            // that account (named as in the account table).
            {"a3f6d8b2-4c71-4e9a-8b5d-2f0c7e1a9d46", "Savings", "Rainy Day Saver", "Savings",
             Kind::savings, Frequency::fortnightly, 0, Role::everyday, 0, savingsTransfer, false,
             true, std::nullopt},
    };
}

struct Purchase
{
    const char *merchant;
    const char *category;
    Cents lowest;
    Cents highest;
    // How often it is picked against the other purchases of its table.
    int weight;
    Role account;
    // The bank's category before the user moved the merchant to `category`; empty if unmoved.
    const char *originalCategory = "";
    bool workLunch = false;
};

// Life at home, in Australian dollars: every budget category that no bill or transfer covers, and
// some purchases without a category.
constexpr std::array homePurchases {
        Purchase {"Harbour Grocer", "Groceries", dollars(18), dollars(165), 10, Role::everyday},
        Purchase {"FreshWay Market", "Groceries", dollars(8), dollars(60), 5, Role::everyday},
        Purchase {"Blue Coffee Co", "Dining", dollars(4, 50), dollars(11, 80), 12, Role::everyday},
        Purchase {"Sushi Train", "Dining", dollars(16), dollars(42), 4, Role::creditCard, "", true},
        Purchase {"Noodle House", "Dining", dollars(14), dollars(36), 4, Role::everyday, "", true},
        Purchase {"Bella Pizza", "Dining", dollars(28), dollars(64), 2, Role::creditCard},
        Purchase {"Metro Transit", "Transport", dollars(3, 20), dollars(9, 80), 9, Role::everyday},
        Purchase {"Petrol Express", "Transport", dollars(48), dollars(92), 3, Role::creditCard},
        Purchase {"Citylink Parking", "Transport", dollars(6), dollars(24), 2, Role::everyday},
        Purchase {"Corner Pharmacy", "Health", dollars(7), dollars(48), 3, Role::everyday},
        Purchase {"Dr Patel Medical", "Health", dollars(39), dollars(95), 1, Role::creditCard},
        Purchase {"Cinema Palace", "Entertainment", dollars(19), dollars(42), 2, Role::creditCard},
        Purchase {"Kestrel Department Store", "Shopping", dollars(19), dollars(180), 3,
                  Role::creditCard},
        Purchase {"Bookworm Books", "Shopping", dollars(14), dollars(48), 2, Role::creditCard},
        Purchase {"Harbour Hardware", "Housing", dollars(12), dollars(140), 2, Role::everyday,
                  "Shopping"},
        Purchase {"Hair by Lena", "Fitness & Personal Care", dollars(38), dollars(72), 1,
                  Role::creditCard},
        Purchase {"Petstop", "Family", dollars(18), dollars(85), 2, Role::everyday},
        Purchase {"Little Feet Toys", "Family", dollars(15), dollars(60), 1, Role::creditCard},
        Purchase {"Inkwell Printing", "Work & Business", dollars(9), dollars(55), 1,
                  Role::creditCard},
        Purchase {"Cowork Hub", "Work & Business", dollars(25), dollars(35), 1, Role::everyday},
        Purchase {"Post Office", "Miscellaneous", dollars(4), dollars(28), 2, Role::everyday},
        // Stalls and small traders the bank cannot put in a category.
        Purchase {"Saturday Market Stall", "", dollars(6), dollars(38), 2, Role::everyday},
        Purchase {"SQ *Harbourside Traders", "", dollars(12), dollars(64), 1, Role::creditCard},
};

// On the trip, in US dollars; the account is chosen when paying.
constexpr std::array tripPurchases {
        Purchase {"Golden Gate Coffee", "Dining", dollars(4), dollars(9), 4, Role::travel},
        Purchase {"Mission Taqueria", "Dining", dollars(12), dollars(38), 4, Role::travel},
        Purchase {"Bay Cable Rides", "Transport", dollars(8), dollars(16), 3, Role::travel},
        Purchase {"Citycab", "Transport", dollars(14), dollars(40), 2, Role::travel},
        Purchase {"Pier Aquarium", "Entertainment", dollars(30), dollars(45), 1, Role::travel},
        Purchase {"Market Street Outfitters", "Shopping", dollars(25), dollars(120), 2,
                  Role::travel},
        Purchase {"Corner Deli", "Groceries", dollars(8), dollars(30), 2, Role::travel},
};

std::string upperCase(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](unsigned char character) { return char(std::toupper(character)); });
    return text;
}

bool isWeekday(sys_days day)
{
    const weekday dayOfWeek(day);
    return dayOfWeek != Saturday && dayOfWeek != Sunday;
}

bool isLastDayOfMonth(sys_days day)
{
    return year_month_day(day + days(1)).day() == std::chrono::day(1);
}

// The engine's sequence is fixed by the standard, the library's distributions are not, so numbers
// are drawn from the engine directly and the year is the same with every standard library.
class Random
{
public:
    explicit Random(std::uint32_t seedValue)
        : m_engine(seedValue)
    { }

    std::int64_t between(std::int64_t lowest, std::int64_t highest)
    {
        return lowest + std::int64_t(next() % std::uint64_t(highest - lowest + 1));
    }

    bool chance(int percent) { return between(1, 100) <= percent; }

    template<std::size_t size> const Purchase &pick(const std::array<Purchase, size> &table)
    {
        int total = 0;
        for (const auto &purchase : table)
            total += purchase.weight;
        auto drawn = between(1, total);
        for (const auto &purchase : table) {
            drawn -= purchase.weight;
            if (drawn <= 0)
                return purchase;
        }
        return table.back();
    }

    // A version 4 UUID in its text form.
    std::string uuid()
    {
        std::array<std::uint32_t, 4> words {next(), next(), next(), next()};
        words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;
        words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;
        std::string hex;
        for (const auto word : words) {
            for (int shift = 28; shift >= 0; shift -= 4)
                hex += "0123456789abcdef"[(word >> shift) & 0xfu];
        }
        return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-'
                + hex.substr(16, 4) + '-' + hex.substr(20);
    }

    seconds timeOfDay(int fromHour, int toHour)
    {
        return hours(between(fromHour, toHour)) + minutes(between(0, 59)) + seconds(between(0, 59));
    }

private:
    // The engine makes 32 bits at a time, in a wider type.
    std::uint32_t next() { return std::uint32_t(m_engine()); }

    std::mt19937 m_engine;
};

// Writes the year day by day, keeping each account's balance as it goes.
class YearWriter
{
public:
    YearWriter(sys_days lastDay, sys_days firstLived, sys_seconds until, const DemoZone &zone,
               std::pair<int, int> purchasesADay, int household,
               const std::vector<Account> &accounts, const std::vector<Bill> &bills)
        : m_lastDay(lastDay)
        , m_firstLived(firstLived)
        , m_until(until)
        , m_zone(zone)
        , m_household(household)
        , m_purchasesADay(purchasesADay)
        , m_accounts(accounts)
        , m_bills(bills)
        , m_balances(openingBalances)
    { }

    void writeDay(sys_days day)
    {
        payDay(day);
        chargeBills(day);
        repayCard(day);
        creditInterest(day);
        travel(day);
        shop(day);
        m_closingBalances.push_back(m_balances);
    }

    std::vector<Transaction> takeTransactions() { return std::move(m_transactions); }
    // The earliest moment of what lay after the moment drawn up to; the last there is if none.
    sys_seconds firstLeftOut() const { return m_firstLeftOut; }
    std::vector<std::array<Cents, DemoLedger::accountCount>> takeClosingBalances()
    {
        return std::move(m_closingBalances);
    }

private:
    Cents &balanceOf(Role role) { return m_balances.at(std::size_t(role)); }

    // The year is written in the user's local times; each reaches the record as the moment it is.
    // Gives the transaction as recorded, or none where it lies after the moment drawn up to.
    const Transaction *post(Transaction transaction)
    {
        transaction.id = m_random.uuid();
        return record(std::move(transaction));
    }

    const Transaction *record(Transaction transaction)
    {
        transaction.day = floor<days>(transaction.at);
        transaction.at = m_zone.momentOf(transaction.day, transaction.at - transaction.day);
        if (transaction.at > m_until) {
            m_firstLeftOut = std::min(m_firstLeftOut, transaction.at);
            return nullptr;
        }
        balanceOf(transaction.account) += transaction.account == Role::travel
                ? transaction.foreignAmount.value()
                : transaction.amount;
        return &m_transactions.emplace_back(std::move(transaction));
    }

    // Named after their purchase rather than drawn, so that the rest of the year stays as drawn.
    // The purchase is a copy: recording moves the transactions written so far.
    void refund(Transaction purchase, sys_seconds localAt)
    {
        for (const int part : refundParts) {
            Transaction refund {
                    .id = purchase.id + "-refund-" + std::to_string(part),
                    .at = localAt + refundDelay,
                    .account = purchase.account,
                    .amount = -purchase.amount / part,
                    .merchant = purchase.merchant,
                    .description = "REFUND " + upperCase(purchase.merchant) + " " + homePlace,
                    .category = purchase.category,
                    .refundOf = purchase.id,
            };
            record(std::move(refund));
        }
    }

    // Both legs at the same moment; `foreign` is what the travel account receives. One the bank
    // makes on a standing `order` names its payee and the order on the leg that leaves.
    void transfer(sys_seconds at, Role from, Role to, Cents amount, const std::string &category,
                  std::optional<Cents> foreign = std::nullopt, const Bill *order = nullptr)
    {
        const auto &source = m_accounts.at(std::size_t(from));
        const auto &target = m_accounts.at(std::size_t(to));
        const std::string outgoing = to == Role::creditCard
                ? "PAYMENT TO " + upperCase(target.name)
                : "TRANSFER TO " + upperCase(target.name);
        const std::string incoming = to == Role::creditCard
                ? std::string("PAYMENT RECEIVED - THANK YOU")
                : "TRANSFER FROM " + upperCase(source.institution) + " " + upperCase(source.name);
        post({.at = at,
              .account = from,
              .amount = -amount,
              .merchant = order ? order->merchant : std::string(),
              .description = outgoing,
              .category = category,
              .isInternalTransfer = true,
              .billId = order ? order->id : std::string()});
        post({.at = at,
              .account = to,
              .amount = amount,
              .foreignAmount = foreign,
              .description = incoming,
              .category = category,
              .isInternalTransfer = true});
    }

    void payDay(sys_days day)
    {
        if (!DemoLedger::isPayday(day))
            return;
        const sys_seconds at = day + payTime;
        post({.at = at,
              .account = Role::everyday,
              .amount = DemoLedger::netPay * m_household,
              .merchant = DemoLedger::payer,
              .description = "SALARY " + upperCase(DemoLedger::payer) + " PTY LTD",
              .isIncome = true});
        const Cents saved = savedFromPay(balanceOf(Role::everyday), m_household);
        if (saved > 0)
            transfer(at + savingsDelay, Role::everyday, Role::savings, saved, "Savings",
                     std::nullopt, &savingsOrder());
    }

    const Bill &savingsOrder() const
    {
        return *std::ranges::find(m_bills, Bill::Kind::savings, &Bill::kind);
    }

    void chargeBills(sys_days day)
    {
        for (const auto &bill : m_bills) {
            // The move to savings comes with the pay.
            if (!bill.isDueOn(day) || bill.kind == Bill::Kind::savings)
                continue;
            const Cents charge = m_random.between(bill.lowest, bill.highest);
            const bool byDirectDebit = bill.account == Role::everyday;
            post({.at = day + m_random.timeOfDay(3, 6),
                  .account = bill.account,
                  .amount = -(bill.foreign ? DemoLedger::toHomeCurrency(charge) : charge),
                  .foreignAmount = bill.foreign ? std::optional(-charge) : std::nullopt,
                  .merchant = bill.merchant,
                  .description = byDirectDebit ? "DIRECT DEBIT " + upperCase(bill.merchant)
                                               : upperCase(bill.merchant) + " " + homePlace,
                  .category = bill.category,
                  .billId = bill.id});
        }
    }

    void repayCard(sys_days day)
    {
        const Cents owed = -balanceOf(Role::creditCard);
        if (year_month_day(day).day() == std::chrono::day(DemoLedger::cardRepaymentDay) && owed > 0)
            transfer(day + m_random.timeOfDay(8, 9), Role::everyday, Role::creditCard, owed, {});
    }

    void creditInterest(sys_days day)
    {
        if (!isLastDayOfMonth(day))
            return;
        post({.at = day + hours(23) + minutes(30),
              .account = Role::savings,
              .amount = balanceOf(Role::savings) * monthlyInterestBasisPoints / 10'000,
              .description = "INTEREST CREDIT",
              .isIncome = true});
    }

    bool isAway(sys_days day) const
    {
        return day >= m_firstLived - tripStart && day < m_firstLived - tripStart + tripLength;
    }

    void travel(sys_days day)
    {
        if (day == m_firstLived - flightBooked) {
            post({.at = day + m_random.timeOfDay(19, 21),
                  .account = Role::creditCard,
                  .amount = -flight,
                  .merchant = "Southern Cross Air",
                  .description = "SOUTHERN CROSS AIR " + std::string(homePlace),
                  .category = "Travel",
                  .tags = {tripTag}});
        }
        if (day == m_firstLived - travelFunded) {
            transfer(day + m_random.timeOfDay(9, 18), Role::savings, Role::travel,
                     DemoLedger::toHomeCurrency(travelFunding), {}, travelFunding);
        }
        if (day == m_firstLived - tripStart) {
            spendAbroad(day + m_random.timeOfDay(20, 22), Role::travel,
                        {"Bayview Hotel", "Travel", hotelStay, hotelStay, 1, Role::travel},
                        hotelStay);
        }
    }

    void spendAbroad(sys_seconds at, Role account, const Purchase &purchase, Cents price)
    {
        post({.at = at,
              .account = account,
              .amount = -DemoLedger::toHomeCurrency(price),
              .foreignAmount = -price,
              .merchant = purchase.merchant,
              .description = upperCase(purchase.merchant) + " " + tripPlace,
              .category = purchase.category,
              .tags = {tripTag}});
    }

    void shop(sys_days day)
    {
        const bool away = isAway(day);
        const auto count = away ? m_random.between(2, 4)
                                : m_random.between(m_purchasesADay.first, m_purchasesADay.second);
        for (std::int64_t index = 0; index < count; ++index) {
            const auto at = day + m_random.timeOfDay(7, 21);
            if (away) {
                const auto &purchase = m_random.pick(tripPurchases);
                const auto account = m_random.chance(60) ? Role::travel : Role::creditCard;
                spendAbroad(at, account, purchase,
                            m_random.between(purchase.lowest, purchase.highest));
            } else {
                shopAtHome(day, at, m_random.pick(homePurchases));
            }
        }
    }

    void shopAtHome(sys_days day, sys_seconds at, const Purchase &purchase)
    {
        const Cents price = m_random.between(purchase.lowest, purchase.highest);
        Transaction transaction {
                .at = at,
                .account = purchase.account,
                .amount = -price,
                .merchant = purchase.merchant,
                .description = upperCase(purchase.merchant) + " " + homePlace,
                .category = purchase.category,
                .originalCategory = purchase.originalCategory,
        };
        if (purchase.account == Role::everyday) {
            transaction.description = "EFTPOS " + transaction.description;
            if (price % 100 != 0) {
                transaction.roundup = 100 - price % 100;
                transaction.roundupInvested = day + roundupSettling <= m_lastDay;
            }
        }
        if (purchase.workLunch && isWeekday(day) && m_random.chance(50))
            transaction.tags.push_back(workLunchTag);
        const bool refunded = purchase.category == groceriesCategory
                && m_lastRefundedMonth != year_month_day(day).year() / year_month_day(day).month();
        const auto *posted = post(std::move(transaction));
        if (refunded && posted) {
            m_lastRefundedMonth = year_month_day(day).year() / year_month_day(day).month();
            refund(*posted, at);
        }
    }

    // Only what settles with time (a round-up's investing) looks at the last day: what is drawn
    // for a day never does.
    sys_days m_lastDay;
    sys_days m_firstLived;
    sys_seconds m_until;
    sys_seconds m_firstLeftOut = sys_seconds::max();
    const DemoZone &m_zone;
    int m_household;
    std::pair<int, int> m_purchasesADay;
    const std::vector<Account> &m_accounts;
    const std::vector<Bill> &m_bills;
    Random m_random {seed};
    std::array<Cents, DemoLedger::accountCount> m_balances;
    std::vector<Transaction> m_transactions;
    std::vector<std::array<Cents, DemoLedger::accountCount>> m_closingBalances;
    std::optional<year_month> m_lastRefundedMonth;
};

} // namespace

bool DemoLedger::Bill::isDueOn(sys_days date) const
{
    const year_month_day calendarDay(date);
    switch (frequency) {
    case Frequency::fortnightly:
        return isPayday(date - days(dueDay));
    case Frequency::quarterly:
        if ((unsigned(calendarDay.month()) - 1) % 3 != 0)
            return false;
        [[fallthrough]];
    case Frequency::monthly: {
        const auto lastOfMonth
                = year_month_day_last(calendarDay.year(), month_day_last(calendarDay.month()))
                          .day();
        return calendarDay.day() == std::min(std::chrono::day(unsigned(dueDay)), lastOfMonth);
    }
    }
    return false;
}

std::vector<sys_days> DemoLedger::Bill::dueDates(sys_days from, sys_days to) const
{
    std::vector<sys_days> dates;
    for (auto date = from; date <= to; date += days(1)) {
        if (isDueOn(date))
            dates.push_back(date);
    }
    return dates;
}

sys_days DemoLedger::Bill::nextDue(sys_days after) const
{
    auto date = after + days(1);
    while (!isDueOn(date))
        date += days(1);
    return date;
}

int DemoLedger::Bill::chargesPerYear() const
{
    switch (frequency) {
    case Frequency::fortnightly:
        return 26;
    case Frequency::monthly:
        return 12;
    case Frequency::quarterly:
        return 4;
    }
    return 0;
}

Cents DemoLedger::BillHistory::averageCharge() const
{
    return charges == 0 ? 0 : total / charges;
}

DemoLedger::DemoLedger(sys_days lastDay, days span)
    : m_lastDay(lastDay)
    , m_firstLived(lastDay)
    , m_dayCount(int(span.count()))
    , m_accounts(accountTable())
{ }

DemoLedger DemoLedger::withoutBank(sys_days lastDay, const DemoZone &zone)
{
    DemoLedger ledger(lastDay, days(1));
    ledger.m_zone = zone;
    ledger.m_closingBalances.emplace_back();
    return ledger;
}

DemoLedger::DemoLedger(sys_days lastDay, std::size_t transactions, sys_seconds until,
                       const DemoZone &zone, std::optional<sys_days> firstLived)
    : DemoLedger(lastDay, days(yearDays))
{
    m_firstLived = std::min(firstLived.value_or(lastDay), lastDay);
    m_zone = zone;
    const auto lived = (lastDay - m_firstLived).count();
    m_until = until;
    m_bills = billTable();
    m_openingBalances = openingBalances;
    std::pair purchasesADay {fewestPurchases, mostPurchases};
    if (transactions > 0) {
        const auto years = std::clamp<std::size_t>((transactions + ordinaryYear - 1) / ordinaryYear,
                                                   1, scaleYears);
        m_dayCount = int(years) * yearDays;
        // Bills, pays and transfers bring about 0.6 transactions a day of their own; the purchases
        // of a day are drawn evenly between half and one and a half times their average.
        const double average = std::max(1.0, double(transactions) / double(m_dayCount) - 0.6);
        const int lowest = std::max(1, int(std::lround(average / 2)));
        purchasesADay = {lowest, std::max(lowest, int(std::lround(2 * average)) - lowest)};
        // More purchases than one person makes are a household's, who earn in proportion.
        m_household = std::max(1,
                               int(std::lround(double(purchasesADay.first + purchasesADay.second)
                                               / (fewestPurchases + mostPurchases))));
    }
    // A household's home and subscriptions cost as much more.
    for (auto &bill : m_bills) {
        bill.lowest *= m_household;
        bill.highest *= m_household;
    }
    m_dayCount += int(lived);
    YearWriter writer(lastDay, m_firstLived, until, zone, purchasesADay, m_household, m_accounts,
                      m_bills);
    for (auto day = firstDay(); day <= lastDay; day += days(1))
        writer.writeDay(day);
    m_transactions = writer.takeTransactions();
    m_closingBalances = writer.takeClosingBalances();
    m_firstLeftOut = writer.firstLeftOut();
    std::ranges::stable_sort(m_transactions, std::ranges::greater(), &Transaction::at);
}

sys_days DemoLedger::firstDay() const
{
    return m_lastDay - days(m_dayCount - 1);
}

sys_days DemoLedger::firstLived() const
{
    return m_firstLived;
}

sys_days DemoLedger::lastDay() const
{
    return m_lastDay;
}

const DemoZone &DemoLedger::zone() const
{
    return m_zone;
}

sys_seconds DemoLedger::until() const
{
    return m_until;
}

bool DemoLedger::holdsWhatIsDrawnUpTo(sys_seconds moment) const
{
    return m_until <= moment && moment < m_firstLeftOut;
}

const DemoLedger::Account &DemoLedger::account(AccountRole role) const
{
    return m_accounts.at(std::size_t(role));
}

const std::vector<DemoLedger::Bill> &DemoLedger::bills() const
{
    return m_bills;
}

const std::vector<DemoLedger::Transaction> &DemoLedger::transactions() const
{
    return m_transactions;
}

Cents DemoLedger::balance(AccountRole role, sys_days day) const
{
    if (day < firstDay())
        return m_openingBalances.at(std::size_t(role));
    const auto index = std::min((day - firstDay()).count(), days(m_dayCount - 1).count());
    return m_closingBalances.at(std::size_t(index)).at(std::size_t(role));
}

Cents DemoLedger::currentBalance(AccountRole role) const
{
    return balance(role, m_lastDay);
}

Cents DemoLedger::homeBalance(AccountRole role, sys_days day) const
{
    const Cents own = balance(role, day);
    return account(role).currency == homeCurrency ? own : toHomeCurrency(own);
}

Cents DemoLedger::statedBalance(AccountRole role) const
{
    const Cents held = homeBalance(role, m_lastDay);
    return account(role).isLiability() ? -held : held;
}

DemoLedger::BillHistory DemoLedger::history(const Bill &bill) const
{
    BillHistory seen;
    for (const auto &transaction : m_transactions) {
        if (transaction.billId != bill.id)
            continue;
        // The newest comes first.
        if (!seen.lastCharged)
            seen.lastCharged = transaction.day;
        ++seen.charges;
        seen.total -= transaction.amount;
    }
    return seen;
}

sys_days DemoLedger::chargesFrom(const Bill &bill) const
{
    const bool chargedOnLastDay = std::ranges::any_of(m_transactions, [&](const Transaction &each) {
        return each.billId == bill.id && each.day == m_lastDay;
    });
    return bill.isDueOn(m_lastDay) && !chargedOnLastDay ? m_lastDay : m_lastDay + days(1);
}

sys_days DemoLedger::nextCharge(const Bill &bill) const
{
    return bill.nextDue(chargesFrom(bill) - days(1));
}

int DemoLedger::household() const
{
    return m_household;
}

Cents DemoLedger::pay() const
{
    return netPay * m_household;
}

bool DemoLedger::isPayday(sys_days day)
{
    // 1970-01-01, where the clock's days begin, was a Thursday and a payday.
    constexpr int fortnight = 14;
    return (day.time_since_epoch().count() % fortnight + fortnight) % fortnight == 0;
}

sys_days DemoLedger::nextPayday() const
{
    auto day = m_lastDay + days(1);
    while (!isPayday(day))
        day += days(1);
    return day;
}

sys_days DemoLedger::paysFrom() const
{
    const bool paidOnLastDay = std::ranges::any_of(m_transactions, [&](const Transaction &each) {
        return each.isIncome && each.merchant == payer && each.day == m_lastDay;
    });
    return isPayday(m_lastDay) && !paidOnLastDay ? m_lastDay : nextPayday();
}

Cents DemoLedger::savingsToCome() const
{
    const auto order = std::ranges::find(m_bills, Bill::Kind::savings, &Bill::kind);
    if (order == m_bills.end() || chargesFrom(*order) != m_lastDay)
        return 0;
    // The pay and its move are the day's first movements: the everyday account then holds what it
    // held the evening before, and the pay.
    return savedFromPay(balance(AccountRole::everyday, m_lastDay - days(1)) + pay(), m_household);
}

Cents DemoLedger::toHomeCurrency(Cents foreign)
{
    const Cents scaled = foreign * exchangeRate;
    return (scaled >= 0 ? scaled + 5'000 : scaled - 5'000) / 10'000;
}

Cents DemoLedger::toForeignCurrency(Cents home)
{
    const Cents scaled = home * 10'000;
    return (scaled >= 0 ? scaled + exchangeRate / 2 : scaled - exchangeRate / 2) / exchangeRate;
}

void DemoLedger::edit(const std::function<void(Transaction &)> &change)
{
    std::ranges::for_each(m_transactions, change);
}

} // namespace Fake
