// The service's 30-day cash-flow forecast of the user's accounts, with what it is built from and
// what it warns about. Read-only: the application shows it and never sends it back.
//
// Its figures travel as JSON numbers, unlike the decimal text of accounts and transactions: a
// figure written as text fails the whole forecast, as does any missing required member.
#pragma once

#include "Models/BorrowingCapacity.h"
#include "Models/CashNow.h"
#include "Models/CashSummary.h"
#include "Models/ExpenseBreakdown.h"
#include "Models/FinancialHealth.h"
#include "Models/ForecastAlert.h"
#include "Models/ForecastPoint.h"

#include <QList>

#include <optional>

class Decoder;

struct CashflowForecast
{
    CashNow cashNow;
    // Cash expected in.
    CashSummary cashComing;
    // Cash expected out.
    CashSummary cashGoing;
    // One point a day.
    QList<ForecastPoint> forecast;
    QList<ForecastAlert> alerts;
    BorrowingCapacity borrowingCapacity;
    ExpenseBreakdown expenseBreakdown;
    // Absent for a user the service cannot score yet.
    std::optional<FinancialHealth> financialHealth;

    // Every member is required except "financialHealth", which may be absent or null.
    static CashflowForecast decode(const Decoder &decoder);
};
