/*
 * Reads an inbox notification key by key from its JSON object; a required key that is missing or
 * of another type fails the whole item, so no half-filled one comes out.
 */
#include "Models/NotificationItem.h"

#include "Platform/Decoder.h"

NotificationItem NotificationItem::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .title = decoder.decode<QString>("title"),
            .body = decoder.decode<QString>("body"),
            .notificationType = decoder.decode<QString>("notificationType"),
            .channel = decoder.decode<QString>("channel"),
            .isRead = decoder.decode<bool>("isRead"),
            .createdAt = decoder.decode<QString>("createdAt"),
            .data = decoder.decodeIfPresent<NotificationData>("data")};
}
