/*
 * Reads the score and its parts by position, so the calls must follow the member order. The four
 * optional figures share one type, and swapping two of them would still compile.
 */
#include "Models/FinancialHealth.h"

#include "Platform/Decoder.h"

FinancialHealth FinancialHealth::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("available"),
            decoder.decode<double>("score"),
            decoder.decode<QString>("label"),
            decoder.decodeIfPresent<double>("savingsRate"),
            decoder.decodeIfPresent<double>("bufferMonths"),
            decoder.decodeIfPresent<double>("monthlyIncome"),
            decoder.decodeIfPresent<double>("monthlySpending"),
            decoder.decode<QList<HealthComponent>>("components")};
}
