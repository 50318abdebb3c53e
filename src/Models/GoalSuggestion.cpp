/*
 * Decodes five texts by position, so the order must match the members: the compiler cannot notice
 * a swap.
 */
#include "Models/GoalSuggestion.h"

#include "Platform/Decoder.h"

GoalSuggestion GoalSuggestion::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("name"), decoder.decode<QString>("description"),
            decoder.decode<QString>("suggestedAmount"), decoder.decode<QString>("icon"),
            decoder.decode<QString>("goalType")};
}
