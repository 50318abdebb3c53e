/*
 * Builds the disclosure by position, so the reads must keep the members' order: two swapped texts
 * would still compile.
 */
#include "Models/CDRDisclosure.h"

#include "Platform/Decoder.h"

CDRDisclosure CDRDisclosure::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("version"),  decoder.decode<QString>("title"),
            decoder.decode<QString>("body"),     decoder.decode<QStringList>("points"),
            decoder.decode<QString>("checkbox"), decoder.decode<QString>("decline")};
}
