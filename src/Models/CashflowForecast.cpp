/*
 * Assembles the forecast from its nested models by position. The two cash summaries share a type,
 * so swapping their reads would compile and show income as spending.
 */
#include "Models/CashflowForecast.h"

#include "Platform/Decoder.h"

CashflowForecast CashflowForecast::decode(const Decoder &decoder)
{
    return {decoder.decode<CashNow>("cashNow"),
            decoder.decode<CashSummary>("cashComing"),
            decoder.decode<CashSummary>("cashGoing"),
            decoder.decode<QList<ForecastPoint>>("forecast"),
            decoder.decode<QList<ForecastAlert>>("alerts"),
            decoder.decode<BorrowingCapacity>("borrowingCapacity"),
            decoder.decode<ExpenseBreakdown>("expenseBreakdown"),
            decoder.decodeIfPresent<FinancialHealth>("financialHealth")};
}
