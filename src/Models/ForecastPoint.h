// One day of the cash-flow forecast.
#pragma once

#include <QString>

class Decoder;

struct ForecastPoint
{
    QString date;
    // The balance the service forecasts for the day.
    double balance = 0;
    double cashIn = 0;
    double cashOut = 0;

    // Every member is required; the three figures are JSON numbers.
    static ForecastPoint decode(const Decoder &decoder);
};
