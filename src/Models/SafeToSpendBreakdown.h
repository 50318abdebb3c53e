// How much the user can safely spend until the next income, explained line by line as the
// service works it out. The client adds nothing up: every total and the result are the service's
// and are shown unchanged.
//
// Amounts are decimal text kept exactly as they came (a malformed one decodes and is the reader's
// to show as unreadable); amounts without a currency of their own are in `currency`. Dates are the
// service's text, never parsed here. Every member is required unless it is an optional.
#pragma once

#include "Platform/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Decoder;

struct SafeToSpendBreakdown
{
    // The balances of the accounts; each account carries the flag that counts it in or out.
    struct Account
    {
        // Names the account when its flag is changed.
        QString id;
        QString name;
        QString institution;
        QString type;
        // Absent when no exchange rate converts the balance into the breakdown's currency.
        std::optional<QString> amount;
        // The balance in the account's own currency, when that differs; the two come together.
        std::optional<QString> originalAmount;
        std::optional<QString> originalCurrency;
        bool includeInSafeToSpend = false;

        static Account decode(const Decoder &decoder);
    };

    struct StartingBalance
    {
        QString total;
        QList<Account> accounts;

        static StartingBalance decode(const Decoder &decoder);
    };

    // Income or a repayment expected on a date within the window.
    struct ScheduledAmount
    {
        QString id;
        QString label;
        QString date;
        QString amount;

        static ScheduledAmount decode(const Decoder &decoder);
    };

    struct ScheduledGroup
    {
        QString total;
        QList<ScheduledAmount> items;

        static ScheduledGroup decode(const Decoder &decoder);
    };

    // A recurring expense falling due within the window.
    struct Bill
    {
        // The recurring expense behind the bill: it names the expense when its committed flag is
        // changed and when the expense is opened.
        QString id;
        QString merchantName;
        std::optional<QString> category;
        std::optional<QString> categoryLabel;
        QString frequency;
        bool confirmed = false;
        // May be empty.
        QStringList dueDates;
        // One charge.
        QString amount;
        // What falls due within the window: the amount a bill's line shows.
        QString total;
        // The bill in its own currency, when that differs from the breakdown's; the two come
        // together.
        std::optional<QString> originalAmount;
        std::optional<QString> originalCurrency;
        // Absent means counted.
        std::optional<bool> countAsCommitted;

        static Bill decode(const Decoder &decoder);
    };

    struct BillGroup
    {
        QString total;
        QList<Bill> items;

        static BillGroup decode(const Decoder &decoder);
    };

    // Savings and investment payments: a bill group whose items, unlike plain bills, the user may
    // count as committed or not. A type of its own so that only these items offer that choice.
    struct CommittableBillGroup : BillGroup
    {
        static CommittableBillGroup decode(const Decoder &decoder);
    };

    // What one budget sets aside in the figure.
    struct BudgetLine
    {
        // Opens the budget's detail.
        QString budgetId;
        QString category;
        std::optional<QString> categoryLabel;
        QString remainingInPeriod;
        // The share of the budget that falls in the window.
        QString prorated;
        QString billsDue;
        // The line's headline amount.
        QString committed;
        // The bills counted in `billsDue`; may be empty.
        QList<Bill> bills;
        std::optional<QString> sharedBudgetId;
        std::optional<QString> sharedBudgetName;

        // The service's label when it holds more than blanks (as it came, blanks included), else
        // the catalogue's name for `category`, else `category` itself.
        QString categoryName() const;

        static BudgetLine decode(const Decoder &decoder);
    };

    struct BudgetsStillToSpend
    {
        // Budget lines are listed only when this is true.
        bool included = false;
        QString total;
        QList<BudgetLine> items;

        static BudgetsStillToSpend decode(const Decoder &decoder);
    };

    // The buffer as counted in this figure.
    struct Buffer
    {
        QString amount;
        QString currency;
        // The buffer as the user set it, when set in another currency; the two come together.
        std::optional<QString> originalAmount;
        std::optional<QString> originalCurrency;
        // False when no exchange rate converts the buffer today: readers say so beside it rather
        // than show the amount as set.
        bool converted = false;

        static Buffer decode(const Decoder &decoder);
    };

    // The settings as the service holds them. They go back only as the arguments of a settings
    // update, never as this value.
    struct Settings
    {
        QString bufferAmount;
        QString bufferCurrency;
        bool includeBudgets = false;

        static Settings decode(const Decoder &decoder);
    };

    QString currency;
    QString windowStart;
    QString windowEnd;
    // The service's name for the window.
    QString windowLabel;
    QString nextIncomeDate;
    bool nextIncomeKnown = false;
    int daysInWindow = 0;
    StartingBalance startingBalance;
    ScheduledGroup incomeBeforePayday;
    BillGroup upcomingBills;
    CommittableBillGroup savingsAndInvestmentPayments;
    ScheduledGroup repayments;
    BudgetsStillToSpend budgetsStillToSpend;
    Buffer buffer;
    // Below zero when the funds fall short; the service floors it into `safeToSpend`.
    QString safeToSpendBeforeFloor;
    QString safeToSpend;
    QString perDay;
    Settings settings;

    // How far the funds fall short, in `currency`: the negation of a negative
    // `safeToSpendBeforeFloor`. Absent when that is zero or more, or when it does not read as a
    // number (so "nan" never becomes a figure).
    std::optional<Decimal> shortfall() const;

    // Reads the members from `decoder`'s own object, not from a nested one: the service sends
    // them beside "available".
    static SafeToSpendBreakdown decode(const Decoder &decoder);
};
