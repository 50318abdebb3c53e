/*
 * Reads both texts from one object; the expiry stays unparsed text, not a date.
 */
#include "Models/WidgetTokenResponse.h"

#include "Platform/Decoder.h"

WidgetTokenResponse WidgetTokenResponse::decode(const Decoder &decoder)
{
    return {.widgetToken = decoder.decode<QString>("widgetToken"),
            .expiresAt = decoder.decode<QString>("expiresAt")};
}
