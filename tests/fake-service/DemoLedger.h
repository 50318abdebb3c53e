// The demo user's year of banking up to a given day: four accounts at two banks, every
// transaction on them and their balances at the end of each day. The year is drawn from a fixed
// seed, so one last day always gives the same year, and it follows a plausible life: a salary
// every second Thursday, rent and other bills on their days, transfers between the user's own
// accounts, a trip abroad paid in US dollars and everyday purchases in every budget category. The
// month's first grocery purchase is given back in part the same day, in two refunds.
#pragma once

#include "DemoZone.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Fake {

// Whole cents; a negative amount leaves its account.
using Cents = std::int64_t;

class DemoLedger
{
public:
    enum class AccountRole : std::size_t { everyday, savings, creditCard, travel };
    // In the order in which the service lists the accounts.
    static constexpr std::array accountRoles {AccountRole::everyday, AccountRole::savings,
                                              AccountRole::creditCard, AccountRole::travel};
    static constexpr std::size_t accountCount = accountRoles.size();

    struct Account
    {
        std::string id;
        std::string institution;
        std::string name;
        std::string maskedNumber;
        // The service's type word: "transaction", "savings", "credit_card".
        std::string type;
        // homeCurrency, or foreignCurrency for the travel account.
        std::string currency;
        // What a credit card may owe; none for other accounts.
        std::optional<Cents> creditLimit;

        bool isLiability() const { return creditLimit.has_value(); }
    };

    enum class Frequency { fortnightly, monthly, quarterly };

    // A charge that comes back on fixed days, as the service detects it.
    struct Bill
    {
        // `savings` is the bank's standing order that moves part of each pay on to the savings
        // account: a transfer between the user's own accounts, not spending.
        enum class Kind { bill, subscription, dormantSubscription, investment, savings };

        std::string id;
        std::string label;
        std::string merchant;
        std::string category;
        Kind kind;
        Frequency frequency;
        // Monthly and quarterly (January, April, July, October): the day of the month, or the
        // month's last day where it has fewer; fortnightly: days after a payday.
        int dueDay;
        AccountRole account;
        // One charge lies between the two, in foreignCurrency when `foreign`, else homeCurrency.
        Cents lowest;
        Cents highest;
        bool foreign;
        bool confirmed;
        std::optional<int> reminderDaysBefore;

        bool isDueOn(std::chrono::sys_days day) const;
        // The days from `from` to `to`, both included, on which it falls due.
        std::vector<std::chrono::sys_days> dueDates(std::chrono::sys_days from,
                                                    std::chrono::sys_days to) const;
        // The first day after `after` on which it falls due.
        std::chrono::sys_days nextDue(std::chrono::sys_days after) const;
        int chargesPerYear() const;
    };

    // What the year shows of one bill, in homeCurrency.
    struct BillHistory
    {
        int charges = 0;
        Cents total = 0;
        std::optional<std::chrono::sys_days> lastCharged;

        // Zero when it was never charged.
        Cents averageCharge() const;
    };

    struct Tag
    {
        std::string id;
        std::string name;
    };

    struct Transaction
    {
        std::string id;
        std::chrono::sys_seconds at;
        // The day of the user's zone it was made on.
        std::chrono::sys_days day;
        AccountRole account;
        // In homeCurrency, converted where the purchase or the account is in foreignCurrency.
        Cents amount;
        // In foreignCurrency, for a purchase made in it or any movement of the travel account.
        std::optional<Cents> foreignAmount;
        // Empty where the bank names no merchant (transfers, interest).
        std::string merchant;
        std::string description;
        // A budget category's raw value, or empty for none (salary, interest, some transfers).
        std::string category;
        // The category before the user moved the merchant to another one; empty when unchanged.
        std::string originalCategory;
        bool isIncome = false;
        // One leg of a transfer between two of the user's own accounts.
        bool isInternalTransfer = false;
        // The id of the bill this charge belongs to; empty for any other transaction.
        std::string billId;
        // What an everyday card purchase was rounded up by, in homeCurrency.
        std::optional<Cents> roundup;
        bool roundupInvested = false;
        std::vector<Tag> tags;
        // The shared budget the transaction counts in; empty for none.
        std::string sharedBudgetId;
        // The purchase a refund gives part of the money back for; empty for any other.
        std::string refundOf;
    };

    static constexpr auto homeCurrency = "AUD";
    static constexpr auto foreignCurrency = "USD";
    static constexpr int yearDays = 365;

    // The year of `yearDays` days of the user's zone (UTC unless given) ending on `firstLived`
    // (`lastDay` unless given), then every day lived since up to `lastDay`, its purchases up to
    // `until` included (a year that ends today has nothing after the present). The days up to any
    // one day are drawn alike whatever the last day: a world that lives on grows at its end and
    // its past stays as it was. For measuring at scale, a number of `transactions` draws about that
    // many instead, over as many years as it takes (five at most) with busier days.
    explicit DemoLedger(std::chrono::sys_days lastDay, std::size_t transactions = 0,
                        std::chrono::sys_seconds until = std::chrono::sys_seconds::max(),
                        const DemoZone &zone = DemoZone(),
                        std::optional<std::chrono::sys_days> firstLived = std::nullopt);
    // What the service knows of a user who has connected no bank, on `lastDay`: the accounts it
    // would name, with nothing on them, and no transaction or bill.
    static DemoLedger withoutBank(std::chrono::sys_days lastDay, const DemoZone &zone = DemoZone());

    std::chrono::sys_days firstDay() const;
    // The day the year was first drawn to: the trip and the rest of the user's story are placed
    // from it, and the days after it are the ones lived since.
    std::chrono::sys_days firstLived() const;
    std::chrono::sys_days lastDay() const;
    // The user's zone the year is written in: every time of day it tells is on her clock there.
    const DemoZone &zone() const;
    // The moment the year was drawn up to: what the service tells of it is of no later moment.
    std::chrono::sys_seconds until() const;
    // Whether the year of the same day, size and zone drawn up to `moment` holds the same
    // transactions: this one is drawn up to no later, and all it left out lies after `moment`.
    bool holdsWhatIsDrawnUpTo(std::chrono::sys_seconds moment) const;
    const Account &account(AccountRole role) const;
    const std::vector<Bill> &bills() const;
    // Newest first; transactions of the same second in the order they were made.
    const std::vector<Transaction> &transactions() const;
    // In the account's own currency at the end of the day; before the year, its opening balance,
    // after it, its balance on the last day.
    Cents balance(AccountRole role, std::chrono::sys_days day) const;
    Cents currentBalance(AccountRole role) const;
    // The same converted into homeCurrency.
    Cents homeBalance(AccountRole role, std::chrono::sys_days day) const;
    // The balance on the last day as the service states it, in homeCurrency: what a liability
    // (the credit card) owes, as a positive figure, and what any other account holds.
    Cents statedBalance(AccountRole role) const;
    BillHistory history(const Bill &bill) const;
    // The first day whose charge of the bill is still to come: the last day while its charge of
    // that day is not made yet (a bill is upcoming until the moment it is charged), else the day
    // after.
    std::chrono::sys_days chargesFrom(const Bill &bill) const;
    // The day of the bill's next charge still to come.
    std::chrono::sys_days nextCharge(const Bill &bill) const;

    // Changes the tags and shared budgets of the transactions in place, as the user does after
    // the year was drawn; amounts, days and balances stay as drawn.
    void edit(const std::function<void(Transaction &)> &change);

    // Who pays the salary, and what one pay brings one person.
    static constexpr auto payer = "Northwind Logistics";
    static constexpr Cents netPay = 324'860;
    // How many people's spending and pay the ledger holds: more than one only for a history
    // drawn larger than a person's, whose budgets and pay grow with it.
    int household() const;
    // What one pay brings in.
    Cents pay() const;
    // The credit card is paid off in full on this day of every month.
    static constexpr unsigned cardRepaymentDay = 25;
    // Every second Thursday.
    static bool isPayday(std::chrono::sys_days day);
    // The first payday after the last day.
    std::chrono::sys_days nextPayday() const;
    // The first payday whose pay is still to come: the last day while its pay is not in yet (a
    // pay is coming in until the moment it is deposited, as a bill is going out until charged),
    // else the next payday.
    std::chrono::sys_days paysFrom() const;
    // What the last day's pay moves on to savings from the everyday account and has not moved
    // yet: a few minutes after the pay is in, as much as the everyday account holds above its
    // cushion, up to a fixed amount. Zero on any other day, and once it is moved.
    Cents savingsToCome() const;
    // Rounded to the cent at the service's fixed rate.
    static Cents toHomeCurrency(Cents foreign);
    // The other way, at the same rate.
    static Cents toForeignCurrency(Cents home);

private:
    DemoLedger(std::chrono::sys_days lastDay, std::chrono::days span);

    std::chrono::sys_days m_lastDay;
    std::chrono::sys_days m_firstLived;
    DemoZone m_zone;
    std::chrono::sys_seconds m_until = std::chrono::sys_seconds::max();
    std::chrono::sys_seconds m_firstLeftOut = std::chrono::sys_seconds::max();
    int m_dayCount;
    int m_household = 1;
    std::vector<Account> m_accounts;
    std::vector<Bill> m_bills;
    std::vector<Transaction> m_transactions;
    std::array<Cents, accountCount> m_openingBalances {};
    // One entry a day from the first day, in each account's own currency.
    std::vector<std::array<Cents, accountCount>> m_closingBalances;
};

// The year as it stands when asked: drawn on first use, and copied anew as the user edits it.
using DemoYear = std::function<std::shared_ptr<const DemoLedger>()>;

} // namespace Fake
