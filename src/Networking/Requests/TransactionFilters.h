// Which transactions are meant: the one description that the filter sheet edits, the service's
// filtered list and export are asked with, and the bulk operations on shared budgets and tags send.
// So the rows listed, exported and changed in bulk are chosen by the same rule.
#pragma once

#include "Networking/Endpoint.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "Platform/Decimal.h"
#include "Platform/JsonBody.h"
#include "Shared/BudgetCategory.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

class TransactionDirection
{
public:
    enum Value { all, moneyIn, moneyOut };

    constexpr TransactionDirection(Value value)
        : m_value(value)
    { }

    static QList<TransactionDirection> allCases();
    // "all", "moneyIn", "moneyOut"; any other text gives none.
    static std::optional<TransactionDirection> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // "All", "Money in", "Money out", in the application's language.
    QString title() const;
    // The "transaction_type" the service filters by: "credit", "debit", or none for all.
    std::optional<QString> queryValue() const;

    friend constexpr bool operator==(TransactionDirection, TransactionDirection) = default;

private:
    Value m_value;
};

struct TransactionFilters
{
    // Words to look for in the merchant or the description.
    QString search;
    TransactionDirection direction = TransactionDirection::all;
    std::optional<BudgetCategory> category;
    std::optional<TransactionTagRef> tag;
    // The amount bounds as typed; they count only as amountRange() reads them.
    QString minAmount;
    QString maxAmount;
    // First and last day included.
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;

    // Read as the user typed it, in the application's language's locale or with a point
    // (TypedAmount::readInLocale); empty, unreadable or negative text gives none.
    static std::optional<Decimal> parseAmount(const QString &text);

    struct AmountRange
    {
        std::optional<Decimal> lower;
        std::optional<Decimal> upper;
    };
    // Both bounds read and the lower is above the upper: a range no transaction could fall in,
    // which the user has yet to put right.
    bool boundsAreInverted() const;
    // The bounds that filter: each one that reads, and neither while they are inverted.
    AmountRange amountRange() const;

    // The search without the spaces and tabs typed around it.
    QString trimmedSearch() const;
    bool isActive() const;
    // In the order search, transaction_type, category, tag, from_date, to_date, min_amount,
    // max_amount, each only when it filters something. Days are written in the current time zone.
    QList<QueryItem> queryItems() const;
    // The body of a bulk operation: "dryRun" and one text member per query item.
    JsonBody parameters(bool dryRun) const;

    // Exact comparison: texts untrimmed, so "Coffee " and "Coffee" differ though they query alike.
    friend bool operator==(const TransactionFilters &, const TransactionFilters &) = default;
};

// The day as "yyyy-MM-dd" in the time zone, with Western digits and the Gregorian calendar
// whatever the user's settings.
QString formatQueryDay(const QDateTime &date, const QTimeZone &timeZone);
