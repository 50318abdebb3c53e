// A bank account as the local cache keeps it: what the home screen showed, so that the next start
// can show it again before the service answers.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct BankAccount;

struct CachedAccount
{
    // Unique in the cache.
    QString id;
    QString institutionName;
    QString accountName;
    QString maskedNumber;
    QString accountType;
    std::optional<double> balance;
    std::optional<double> availableBalance;
    QString currency;
    // Kept as the text the service sent, never read as a number.
    std::optional<QString> originalBalance;
    std::optional<QString> originalCurrency;
    bool isActive = false;
    // The account's index, from 0, in the list that was cached.
    qint64 position = 0;
    QDateTime cachedAt;

    CachedAccount() = default;
    // The row of the account at `index` in the list being cached, built now: absent texts become
    // empty; the balance texts are read as money (none when absent or unreadable, "nan" and
    // "inf" included).
    CachedAccount(const BankAccount &account, qint64 index);

    // The account as the home screen shows it before the service answers: empty institution and
    // masked number texts become absent, balances come back as CacheReading::figureText ("250.0"),
    // the rest as stored.
    BankAccount bankAccount() const;

    // The display name of the type in the chosen language (accountTypeWord()).
    QString typeLabel() const;

    friend bool operator==(const CachedAccount &, const CachedAccount &) = default;
};
