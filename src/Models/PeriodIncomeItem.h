// One income line of a pay period.
#pragma once

#include <QString>

class Decoder;

struct PeriodIncomeItem
{
    // The line's name, also its identity in lists.
    QString label;
    // Decimal texts: expected in the period, received so far, and the line's excess as the
    // service works it out.
    QString projected;
    QString actual;
    QString excess;

    // Every key is required; amounts are JSON strings, never numbers.
    static PeriodIncomeItem decode(const Decoder &decoder);
};
