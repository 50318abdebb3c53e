// What holds the demo world together: every figure one endpoint serves agrees with the others and
// with the user's own ledger, for each user as the application signs them in, at the size of
// history asked for, at every moment a calendar makes awkward (a month's and a year's turn, the
// card's repayment day, a bill's due day before it is charged, a payday before its pay is in,
// 29 February, the changes of summer time in the south and the north), in zones on both sides of
// UTC.
#include "DemoClient.h"
#include "DemoLedger.h"
#include "DemoTime.h"
#include "DemoZone.h"
#include "FakeService.h"

#include "Models/BankAccount.h"
#include "Models/PaginatedResponse.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace {

using namespace std::chrono;

// Exact cents of the decimal text the service writes an amount in ("-12.30", "4", "0.5").
qint64 invariantCents(const std::string &text)
{
    const auto point = text.find('.');
    const bool negative = text.starts_with('-');
    const auto whole = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
    auto fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    fraction.resize(2, '0');
    qint64 units = 0;
    qint64 cents = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), units);
    std::from_chars(fraction.data(), fraction.data() + 2, cents);
    const qint64 magnitude = units * 100 + cents;
    return negative ? -magnitude : magnitude;
}

// A figure sent as a JSON number or as decimal text.
qint64 invariantCents(const json &figure)
{
    return figure.is_string() ? invariantCents(figure.get<std::string>())
                              : std::llround(figure.get<double>() * 100);
}

std::string invariantDay(sys_days day)
{
    const year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

// One signed-in user's view of the service.
struct InvariantUser
{
    DemoClient &client;
    std::string name;
    QByteArray token;
    bool hasBank;
    // The service's moment, and the user's zone and day at it.
    sys_seconds now;
    QTimeZone zone;
    sys_days today;

    // The day, in the user's zone, of a moment the service wrote.
    std::string dayOf(const json &moment) const
    {
        return QDateTime::fromString(QString::fromStdString(moment.get<std::string>()),
                                     Qt::ISODateWithMs)
                .toTimeZone(zone)
                .date()
                .toString(Qt::ISODate)
                .toStdString();
    }

    json get(const QString &pathAndQuery) const
    {
        const auto answer = client.send("GET", pathAndQuery, {}, token);
        EXPECT_EQ(answer.status, 200) << pathAndQuery.toStdString();
        return json::parse(answer.body.toStdString(), nullptr, false);
    }

    // The debits or credits between two days, both included, as the planner opens them: without
    // the transfers between the user's own accounts, on one page.
    std::vector<json> between(const std::string &first, const std::string &last,
                              const QString &type) const
    {
        const QUrlQuery query {{u"transaction_type"_s, type},
                               {u"from_date"_s, QString::fromStdString(first)},
                               {u"to_date"_s, QString::fromStdString(last)},
                               {u"exclude_internal_transfers"_s, u"true"_s},
                               {u"limit"_s, u"100000"_s}};
        return get(u"bank/transactions/?"_s + query.toString(QUrl::FullyEncoded))
                .at("results")
                .get<std::vector<json>>();
    }
};

qint64 invariantSum(const std::vector<json> &transactions)
{
    qint64 total = 0;
    for (const auto &transaction : transactions)
        total += invariantCents(transaction.at("amount"));
    return total;
}

void netWorthIsAssetsLessWhatIsOwed(const InvariantUser &user)
{
    const auto accounts
            = Decoder::parse(QByteArray::fromStdString(user.get(u"bank/accounts/"_s).dump()))
                      .value<PaginatedResponse<BankAccount>>()
                      .results;
    if (!user.hasBank) {
        EXPECT_TRUE(accounts.isEmpty());
        return;
    }
    qint64 assets = 0;
    qint64 owing = 0;
    for (const auto &account : accounts) {
        const auto balance = invariantCents(account.balance.value().toStdString());
        // Home counts a liability's balance against the net worth.
        const bool liability
                = std::llround(DashboardViewModel::accountNetWorth({account}).total.toDouble()
                               * 100)
                != balance;
        if (liability) {
            EXPECT_GE(balance, 0) << account.accountName.toStdString() << ": owed is not negative";
            owing += balance;
        } else {
            assets += balance;
        }
    }
    const qint64 headline
            = std::llround(DashboardViewModel::accountNetWorth(accounts).total.toDouble() * 100);
    EXPECT_EQ(headline, assets - owing) << "home's headline";

    const auto history = user.get(u"bank/networth/history/"_s);
    EXPECT_EQ(invariantCents(history.at("assets")), assets) << "the Assets page";
    EXPECT_EQ(invariantCents(history.at("liabilities")), owing) << "the Owing page";
    EXPECT_EQ(invariantCents(history.at("data").back().at("netWorth")), assets - owing);
    const auto cash = user.get(u"bank/cashflow/forecast/"_s).at("cashNow");
    EXPECT_EQ(invariantCents(cash.at("total")), assets) << "Insights' Cash Position";
}

// A bill's charge on a day is still to come when the day is after today, or is today and the
// ledger holds no charge of the bill today yet.
bool isStillToCome(const InvariantUser &user, const json &merchant, const json &day)
{
    const auto today = invariantDay(user.today);
    if (day.get<std::string>() != today)
        return day.get<std::string>() > today;
    return std::ranges::none_of(user.between(today, today, u"debit"_s), [&](const json &debit) {
        return debit.at("merchantName") == merchant;
    });
}

// The first day after a charge on which the next one is due: none is skipped.
std::string dayAfterOnePeriod(const std::string &charged, const std::string &frequency)
{
    const auto day = QDate::fromString(QString::fromStdString(charged), Qt::ISODate);
    const auto next = frequency == "fortnightly" ? day.addDays(14)
            : frequency == "quarterly"           ? day.addMonths(3)
                                                 : day.addMonths(1);
    return next.toString(Qt::ISODate).toStdString();
}

void plannerTotalsAreTheTransactionsTheyOpen(const InvariantUser &user)
{
    for (const auto *type : {"weekly", "fortnightly", "monthly"}) {
        SCOPED_TRACE(type);
        const auto overview
                = user.get(u"user/period-overview/?period_type=%1"_s.arg(QLatin1StringView(type)));
        const auto first = overview.at("periodStart").get<std::string>();
        const auto last = overview.at("periodEnd").get<std::string>();
        const auto debits = user.between(first, last, u"debit"_s);
        EXPECT_EQ(invariantCents(overview.at("totalActualExpenses")), invariantSum(debits));
        EXPECT_EQ(invariantCents(overview.at("totalActualBudgetExpenses"))
                          + invariantCents(overview.at("totalActualOtherExpenses")),
                  invariantSum(debits));
        qint64 budgetLines = 0;
        for (const auto &line : overview.at("expenseItems")) {
            if (line.value("sharedBudgetId", json()).is_null())
                budgetLines += invariantCents(line.at("actualSpend"));
        }
        EXPECT_EQ(budgetLines, invariantCents(overview.at("totalActualBudgetExpenses")))
                << "a shared budget's purchases are already in their category";
        qint64 income = 0;
        for (const auto &credit : user.between(first, last, u"credit"_s)) {
            if (credit.at("isIncome") == true)
                income += invariantCents(credit.at("amount"));
        }
        EXPECT_EQ(invariantCents(overview.at("totalActualIncome")), income);
        for (const auto &bill : overview.at("upcomingBills"))
            EXPECT_TRUE(isStillToCome(user, bill.at("merchantName"), bill.at("nextDueDate")))
                    << bill.at("merchantName") << " on " << bill.at("nextDueDate");
        if (!user.hasBank) {
            EXPECT_EQ(invariantCents(overview.at("totalProjectedIncome")), 0)
                    << "no pay is known before a bank";
            EXPECT_TRUE(overview.at("upcomingBills").empty());
        }
    }
}

// What the user spent in a shared budget is her own purchases less their refunds, each one a
// transaction of her ledger, and the planner's line for the budget says the same.
void sharedBudgetSharesAreFromTheUsersLedger(const InvariantUser &user)
{
    if (!user.hasBank)
        return;
    const auto monthly = user.get(u"user/period-overview/?period_type=monthly"_s);
    const auto budgets = user.get(u"shared-budgets/"_s).at("budgets");
    for (const auto &summary : budgets) {
        const auto id = summary.at("id").get<std::string>();
        SCOPED_TRACE(id);
        const auto first = summary.at("periodStart").get<std::string>();
        const auto last = summary.at("periodEnd").get<std::string>();
        std::map<std::string, qint64> ledger;
        for (const auto &type : {u"debit"_s, u"credit"_s}) {
            for (const auto &transaction : user.between(first, last, type))
                ledger[transaction.at("id")] = invariantCents(transaction.at("amount"));
        }
        const auto rows = user.get(u"shared-budgets/%1/transactions/?limit=1000"_s.arg(
                                           QString::fromStdString(id)))
                                  .at("transactions");
        qint64 mine = 0;
        for (const auto &row : rows) {
            if (row.at("isMine") != true)
                continue;
            const auto found = ledger.find(row.at("id"));
            ASSERT_NE(found, ledger.end()) << row.at("id") << " is in the user's ledger";
            EXPECT_EQ(invariantCents(row.at("amount")), found->second) << row.at("id");
            mine += row.value("isRefund", false) ? -found->second : found->second;
        }
        const auto detail = user.get(u"shared-budgets/%1/"_s.arg(QString::fromStdString(id)));
        const auto members = detail.at("members");
        const auto me = std::ranges::find(
                members, json(true), [](const json &member) { return member.at("isCurrentUser"); });
        ASSERT_NE(me, members.end());
        EXPECT_EQ(invariantCents(me->at("contribution")), mine);
        if (summary.at("period") != "monthly")
            continue;
        const auto &lines = monthly.at("expenseItems");
        const auto line = std::ranges::find(lines, json(id), [](const json &item) {
            return item.value("sharedBudgetId", json());
        });
        ASSERT_NE(line, lines.end()) << "the planner has a line for the budget";
        EXPECT_EQ(invariantCents(line->at("actualSpend")), mine) << "the planner's line";
    }
}

// The jurisdictions the tax tools offer the user, each with the query that asks about it.
std::vector<std::pair<json, QString>> taxJurisdictions(const InvariantUser &user)
{
    std::vector<std::pair<json, QString>> listed;
    const auto status = user.get(u"tax/status/"_s);
    for (const auto &option : status.at("jurisdictions"))
        listed.emplace_back(option,
                            u"jurisdiction="_s
                                    + QString::fromStdString(option.at("code").get<std::string>()));
    return listed;
}

// In every jurisdiction, each of its tax years holds the salary deposits of its days as pays,
// in its own currency, and the year under way is the one that holds the user's today.
void taxPaysAreTheSalaryDeposits(const InvariantUser &user)
{
    for (const auto &[option, jurisdiction] : taxJurisdictions(user)) {
        SCOPED_TRACE(option.at("code").get<std::string>());
        const auto currency = option.at("currency");
        const auto current = user.get(u"tax/pays/?"_s + jurisdiction);
        EXPECT_LE(current.at("fyStart").get<std::string>(), invariantDay(user.today));
        EXPECT_GE(current.at("fyEnd").get<std::string>(), invariantDay(user.today));
        for (const auto &year : current.at("years")) {
            const auto first = year.at("fyStart").get<std::string>();
            SCOPED_TRACE(first);
            const auto ledger = user.get(
                    u"tax/pays/?fyStart=%1&"_s.arg(QString::fromStdString(first)) + jurisdiction);
            EXPECT_EQ(ledger.at("currency"), currency) << "the jurisdiction's own currency";
            const auto &pays = ledger.at("pays");
            std::map<std::string, json> deposits;
            for (const auto &credit :
                 user.between(first, year.at("fyEnd").get<std::string>(), u"credit"_s)) {
                if (credit.value("merchantName", json()) == Fake::DemoLedger::payer)
                    deposits[credit.at("id")] = credit;
            }
            std::size_t matched = 0;
            qint64 total = 0;
            for (const auto &pay : pays) {
                EXPECT_EQ(pay.at("currency"), currency);
                EXPECT_LE(pay.at("payDate").get<std::string>(), invariantDay(user.today));
                total += invariantCents(pay.at("earned"));
                if (pay.at("status") != "matched")
                    continue;
                ++matched;
                const auto &deposit = pay.at("deposit");
                const auto found = deposits.find(deposit.at("id"));
                ASSERT_NE(found, deposits.end()) << deposit.at("id") << " is in the history";
                EXPECT_EQ(pay.at("employer"), Fake::DemoLedger::payer);
                EXPECT_EQ(invariantCents(deposit.at("amount")),
                          invariantCents(found->second.at("amount")));
                EXPECT_EQ(deposit.at("currency"), found->second.at("currency"))
                        << "the deposit in the bank's own currency";
                EXPECT_EQ(deposit.at("date"), user.dayOf(found->second.at("transactionDate")))
                        << "the deposit's day in the user's zone";
            }
            EXPECT_EQ(matched, deposits.size()) << "every salary deposit is a pay";
            EXPECT_EQ(invariantCents(ledger.at("total")), total);
        }
        const auto estimate = user.get(u"tax/refund-estimate/?"_s + jurisdiction);
        EXPECT_EQ(estimate.at("fyStart"), current.at("fyStart"));
        if (current.at("pays").empty()) {
            EXPECT_FALSE(estimate.contains("grossIncomeEstimate")) << "no pays, no income basis";
            EXPECT_FALSE(estimate.contains("grossIncomeSource"));
        } else {
            EXPECT_EQ(invariantCents(estimate.at("grossIncomeEstimate")),
                      invariantCents(current.at("total")))
                    << "the estimate is based on the pays";
        }
        // The headline's boost is of every expense the screen lists, at the marginal rate.
        const auto boost = invariantCents(estimate.at("refundBoostEstimate"));
        const auto listedBoost = double(invariantCents(estimate.at("totalCandidates")))
                * std::stod(estimate.at("marginalRatePct").get<std::string>()) / 100;
        EXPECT_LE(std::abs(double(boost) - listedBoost), 1.0) << boost << " of " << listedBoost;
        if (option.value("worldwide", false) != true)
            continue;
        const auto worldwide
                = user.get(u"tax/worldwide-estimate/?exclusion=false&"_s + jurisdiction);
        EXPECT_EQ(worldwide.at("fyStart"), current.at("fyStart")) << "the year under way";
        EXPECT_EQ(invariantCents(worldwide.at("homeIncome")), invariantCents(current.at("total")))
                << "the income is the year's pays";
        EXPECT_EQ(invariantCents(worldwide.at("worldwideIncome")),
                  invariantCents(worldwide.at("homeIncome"))
                          + invariantCents(worldwide.at("usIncome")));
    }
}

// The refund estimate's groups are the user's own purchases of the year under way, as the pick
// screen lists them.
void theRefundEstimateIsTheLedgersPurchases(const InvariantUser &user)
{
    std::map<std::string, qint64> purchases;
    for (const auto &debit : user.between(invariantDay(user.today - days(6 * 366)),
                                          invariantDay(user.today), u"debit"_s))
        purchases[debit.at("id")] = invariantCents(debit.at("amount"));
    for (const auto &[option, jurisdiction] : taxJurisdictions(user)) {
        SCOPED_TRACE(option.at("code").get<std::string>());
        const auto estimate = user.get(u"tax/refund-estimate/?"_s + jurisdiction);
        const auto first = estimate.at("fyStart").get<std::string>();
        const auto listed = user.get(u"tax/transactions/?limit=100000&offset=0&"_s + jurisdiction)
                                    .at("results");
        std::map<std::string, std::pair<int, std::set<std::string>>> kinds;
        for (const auto &row : listed) {
            const auto found = purchases.find(row.at("id"));
            ASSERT_NE(found, purchases.end()) << row.at("id") << " is a purchase of the ledger";
            // The bank states a debit's amount as a positive figure, the tax tools as money spent.
            EXPECT_EQ(invariantCents(row.at("amount")), -found->second);
            const auto &kind = row.at("kind").is_null() ? row.at("suggestedKind") : row.at("kind");
            if (kind.is_null() || row.at("date").get<std::string>() < first)
                continue;
            auto &[count, merchants] = kinds[kind.get<std::string>()];
            ++count;
            merchants.insert(row.at("name").get<std::string>());
        }
        std::map<std::string, std::string> labels;
        const auto kindsListed = user.get(u"tax/expense-kinds/?"_s + jurisdiction);
        for (const auto &kind : kindsListed.at("kinds"))
            labels[kind.at("label")] = kind.at("key");
        qint64 total = 0;
        int counted = 0;
        for (const auto &group : estimate.at("groups")) {
            const auto &[count, merchants] = kinds[labels[group.at("label")]];
            EXPECT_EQ(group.at("count"), count) << group.at("label");
            for (const auto &example : group.at("examples"))
                EXPECT_TRUE(merchants.contains(example.get<std::string>())) << example;
            total += invariantCents(group.at("total"));
            counted += group.at("count").get<int>();
        }
        EXPECT_EQ(invariantCents(estimate.at("totalCandidates")), total);
        int claimable = 0;
        for (const auto &[kind, found] : kinds)
            claimable += found.first;
        EXPECT_EQ(counted, claimable) << "every claimable purchase of the year is in a group";
        if (!user.hasBank) {
            EXPECT_TRUE(listed.empty()) << "nothing to claim without a ledger";
        }
    }
}

void aUserWithoutABankHasNoLedger(const InvariantUser &user)
{
    if (user.hasBank)
        return;
    for (const auto *path : {"bank/accounts/", "bank/transactions/", "bank/recurring-expenses/"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(user.get(QString::fromLatin1(path)).at("results").empty());
    }
    const auto exported = user.client.send("GET", u"bank/transactions/export/"_s, {}, user.token);
    EXPECT_EQ(exported.status, 200);
    EXPECT_EQ(exported.body.trimmed().count('\n'), 0) << "a header and no row";
}

void nothingLiesAfterTheUsersToday(const InvariantUser &user)
{
    const auto today = invariantDay(user.today);
    // Newest first: the first page shows whatever lies latest.
    const auto transactions = user.get(u"bank/transactions/?limit=20"_s).at("results");
    if (user.hasBank) {
        ASSERT_FALSE(transactions.empty());
    }
    const auto now
            = QDateTime::fromSecsSinceEpoch(user.now.time_since_epoch().count(), QTimeZone::utc());
    for (const auto &transaction : transactions) {
        const auto moment = QDateTime::fromString(
                QString::fromStdString(transaction.at("transactionDate")), Qt::ISODateWithMs);
        ASSERT_LE(moment, now) << transaction.at("id");
        ASSERT_LE(user.dayOf(transaction.at("transactionDate")), today) << transaction.at("id");
    }
    for (const auto *type : {"weekly", "fortnightly", "monthly"}) {
        const auto overview
                = user.get(u"user/period-overview/?period_type=%1"_s.arg(QLatin1StringView(type)));
        EXPECT_LE(overview.at("periodStart").get<std::string>(), today);
        EXPECT_GE(overview.at("periodEnd").get<std::string>(), today);
    }
}

// A larger history is the same life over more years or of a bigger household: its budgets are
// kept about as well as a year's, and its pay still covers its spending.
void budgetsAndBalancesAreInProportion(const InvariantUser &user)
{
    if (!user.hasBank)
        return;
    qint64 spent = 0;
    qint64 limits = 0;
    const auto history = user.get(u"user/budgets/history/"_s);
    for (const auto &period : history.at("results")) {
        if (period.at("status") == "pending")
            continue;
        spent += invariantCents(period.at("actualSpend"));
        limits += invariantCents(period.at("budgetAmount"));
    }
    ASSERT_GT(limits, 0);
    EXPECT_NEAR(double(spent) / double(limits), 1.0, 0.5) << "spent against the limits";
    EXPECT_GT(
            invariantCents(user.get(u"bank/networth/history/"_s).at("data").back().at("netWorth")),
            0);
}

// Charges handed over by the assistant wait beside the bills the service detected.
void everyChargeWaitingIsCounted(const InvariantUser &user)
{
    if (!user.hasBank)
        return;
    const auto count = [&] {
        const auto listed = user.get(u"bank/recurring-expenses/"_s).at("results");
        return std::ranges::count(listed, json(false),
                                  [](const json &charge) { return charge.at("confirmed"); });
    };
    EXPECT_EQ(user.get(u"bank/recurring-expenses/summary/"_s).at("unconfirmedCount"), count());
    user.client.send("POST", u"connectors/handoff/redeem/"_s, R"({"code": "ABCD23"})", user.token);
    EXPECT_EQ(user.get(u"bank/recurring-expenses/summary/"_s).at("unconfirmedCount"), count())
            << "after the assistant's handoff";
}

// A bill is upcoming, and counted, until the moment it is charged: from the user's midnight on its
// due day until the ledger charges it, its next charge is that day's, and safe to spend counts it.
// Every line safe to spend counts opens the recurring expense it names.
void aBillIsUpcomingUntilItIsCharged(const InvariantUser &user)
{
    if (!user.hasBank)
        return;
    const auto safeToSpend = user.get(u"bank/insights/safe-to-spend/"_s);
    const auto charges = user.get(u"bank/recurring-expenses/"_s);
    std::map<std::string, std::string> counted;
    for (const char *group : {"upcomingBills", "savingsAndInvestmentPayments"}) {
        for (const auto &line : safeToSpend.at(group).at("items")) {
            const auto first = line.at("dueDates").at(0);
            EXPECT_TRUE(isStillToCome(user, line.at("merchantName"), first))
                    << line.at("merchantName") << " on " << first;
            EXPECT_TRUE(std::ranges::any_of(
                    charges.at("results"),
                    [&](const json &charge) { return charge.at("id") == line.at("id"); }))
                    << group << ": " << line.at("merchantName") << " opens no recurring expense";
            counted[line.at("id").get<std::string>()] = first.get<std::string>();
        }
    }
    const auto windowEnd = safeToSpend.at("windowEnd").get<std::string>();
    for (const auto &charge : charges.at("results")) {
        const auto &charged = charge.at("lastCharged");
        // Charges the assistant handed over have no history in the ledger.
        if (charged.is_null())
            continue;
        SCOPED_TRACE(charge.at("merchantName").get<std::string>());
        const auto next = charge.at("nextExpected").get<std::string>();
        EXPECT_EQ(next, dayAfterOnePeriod(charged, charge.at("frequency")));
        EXPECT_TRUE(isStillToCome(user, charge.at("merchantName"), charge.at("nextExpected")));
        const auto line = counted.find(charge.at("id").get<std::string>());
        if (next <= windowEnd)
            EXPECT_TRUE(line != counted.end() && line->second == next)
                    << "counted in safe to spend";
    }
}

// A pay is coming in, and counted, until the moment it is deposited: from the user's midnight on
// a payday until the ledger pays it, today is the next pay date wherever one is named, safe to
// spend counts it in its figure with the move to savings that comes with it (the savings standing
// order, a recurring expense of its own), Insights' cash coming lists it today, and the planner's
// projected income holds it above what came in.
void aPayIsComingInUntilItIsDeposited(const InvariantUser &user)
{
    if (!user.hasBank)
        return;
    const auto today = invariantDay(user.today);
    const auto isPay = [](const json &credit) {
        return credit.at("isIncome") == true
                && credit.at("merchantName") == Fake::DemoLedger::payer;
    };
    const auto pays = user.between(invariantDay(user.today - days(28)), today, u"credit"_s);
    const auto latest = std::ranges::find_if(pays, isPay);
    ASSERT_NE(latest, pays.end()) << "a pay every second Thursday";
    const bool dueToday = Fake::DemoLedger::isPayday(user.today)
            && std::ranges::none_of(user.between(today, today, u"credit"_s), isPay);
    const qint64 toCome = dueToday ? invariantCents(latest->at("amount")) : 0;

    const auto safeToSpend = user.get(u"bank/insights/safe-to-spend/"_s);
    const auto &income = safeToSpend.at("incomeBeforePayday");
    qint64 listed = 0;
    for (const auto &item : income.at("items")) {
        EXPECT_EQ(item.at("date"), today);
        listed += invariantCents(item.at("amount"));
    }
    EXPECT_EQ(invariantCents(income.at("total")), listed);
    EXPECT_EQ(listed, toCome) << "safe to spend's income before payday";

    auto nextPay = user.today + days(1);
    while (!dueToday && !Fake::DemoLedger::isPayday(nextPay))
        nextPay += days(1);
    const auto payDate = invariantDay(dueToday ? user.today : nextPay);
    EXPECT_EQ(safeToSpend.at("nextIncomeDate"), payDate) << "safe to spend's next income";
    const auto figures = user.get(u"bank/insights/daily/"_s).at("safeToSpend");
    EXPECT_EQ(figures.at("nextIncomeDate"), payDate) << "the daily figures' next income";
    EXPECT_EQ(figures.at("daysUntilIncome"), dueToday ? 0 : (nextPay - user.today).count());
    for (const auto &found : user.get(u"bank/income/insights/"_s))
        EXPECT_EQ(found.at("nextPayDate"), payDate) << "Insights' next pay";
    // The everyday account alone counts, so the part of the pay that goes on to savings is due,
    // as the standing order that moves it.
    const auto &accounts = safeToSpend.at("startingBalance").at("accounts");
    const auto savingsAccount = std::ranges::find(
            accounts, json("savings"), [](const json &account) { return account.at("type"); });
    ASSERT_NE(savingsAccount, accounts.end());
    const auto charges = user.get(u"bank/recurring-expenses/"_s).at("results");
    const auto order
            = std::ranges::find(charges, savingsAccount->at("name"),
                                [](const json &charge) { return charge.at("merchantName"); });
    ASSERT_NE(order, charges.end()) << "the move to savings is a recurring expense";
    const bool sweepCounted = std::ranges::any_of(
            safeToSpend.at("savingsAndInvestmentPayments").at("items"), [&](const json &line) {
                return line.at("id") == order->at("id")
                        && line.at("dueDates") == json::array({today});
            });
    EXPECT_EQ(sweepCounted, dueToday) << "the move to savings that comes with the pay";
    const auto total = [&](const char *group) {
        return invariantCents(safeToSpend.at(group).at("total"));
    };
    const auto &budgets = safeToSpend.at("budgetsStillToSpend");
    EXPECT_EQ(invariantCents(safeToSpend.at("safeToSpendBeforeFloor")),
              total("startingBalance") + total("incomeBeforePayday") - total("upcomingBills")
                      - total("savingsAndInvestmentPayments") - total("repayments")
                      - (budgets.at("included") == true ? invariantCents(budgets.at("total")) : 0)
                      - invariantCents(safeToSpend.at("buffer").at("amount")))
            << "the figure is its lines";

    qint64 comingToday = 0;
    const auto forecast = user.get(u"bank/cashflow/forecast/"_s);
    for (const auto &event : forecast.at("cashComing").at("breakdown")) {
        if (event.at("date") == today)
            comingToday += invariantCents(event.at("amount"));
    }
    EXPECT_EQ(comingToday, toCome) << "Insights' cash coming today";

    const auto period = user.get(u"user/period-overview/?period_type=fortnightly"_s);
    EXPECT_GE(invariantCents(period.at("totalProjectedIncome"))
                      - invariantCents(period.at("totalActualIncome")),
              toCome)
            << "the planner's income still to come";
}

// Whatever it is asked, the assistant answers in the figures the screens show.
void theAssistantTellsWhatBudgetsShow(const InvariantUser &user)
{
    const auto budgets = user.get(u"user/budgets/"_s);
    const auto groceries = std::ranges::find(
            budgets, json("Groceries"), [](const json &budget) { return budget.at("category"); });
    if (groceries == budgets.end() || groceries->at("periodType") != "monthly")
        return;
    const auto spent = invariantCents(groceries->at("spent"));
    const QString spoken = u"$"_s + QLocale(QLocale::English).toString(double(spent) / 100, 'f', 2);
    const auto answer = user.client.send(
            "POST", u"assistant/chat/"_s,
            R"({"message": "How are my groceries going?", "history": []})", user.token);
    const auto reply = json::parse(answer.body.toStdString()).at("reply").get<std::string>();
    EXPECT_NE(reply.find(spoken.toStdString()), std::string::npos) << reply;
}

struct Invariant
{
    const char *name;
    void (*check)(const InvariantUser &);
};

const Invariant invariants[] {
        {"net worth is assets less what is owed", netWorthIsAssetsLessWhatIsOwed},
        {"planner totals are the transactions they open", plannerTotalsAreTheTransactionsTheyOpen},
        {"shared-budget shares are from the user's ledger",
         sharedBudgetSharesAreFromTheUsersLedger},
        {"tax pays are the salary deposits", taxPaysAreTheSalaryDeposits},
        {"the refund estimate is the ledger's purchases", theRefundEstimateIsTheLedgersPurchases},
        {"budgets and balances are in proportion", budgetsAndBalancesAreInProportion},
        {"every charge waiting is counted", everyChargeWaitingIsCounted},
        {"the assistant tells what Budgets show", theAssistantTellsWhatBudgetsShow},
        {"a user without a bank has no ledger", aUserWithoutABankHasNoLedger},
        {"nothing lies after the user's today", nothingLiesAfterTheUsersToday},
        {"a bill is upcoming until it is charged", aBillIsUpcomingUntilItIsCharged},
        {"a pay is coming in until it is deposited", aPayIsComingInUntilItIsDeposited},
};

// A moment on the user's own clock: a day and a time of day in her zone.
struct InvariantMoment
{
    const char *name;
    sys_days day;
    seconds timeOfDay;
};

// The first payday of an Australian tax year, the one beginning in July of `start`: a year that
// has just begun holds the one pay it has.
sys_days firstPaydayOfTheTaxYear(year start)
{
    auto day = sys_days(start / July / 1);
    while (!Fake::DemoLedger::isPayday(day))
        day += days(1);
    return day;
}

const InvariantMoment invariantMoments[] {
        // The card is paid off in full in the morning, and nothing is owed until the next purchase.
        {"TheCardsRepaymentDay", 2026y / December / 25, 10h},
        {"FirstOfAMonth", 2026y / December / 1, 12h},
        // After the month's interest is credited.
        {"LastSecondOfAMonth", 2026y / November / 30, 23h + 59min + 59s},
        // Two bills are due on the 7th and are charged from three in the morning.
        {"ABillsDueDayJustAfterMidnight", 2027y / January / 7, 5s},
        {"ABillsDueDayJustBeforeItIsCharged", 2027y / January / 7, 2h + 59min + 59s},
        {"TheTwentyNinthOfFebruary", 2028y / February / 29, 12h},
        // Auckland's clocks skip from two to three, and later go back from three to two.
        {"SummerTimeBeginsInTheSouth", 2026y / September / 27, 2h + 30min},
        {"SummerTimeEndsInTheSouth", 2027y / April / 4, 2h + 30min},
        // Los Angeles' clocks skip from two to three, and later go back from two to one.
        {"SummerTimeBeginsInTheNorth", 2027y / March / 14, 2h + 30min},
        {"SummerTimeEndsInTheNorth", 2026y / November / 1, 1h + 30min},
        {"FirstSecondOfNewYearsEve", 2026y / December / 31, 1s},
        {"LastSecondOfTheYear", 2026y / December / 31, 23h + 59min + 59s},
        // Rent is due on the first.
        {"FirstSecondOfTheYear", 2027y / January / 1, 1s},
        {"FirstPaydayOfTheTaxYear", firstPaydayOfTheTaxYear(2026y), 12h},
        // The pay is deposited a little after two in the morning.
        {"APaydayBeforeItsPayIsIn", 2027y / January / 14, 1h},
};

constexpr std::array invariantZones {"UTC", "Pacific/Auckland", "America/Los_Angeles"};

struct InvariantCase
{
    InvariantMoment moment;
    const char *zone;
    std::size_t transactions;
};

std::string invariantCaseName(const InvariantCase &invariantCase)
{
    std::string name = std::string(invariantCase.moment.name) + "_";
    for (const char *letter = invariantCase.zone; *letter != '\0'; ++letter) {
        if (std::isalnum(static_cast<unsigned char>(*letter)))
            name += *letter;
    }
    if (invariantCase.transactions > 0)
        name += "_" + std::to_string(invariantCase.transactions);
    return name;
}

void PrintTo(const InvariantCase &invariantCase, std::ostream *out)
{
    *out << invariantCaseName(invariantCase);
}

// Every moment in every zone at the ordinary size. A larger history costs six times as much a case
// (some forty seconds under the sanitizers), so it walks only the two moments that turn the most:
// the day the card is paid off, and a year's turn in the zone that reaches it first.
std::vector<InvariantCase> invariantCases()
{
    std::vector<InvariantCase> cases;
    for (const auto &moment : invariantMoments) {
        for (const char *zone : invariantZones)
            cases.push_back({moment, zone, 0});
    }
    const auto moment = [](std::string_view name) {
        return *std::ranges::find(invariantMoments, name, &InvariantMoment::name);
    };
    for (const auto &[name, zone] : {std::pair {"TheCardsRepaymentDay", "UTC"},
                                     std::pair {"FirstSecondOfTheYear", "Pacific/Auckland"}})
        cases.push_back({moment(name), zone, 10'000});
    return cases;
}

class DemoWorldInvariants : public ::testing::TestWithParam<InvariantCase>
{
};

TEST_P(DemoWorldInvariants, HoldForEveryUser)
{
    const auto &[moment, zoneName, transactions] = GetParam();
    const auto zone = Fake::DemoZone::named(zoneName).value();
    const auto now = zone.momentOf(moment.day, moment.timeOfDay);
    const auto today = zone.dayOf(now);
    FakeService service(Fake::DemoTime::stoppedAt(now, zoneName),
                        FakeService::sourceDataDirectory(), transactions);
    service.start();
    DemoClient client(service);
    const auto signedIn = [&](const char *email, bool withCode) {
        auto answer = json::parse(
                client.send("POST", u"auth/login/"_s,
                            QByteArray::fromStdString(
                                    json {{"email", email}, {"password", "orvanta-demo"}}.dump()))
                        .body.toStdString());
        if (withCode)
            answer = json::parse(client.send("POST", u"auth/login/verify/"_s,
                                             QByteArray::fromStdString(json {
                                                     {"challengeId", answer.at("challengeId")},
                                                     {"code", "123456"}}.dump()))
                                         .body.toStdString());
        return QByteArray::fromStdString(answer.at("accessToken").get<std::string>());
    };
    const QTimeZone calendar(zoneName);
    const std::vector<InvariantUser> users {
            {client, "demo", signedIn("demo@orvanta.example", true), true, now, calendar, today},
            {client, "quick", signedIn("quick@orvanta.example", false), true, now, calendar, today},
            {client, "newcomer", signedIn("newcomer@orvanta.example", false), false, now, calendar,
             today},
    };
    for (const auto &user : users) {
        for (const auto &invariant : invariants) {
            SCOPED_TRACE(user.name + ": " + invariant.name);
            invariant.check(user);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MomentsZonesAndSizes, DemoWorldInvariants,
                         ::testing::ValuesIn(invariantCases()),
                         [](const ::testing::TestParamInfo<InvariantCase> &testCase) {
                             return invariantCaseName(testCase.param);
                         });

} // namespace
