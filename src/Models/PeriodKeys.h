// The lengths of a budget period, as the service names them in budgets, suggestions and the
// planner. They stay plain texts rather than an enumeration: the service may send another one,
// and each reader says what it does with it.
#pragma once

#include "Platform/Decimal.h"

#include <QString>
#include <QStringView>

#include <array>

namespace PeriodKeys {

inline constexpr QStringView weekly = u"weekly";
inline constexpr QStringView fortnightly = u"fortnightly";
inline constexpr QStringView monthly = u"monthly";

// In the one order that pickers and completeness checks walk them.
inline constexpr std::array<QStringView, 3> all {weekly, fortnightly, monthly};

} // namespace PeriodKeys

// The label of a period or pay-cycle key in the application's language: "Weekly",
// "Fortnightly", "Monthly", "Quarterly" or "Annual" for those keys in any letter case (the
// service words a budget's period and a pay cycle alike); "Other period" for a key the
// application has no word for, since the service's key is no text for the user in any language.
QString periodTypeLabel(QStringView key);

// The amount given for one period key, worked out for another in exact decimals. Equal keys give
// the amount untouched (not rounded); otherwise it is scaled by the weeks of each key (weekly 1,
// fortnightly 2, any other key a month of 365 / 12 / 7 weeks, each step rounded to 10 places)
// and rounded to cents, halves away from zero: 100 weekly is 434.52 monthly. Throws
// DecimalOverflow only for an amount so long that its product with the weeks has more than
// Decimal::maxDigits digits.
Decimal convertPeriodAmount(Decimal amount, QStringView from, QStringView to);
