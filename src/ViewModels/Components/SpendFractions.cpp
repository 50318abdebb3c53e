/*
 * Pure arithmetic that clamps each result, with NaN tested explicitly because it would slip
 * through ordinary comparisons.
 */
#include "ViewModels/Components/SpendFractions.h"

#include <algorithm>
#include <cmath>

double spendFraction(double spent, double limit)
{
    if (std::isnan(limit))
        return 0;
    if (!(limit > 0))
        return spent > 0 ? 1 : 0;
    const double ratio = spent / limit;
    if (std::isnan(ratio) || ratio < 0)
        return 0;
    return std::min(ratio, 1.0);
}

int spendPercent(double fraction)
{
    if (std::isnan(fraction) || fraction < 0)
        return 0;
    return int(std::round(std::min(fraction, 1.0) * 100));
}

double segmentFill(int index, int count, double fraction)
{
    const double shown = fraction >= 0 ? std::min(fraction, 1.0) : 0;
    // With 5 segments at 0.5 this is 2.5 less the index: segment 1 gets 1.5, capped to 1, segment
    // 2 gets 0.5 and segment 3 gets 0.
    const double fill = double(count) * shown - double(index);
    if (std::isnan(fill) || fill < 0)
        return 0;
    return std::min(fill, 1.0);
}
