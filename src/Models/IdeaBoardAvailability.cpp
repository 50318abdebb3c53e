/*
 * Decodes the one flag; an object without it fails rather than reading as closed.
 */
#include "Models/IdeaBoardAvailability.h"

#include "Platform/Decoder.h"

IdeaBoardAvailability IdeaBoardAvailability::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("available")};
}
