/*
 * Reads the total and the per-account list by position.
 */
#include "Models/CashNow.h"

#include "Platform/Decoder.h"

CashNow CashNow::decode(const Decoder &decoder)
{
    return {decoder.decode<double>("total"), decoder.decode<QList<AccountBalance>>("breakdown")};
}
