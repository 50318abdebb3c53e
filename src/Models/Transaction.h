// One bank transaction as the service lists it. Amounts and the date stay the text the service
// sent; readers parse them where they need a number or a moment. After decoding, a copy changes
// only in categoryLabel, originalCategory, isRecategorised, tags and sharedBudgetId, which a
// recategorisation, a tag change or a shared-budget link confirm; the rest is the service's.
#pragma once

#include "Models/OptionalText.h"
#include "Models/ServerDate.h"
#include "Models/TransactionRoundup.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "Platform/Decimal.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

class Decoder;

struct Transaction
{
    // transactionDate and amount as the passes over a whole history read them: read once when
    // the transaction is decoded, and again by readTexts() after either text changes. They follow
    // from the texts, so they take no part in comparisons. They lead the record, the flag beside
    // the date, so that a pass reading a day or an amount in each of thousands of records loads
    // the start of each record only.
    struct Readings
    {
        ServerDateReading date;
        bool isRead = false;
        std::optional<Decimal> amount;

        friend bool operator==(const Readings &, const Readings &) { return true; }
    };
    Readings readings;

    QString id;
    // An ISO 8601 date-time.
    QString transactionDate;
    // Decimal text such as "-12.50"; a JSON number here fails the decode.
    QString amount;
    OptionalText currency;
    OptionalText originalAmount;
    OptionalText originalCurrency;
    // "credit" (incoming) or "debit" (outgoing); any other text is kept as it came.
    QString transactionType;
    OptionalText description;
    OptionalText merchantName;
    // A category key of the category catalogue, not read into BudgetCategory.
    OptionalText category;
    OptionalText categoryLabel;
    bool isIncome = false;
    OptionalText accountId;
    OptionalText accountName;
    OptionalText institution;
    std::optional<TransactionRoundup> roundup;
    // The category before the user changed it.
    OptionalText originalCategory;
    std::optional<bool> isRecategorised;
    // Absent and empty differ: absent means the service sent no tag list at all.
    std::optional<QList<TransactionTagRef>> tags;
    // The shared budget the transaction is linked to.
    OptionalText sharedBudgetId;

    void readTexts();
    // The instant of transactionDate as parseServerMSecsSinceEpoch() reads it, and the amount as
    // WireMoney::read() reads it: from the readings, or from the texts of a transaction that was
    // made rather than decoded.
    std::optional<qint64> msecsSinceEpoch(const QTimeZone &zone) const;
    std::optional<qint64> msecsSinceEpoch() const;
    std::optional<Decimal> amountValue() const;
    // amountValue(), for the lists and series whose screens count an unreadable amount as zero.
    Decimal amountCountingUnreadableAsZero() const;

    // Every member under its own name. "id", "transactionDate", "amount", "transactionType" and
    // "isIncome" are required; the others may be absent or null. Other members are ignored.
    static Transaction decode(const Decoder &decoder);

    // Member by member in declaration order, texts exactly; an empty tag list differs from an
    // absent one.
    friend bool operator==(const Transaction &, const Transaction &) = default;
};

// The merchant's name when the service sent one (even empty), else the description, else
// "Transaction" in the application's language, looked up only then.
QString transactionName(const Transaction &transaction);

// Money out that is not income: what the user bought. A credit (a refund, a card payment
// received, interest) is never a purchase, whatever its income flag.
bool isPurchase(const Transaction &transaction);

// Puts the transaction in place of the first one in the list with the same id; later elements
// with that id stay. Without a match the list is left as it is.
void replaceTransaction(QList<Transaction> &transactions, const Transaction &transaction);
