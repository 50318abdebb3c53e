// Amounts of a shared budget as its screens show them: the service's plain decimal text read
// without a locale (text that is not a number counts as 0) and written without a sign in the
// budget's currency, in the language chosen at the moment of the call.
#pragma once

#include "Platform/Decimal.h"

#include <QString>

#include <optional>

// None for absent text or text that is not a plain decimal number.
std::optional<Decimal> readSharedBudgetAmount(const std::optional<QString> &amount);
// The amount with its sign; 0 for text that is not a number.
Decimal sharedBudgetAmountOrZero(const QString &amount);
// The magnitude; 0 for text that is not a number.
Decimal sharedBudgetAmountMagnitude(const QString &amount);
// The magnitude of the amount in the currency.
QString sharedBudgetMoneyText(Decimal amount, const QString &currency);
