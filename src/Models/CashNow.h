// The user's cash now: the total and each account's part of it.
#pragma once

#include "Models/AccountBalance.h"

#include <QList>

class Decoder;

struct CashNow
{
    double total = 0;
    QList<AccountBalance> breakdown;

    // Both members are required; "total" is a JSON number.
    static CashNow decode(const Decoder &decoder);
};
