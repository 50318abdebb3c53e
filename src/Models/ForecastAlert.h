// A warning the service raises about the forecast, such as a day the balance falls short.
#pragma once

#include <QString>

class Decoder;

struct ForecastAlert
{
    // The service's kind of alert, kept as it came.
    QString type;
    // Worded by the service and shown as it stands.
    QString message;
    QString date;
    double shortfall = 0;

    // Every member is required; "shortfall" is a JSON number.
    static ForecastAlert decode(const Decoder &decoder);
};
