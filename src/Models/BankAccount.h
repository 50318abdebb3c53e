// One linked bank account. Balances stay the decimal text the service sent.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct BankAccount
{
    QString id;
    // Read from the key "institution".
    std::optional<QString> institutionName;
    QString accountName;
    std::optional<QString> maskedNumber;
    // The service's type word: "transaction", "savings", "credit_card", "loan", "mortgage", …
    QString accountType;
    // Decimal texts in `currency`.
    std::optional<QString> balance;
    std::optional<QString> availableBalance;
    QString currency;
    // The balance in the account's own currency, `originalCurrency`, as decimal text.
    std::optional<QString> originalBalance;
    std::optional<QString> originalCurrency;
    bool isActive = false;

    // "id", "accountName", "accountType", "currency" and "isActive" are required; the others may
    // be absent or null. The institution's name comes from "institution": a key
    // "institutionName" is ignored like any other unknown member.
    static BankAccount decode(const Decoder &decoder);

    // The balance in the account's own currency, formatted in that currency with the currency's
    // usual fraction digits (`displayCurrency` decides whether a dollar shows bare). Without
    // both original members, or when the balance does not read as one plain number ("12.5",
    // "-3", "1e3"; no blanks, no comma), it is balanceUnavailableText().
    QString originalBalanceText(const QString &displayCurrency) const;
    // noExchangeRateText() exactly when originalBalanceText() shows a figure; none otherwise.
    std::optional<QString> exchangeRateNote() const;

    // "Balance unavailable" and "No exchange rate today" in the application's language.
    static QString balanceUnavailableText();
    static QString noExchangeRateText();
};
