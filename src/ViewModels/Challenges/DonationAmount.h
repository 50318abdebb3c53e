// The amount of coins a donation gives: in steps of 50, at least 50, at most 5000 and never
// more than the balance, and what it is worth in dollars at a charity's rate.
#pragma once

#include <QString>
#include <QtGlobal>

namespace DonationAmount {

inline constexpr qint64 step = 50;
inline constexpr qint64 minimum = 50;
inline constexpr qint64 maximum = 5000;

// The balance, at most the maximum, rounded down to a whole step: 149 gives 100.
qint64 cap(qint64 balance);
// Only a cap above the minimum leaves something to choose.
bool offersChoice(qint64 balance);
// The chosen amount kept between the minimum and the cap (the minimum when there is no choice).
qint64 clamped(qint64 coins, qint64 balance);
// Two decimals with a point whatever the language; 0.00 without a positive rate.
QString dollarText(qint64 coins, qint64 coinsPerDollar);

} // namespace DonationAmount
