/*
 * Pure arithmetic on coin amounts, in which the cap decides both whether there is a choice and how
 * far a chosen amount may go.
 */
#include "ViewModels/Challenges/DonationAmount.h"

#include <algorithm>

namespace DonationAmount {

qint64 cap(qint64 balance)
{
    return std::clamp<qint64>(balance, 0, maximum) / step * step;
}

bool offersChoice(qint64 balance)
{
    return cap(balance) > minimum;
}

qint64 clamped(qint64 coins, qint64 balance)
{
    // A balance of 30 has a cap of 0, and std::clamp needs an upper bound no lower than the
    // minimum.
    const qint64 upper = offersChoice(balance) ? cap(balance) : minimum;
    return std::clamp(coins, minimum, upper);
}

QString dollarText(qint64 coins, qint64 coinsPerDollar)
{
    const double dollars = coinsPerDollar > 0 ? double(coins) / double(coinsPerDollar) : 0.0;
    // asprintf writes a point whatever the language.
    return QString::asprintf("%.2f", dollars);
}

} // namespace DonationAmount
