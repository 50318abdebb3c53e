/*
 * Builds a notification switch straight from its JSON object; kind and channel stay plain texts,
 * checked against no list.
 */
#include "Models/NotificationPreference.h"

#include "Platform/Decoder.h"

NotificationPreference NotificationPreference::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .notificationType = decoder.decode<QString>("notificationType"),
            .channel = decoder.decode<QString>("channel"),
            .isEnabled = decoder.decode<bool>("isEnabled")};
}
