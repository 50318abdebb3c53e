// The short message of the day in the daily insights.
#pragma once

#include <QString>

class Decoder;

struct MoneyMoment
{
    // A snake_case kind, kept as it came. The insights screen shows only the kinds it knows, so a
    // kind added by a newer service decodes and is simply not shown.
    QString type;
    // Display text written by the service.
    QString title;
    QString body;

    // Every member is a required text.
    static MoneyMoment decode(const Decoder &decoder);
};
