/*
 * Decodes one part by position; label and detail are both texts, so their order matters.
 */
#include "Models/HealthComponent.h"

#include "Platform/Decoder.h"

HealthComponent HealthComponent::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("label"), decoder.decode<QString>("detail"),
            decoder.decode<double>("score")};
}
