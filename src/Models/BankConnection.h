// One connection to a bank, through which the service reads the user's accounts.
#pragma once

#include "Models/BankConnectionStatus.h"

#include <QString>

#include <optional>

class Decoder;

struct BankConnection
{
    QString id;
    QString institutionName;
    BankConnectionStatus status;
    // The date-time of the last synchronisation, as the service wrote it.
    std::optional<QString> lastSyncedAt;
    // The bank is connected but has not delivered its first data yet.
    bool awaitingFirstData = false;

    // "id", "institutionName" and "status" are required; "lastSyncedAt" may be absent or null;
    // "awaitingFirstData" absent or null reads as false, the one default of the banking answers.
    static BankConnection decode(const Decoder &decoder);
};
