/*
 * Reads the service's amount text through WireMoney and writes amounts through CurrencyFormatting,
 * with the display currency taken from CurrencyStore on each call.
 */
#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"

#include "Services/CurrencyStore.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"

std::optional<Decimal> readSharedBudgetAmount(const std::optional<QString> &amount)
{
    return WireMoney::read(amount);
}

Decimal sharedBudgetAmountOrZero(const QString &amount)
{
    return WireMoney::readCountingUnreadableAsZero(amount);
}

Decimal sharedBudgetAmountMagnitude(const QString &amount)
{
    return sharedBudgetAmountOrZero(amount).abs();
}

// The sign is dropped here, so -12.50 and 12.50 give the same text; a caller that needs a sign
// puts it in front itself.
QString sharedBudgetMoneyText(Decimal amount, const QString &currency)
{
    return CurrencyFormatting::formatCurrency(amount.abs(),
                                              CurrencyStore::shared()->displayCurrency(), currency);
}
