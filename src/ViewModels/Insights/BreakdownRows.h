// The rows of the safe-to-spend breakdown's sections, each with its texts ready to draw. A row is
// keyed by the service's id of its item, in the order the service sent the items.
#pragma once

#include "Models/SafeToSpendBreakdown.h"
#include "ViewModels/KeyedListModel.h"

#include <QSet>
#include <QString>
#include <QVariantList>

#include <array>

// What the breakdown is drawn in: its own currency, formatted as the display currency reads.
struct BreakdownMoney
{
    QString currency;
    QString displayCurrency;

    // Unreadable counts as zero.
    QString text(const QString &amount) const;
    QString text(const QString &amount, const QString &currency) const;
};

// One account of "Money in your accounts".
struct BreakdownAccountRow
{
    QString id;
    QString name;
    // Empty when blank.
    QString institution;
    // The balance, or that it is unavailable.
    QString amountText;
    // The balance in the account's own currency, that no rate converts it, or nothing.
    QString note;
    // The value asked for while a change runs, else the service's.
    bool included = false;
    // A change runs: the switch waits for it and the reload after it.
    bool pending = false;
    // Name, institution, balance and note, those there are.
    QString spokenLabel;

    static BreakdownAccountRow from(const SafeToSpendBreakdown::Account &account,
                                    const BreakdownMoney &money, bool included, bool pending);
    static std::array<ListRole<BreakdownAccountRow>, 8> roles();
    bool operator==(const BreakdownAccountRow &) const = default;
};

// An income or a repayment on its date.
struct BreakdownScheduledRow
{
    QString id;
    QString label;
    QString dateText;
    QString amountText;
    QString spokenLabel;

    static BreakdownScheduledRow from(const SafeToSpendBreakdown::ScheduledAmount &item,
                                      const BreakdownMoney &money);
    static std::array<ListRole<BreakdownScheduledRow>, 5> roles();
    bool operator==(const BreakdownScheduledRow &) const = default;
};

// A bill due in the window; savings and investment payments may be counted out.
struct BreakdownBillRow
{
    QString id;
    QString merchantName;
    QString dueText;
    QString totalText;
    // The bill in its own currency; empty unless both its amount and currency came.
    QString originalText;
    // Uncounted totals are struck through.
    bool counted = true;
    bool pending = false;
    // Merchant, total as shown and due line; the same whether counted or not.
    QString spokenLabel;

    static BreakdownBillRow from(const SafeToSpendBreakdown::Bill &bill,
                                 const BreakdownMoney &money, bool counted, bool pending);
    static std::array<ListRole<BreakdownBillRow>, 8> roles();
    bool operator==(const BreakdownBillRow &) const = default;
};

// One budget still to spend, with its details while open.
struct BreakdownBudgetRow
{
    QString id;
    QString title;
    QString amountText;
    QString spokenAmount;
    bool expanded = false;
    QString remainingText;
    QString proratedText;
    // Empty when the budget has no bills.
    QString billsDueText;
    // Opens the shared budget's detail rather than the budget's own.
    bool isShared = false;
    // The bills counted in the line, each a map of BreakdownBillRow's roles.
    QVariantList bills;
    // "Open the … budget", spoken on the line's link.
    QString openLabel;

    static BreakdownBudgetRow from(const SafeToSpendBreakdown::BudgetLine &line,
                                   const BreakdownMoney &money, bool expanded);
    static std::array<ListRole<BreakdownBudgetRow>, 11> roles();
    bool operator==(const BreakdownBudgetRow &) const = default;
};
