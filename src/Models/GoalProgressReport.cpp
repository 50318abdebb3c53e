/*
 * Fills the record by position; the three amounts share a type, so their order here must follow
 * the member declarations.
 */
#include "Models/GoalProgressReport.h"

#include "Platform/Decoder.h"

GoalProgressReport GoalProgressReport::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("saved"),     decoder.decode<QString>("target"),
            decoder.decode<QString>("remaining"), decoder.decode<qint64>("percent"),
            decoder.decode<QString>("currency"),  decoder.decode<QString>("asOf"),
            decoder.decode<bool>("stale")};
}
