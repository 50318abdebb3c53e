// The service's notice that it disconnected the user's bank and deleted the data it held from it.
#pragma once

#include "Models/OffboardedReason.h"

#include <QString>

class Decoder;

struct OffboardedNotice
{
    OffboardedReason reason;
    // When the bank was disconnected, as the service wrote it.
    QString at;

    // Both keys are required.
    static OffboardedNotice decode(const Decoder &decoder);

    friend bool operator==(const OffboardedNotice &, const OffboardedNotice &) = default;
};
