#include "Models/NotificationData.h"

#include "Platform/Decoder.h"

NotificationData NotificationData::decode(const Decoder &decoder)
{
    return {decoder.decodeIfPresent<QString>("route")};
}
