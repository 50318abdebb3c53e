/*
 * Turns the service's account into a cache row and back. The constructor flattens absent texts to
 * empty ones and reads the balances as numbers; bankAccount() undoes this through nonEmpty() and
 * figure(). The round trip keeps the value but not always the spelling: a balance of "250.00" is
 * held as 250 and comes back as "250.0".
 */
#include "Models/CachedAccount.h"

#include "Models/AccountTypeWord.h"
#include "Models/BankAccount.h"
#include "Models/CacheReading.h"
#include "Shared/WireMoney.h"

#include <optional>

namespace {

// A text the service sent empty also comes back absent, because the row cannot tell the two apart.
std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// An absent balance stays absent rather than turning into "0.0".
std::optional<QString> figure(const std::optional<double> &value)
{
    return value ? std::optional(CacheReading::figureText(*value)) : std::nullopt;
}

} // namespace

CachedAccount::CachedAccount(const BankAccount &account, qint64 index)
    : id(account.id)
    , institutionName(account.institutionName.value_or(QString()))
    , accountName(account.accountName)
    , maskedNumber(account.maskedNumber.value_or(QString()))
    , accountType(account.accountType)
    , balance(WireMoney::readAsDouble(account.balance))
    , availableBalance(WireMoney::readAsDouble(account.availableBalance))
    , currency(account.currency)
    , originalBalance(account.originalBalance)
    , originalCurrency(account.originalCurrency)
    , isActive(account.isActive)
    , position(index)
    , cachedAt(QDateTime::currentDateTimeUtc())
{ }

BankAccount CachedAccount::bankAccount() const
{
    return {
            .id = id,
            .institutionName = nonEmpty(institutionName),
            .accountName = accountName,
            .maskedNumber = nonEmpty(maskedNumber),
            .accountType = accountType,
            .balance = figure(balance),
            .availableBalance = figure(availableBalance),
            .currency = currency,
            .originalBalance = originalBalance,
            .originalCurrency = originalCurrency,
            .isActive = isActive,
    };
}

QString CachedAccount::typeLabel() const
{
    return accountTypeWord(accountType);
}
