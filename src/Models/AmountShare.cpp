#include "Models/AmountShare.h"

#include "Platform/WireNumber.h"

#include <algorithm>

double amountShare(QStringView part, QStringView whole)
{
    const std::optional<double> total = WireNumber::parseDouble(whole);
    if (!total || *total <= 0)
        return 0;
    return std::min(WireNumber::parseDouble(part).value_or(0) / *total, 1.0);
}
