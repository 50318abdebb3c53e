// A transaction as the local cache keeps it: one of the latest the home screen showed, so that
// the next start can show them again before the service answers.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct Transaction;

struct CachedTransaction
{
    // Unique in the cache.
    QString id;
    QString accountId;
    QDateTime transactionDate;
    // The size of the amount; isDebit tells its direction.
    double amount = 0;
    bool isDebit = false;
    QString transactionDescription;
    QString merchantName;
    QString category;
    std::optional<QString> categoryLabel;
    bool isIncome = false;
    QString currency = QStringLiteral("AUD");
    // The transaction's index, from 0, in the list that was cached.
    qint64 position = 0;
    std::optional<QString> originalCategory;
    std::optional<bool> isRecategorised;
    QDateTime cachedAt;

    CachedTransaction() = default;
    // The row of the transaction at `index` in the list being cached, built now:
    // - transactionDate: the date text read with CacheReading::internetDateTime, else the moment
    //   the row is built;
    // - amount: the magnitude of the amount text read as money, else 0;
    // - isDebit: the type is exactly "debit";
    // - merchantName: the merchant's name, else the description, else "Unknown";
    // - category "Uncategorised" and currency "AUD" when absent; other absent texts empty.
    CachedTransaction(const Transaction &transaction, qint64 index);

    // The transaction as the home screen shows it before the service answers: the date as
    // CacheReading::internetDateTimeText, the amount as CacheReading::figureText of the stored
    // size, the type "debit" or "credit" from isDebit, the description from
    // transactionDescription; the account, the original amount and currency, the round-up, the
    // tags and the shared budget are not kept, so they come back absent.
    Transaction transaction() const;

    // Takes the category, its label, the original category and the recategorised flag of a
    // recategorised transaction, absent values included ("Uncategorised" for no category).
    void applyCategory(const Transaction &transaction);

    friend bool operator==(const CachedTransaction &, const CachedTransaction &) = default;
};
