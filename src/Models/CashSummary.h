// The cash the forecast expects to move in one direction, in total and event by event.
#pragma once

#include "Models/CashEvent.h"

#include <QList>

class Decoder;

struct CashSummary
{
    double total = 0;
    QList<CashEvent> breakdown;

    // Both members are required; "total" is a JSON number.
    static CashSummary decode(const Decoder &decoder);
};
