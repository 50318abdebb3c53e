/*
 * Divides two money texts as doubles, once the whole is known to be above zero.
 */
#include "Models/AmountShare.h"

#include "Shared/WireMoney.h"

#include <algorithm>

double amountShare(QStringView part, QStringView whole)
{
    const std::optional<Decimal> total = WireMoney::read(whole);
    if (!total || *total <= Decimal())
        return 0;
    // 30 of 120 gives 0.25, and 150 of 120 gives 1.
    return std::min(WireMoney::readCountingUnreadableAsZero(part).toDouble() / total->toDouble(),
                    1.0);
}
