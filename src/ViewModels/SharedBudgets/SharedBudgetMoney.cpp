#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"

#include "Services/CurrencyStore.h"
#include "Shared/CurrencyFormatting.h"

std::optional<Decimal> readSharedBudgetAmount(const std::optional<QString> &amount)
{
    return amount ? Decimal::fromString(QStringView(*amount)) : std::nullopt;
}

Decimal sharedBudgetAmountOrZero(const QString &amount)
{
    return readSharedBudgetAmount(amount).value_or(Decimal());
}

Decimal sharedBudgetAmountMagnitude(const QString &amount)
{
    return sharedBudgetAmountOrZero(amount).abs();
}

QString sharedBudgetMoneyText(Decimal amount, const QString &currency)
{
    return CurrencyFormatting::formatCurrency(amount.abs(),
                                              CurrencyStore::shared()->displayCurrency(), currency);
}
