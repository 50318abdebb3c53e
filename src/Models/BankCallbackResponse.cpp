/*
 * Reads the callback's answer by position in the struct's field order; the connections inside it
 * are decoded as BankConnection values.
 */
#include "Models/BankCallbackResponse.h"

#include "Platform/Decoder.h"

BankCallbackResponse BankCallbackResponse::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("success"), decoder.decodeIfPresent<BankConnection>("connection"),
            decoder.decodeIfPresent<QString>("message"), decoder.decodeIfPresent<QString>("detail"),
            decoder.decodeIfPresent<QList<BankConnection>>("connections")};
}
