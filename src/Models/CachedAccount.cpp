#include "Models/CachedAccount.h"

#include "Models/BankAccount.h"
#include "Models/CacheReading.h"
#include "Models/CapitalisedWords.h"
#include "Shared/WireMoney.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TypeLabel
{
    QLatin1StringView type;
    QLatin1StringView label;
};

constexpr std::array knownTypeLabels {
        TypeLabel {"transaction"_L1, "Transaction"_L1}, TypeLabel {"savings"_L1, "Savings"_L1},
        TypeLabel {"credit_card"_L1, "Credit Card"_L1}, TypeLabel {"loan"_L1, "Loan"_L1},
        TypeLabel {"mortgage"_L1, "Mortgage"_L1},
};

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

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
    const QString lowered = accountType.toLower();
    const auto known
            = std::find_if(knownTypeLabels.cbegin(), knownTypeLabels.cend(),
                           [&lowered](const TypeLabel &entry) { return entry.type == lowered; });
    return known != knownTypeLabels.cend() ? QString(known->label) : capitalisedWords(accountType);
}
