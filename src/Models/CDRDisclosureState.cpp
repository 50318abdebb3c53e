/*
 * Reads three flags and the nested disclosure by position; two swapped flags would still compile.
 */
#include "Models/CDRDisclosureState.h"

#include "Platform/Decoder.h"

CDRDisclosureState CDRDisclosureState::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("applies"), decoder.decode<bool>("granted"),
            decoder.decode<bool>("answered"), decoder.decode<CDRDisclosure>("disclosure")};
}
