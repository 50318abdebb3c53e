/*
 * Builds a feed entry from one JSON object. The named initialisers must follow the order of the
 * fields in the struct, so a reordered field has to move here too.
 */
#include "Models/WhatsNewItem.h"

#include "Platform/Decoder.h"

WhatsNewItem WhatsNewItem::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .slug = decoder.decode<QString>("slug"),
            .kind = decoder.decode<QString>("kind"),
            .title = decoder.decode<QString>("title"),
            .body = decoder.decode<QString>("body"),
            .ctaLabel = decoder.decodeIfPresent<QString>("ctaLabel"),
            .ctaDeepLink = decoder.decodeIfPresent<QString>("ctaDeepLink"),
            .publishedAt = decoder.decode<QString>("publishedAt")};
}
