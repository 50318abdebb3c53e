/*
 * Joins the wire reader to the currency formatter. The display currency is looked up at each call,
 * so text already made does not follow a later change.
 */
#include "ViewModels/Tax/TaxAmountText.h"

#include "Services/CurrencyStore.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"

QString taxAmountText(const QString &decimalText, const std::optional<QString> &currency)
{
    const Decimal amount = WireMoney::readCountingUnreadableAsZero(decimalText);
    return CurrencyFormatting::formatCurrency(amount, CurrencyStore::shared()->displayCurrency(),
                                              currency);
}
