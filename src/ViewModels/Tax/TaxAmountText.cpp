#include "ViewModels/Tax/TaxAmountText.h"

#include "Platform/WireNumber.h"
#include "Services/CurrencyStore.h"
#include "Shared/CurrencyFormatting.h"

QString taxAmountText(const QString &decimalText)
{
    const double amount = WireNumber::parseDouble(QStringView(decimalText)).value_or(0);
    return CurrencyFormatting::formatCurrency(amount, CurrencyStore::shared()->displayCurrency());
}
