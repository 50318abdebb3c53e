/*
 * Fills the question by position; two texts swapped here would still compile.
 */
#include "Models/TriviaQuestion.h"

#include "Platform/Decoder.h"

TriviaQuestion TriviaQuestion::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"), decoder.decode<QString>("question"),
            decoder.decode<QStringList>("options"), decoder.decode<QString>("category")};
}
