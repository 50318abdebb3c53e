/*
 * Reads a question and its choices; both are required whenever a question is sent.
 */
#include "Models/TaxPayQuestion.h"

#include "Platform/Decoder.h"

TaxPayQuestion TaxPayQuestion::decode(const Decoder &decoder)
{
    return {.text = decoder.decode<QString>("text"),
            .choices = decoder.decode<QList<TaxPayChoice>>("choices")};
}
