#include "Models/AmountShare.h"

#include "Models/CacheReading.h"

double amountShare(QStringView part, QStringView whole)
{
    const std::optional<double> total = CacheReading::number(whole);
    if (!total || !(*total > 0))
        return 0;
    const double share = CacheReading::number(part).value_or(0) / *total;
    // Written so that a NaN share (a "nan" part) lands on 1, as a plain "below 1" test would.
    return share < 1 ? share : 1;
}
