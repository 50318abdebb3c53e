/*
 * Turns one tag's totals into finished texts for lists, tiles and a screen reader. The amounts out
 * and in lose their sign, since the words beside them give the direction, while the net keeps its
 * own. The spoken sentences reuse the texts built before them, so the order of the assignments
 * matters. All texts are in the language of the moment of the call, and a change of language needs
 * new rows.
 */
#include "ViewModels/Tags/TagTotalRow.h"

#include "Platform/Decimal.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"

#include <cmath>

namespace {

// The sign is dropped after reading, so "-12.50" and "12.50" give the same text.
QString magnitudeText(const QString &total, const QString &displayCurrency,
                      const std::optional<QString> &currency)
{
    return CurrencyFormatting::formatCurrency(WireMoney::readCountingUnreadableAsZero(total).abs(),
                                              displayCurrency, currency);
}

} // namespace

TagTotalRow TagTotalRow::from(const TagTotal &total, const QString &displayCurrency,
                              const std::optional<QString> &currency)
{
    TagTotalRow row;
    row.id = total.id;
    row.name = total.name;
    row.countText = AppLanguage::localizedPlural("%n transactions", total.transactionCount);
    const QString out = magnitudeText(total.totalOut, displayCurrency, currency);
    const QString in = magnitudeText(total.totalIn, displayCurrency, currency);
    row.outText = AppLanguage::localized("Out %1").arg(out);
    row.inText = AppLanguage::localized("In %1").arg(in);
    // Decided on the number read and not on its text: "0.00" or an unreadable total gives false, a
    // negative one gives true.
    row.hasMoneyIn = !WireMoney::readCountingUnreadableAsZero(total.totalIn).isZero();
    // One arg() call fills all markers in a single pass; with chained calls a tag named "%2" would
    // swallow the next value. The sentence has a single %n, which goes to the unconverted count,
    // so the transaction count comes in ready-made as countText.
    row.accessibleText = total.unconvertedCount <= 0
            ? AppLanguage::localized("%1, out %2, in %3, %4")
                      .arg(total.name, out, in, row.countText)
            : AppLanguage::localizedPlural("%1, out %2, in %3, %4, %n not converted",
                                           total.unconvertedCount)
                      .arg(total.name, out, in, row.countText);
    // The flag for the colour is taken from the number, so views need not look for a minus in a
    // formatted text.
    const Decimal net = total.net();
    row.netText = CurrencyFormatting::formatSignedCurrency(net, displayCurrency, currency);
    row.netIsNegative = net.isNegative();
    if (total.unconvertedCount > 0)
        row.unconvertedText
                = AppLanguage::localizedPlural("%n not converted", total.unconvertedCount);
    // Needs netText, so it comes after the net. The same single pass protects a name that holds a
    // marker.
    row.tileAccessibleText = total.unconvertedCount <= 0
            ? AppLanguage::localized("%1, net %2, out %3, in %4, %5")
                      .arg(total.name, row.netText, out, in, row.countText)
            : AppLanguage::localizedPlural("%1, net %2, out %3, in %4, %5, %n not converted",
                                           total.unconvertedCount)
                      .arg(total.name, row.netText, out, in, row.countText);
    row.tag = {total.id, total.name};
    return row;
}

// The strings are the role names that views use. A further role also needs the array size raised,
// here and in the declaration, or the list does not compile.
std::array<ListRole<TagTotalRow>, 12> TagTotalRow::roles()
{
    return {listRole<&TagTotalRow::id>("id"),
            listRole<&TagTotalRow::name>("name"),
            listRole<&TagTotalRow::countText>("countText"),
            listRole<&TagTotalRow::outText>("outText"),
            listRole<&TagTotalRow::inText>("inText"),
            listRole<&TagTotalRow::hasMoneyIn>("hasMoneyIn"),
            listRole<&TagTotalRow::accessibleText>("accessibleText"),
            listRole<&TagTotalRow::netText>("netText"),
            listRole<&TagTotalRow::netIsNegative>("netIsNegative"),
            listRole<&TagTotalRow::unconvertedText>("unconvertedText"),
            listRole<&TagTotalRow::tileAccessibleText>("tileAccessibleText"),
            listRole<&TagTotalRow::tag>("tag")};
}
