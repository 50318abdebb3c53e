// One notification of the in-app inbox; lists key their rows by its id.
#pragma once

#include "Models/NotificationData.h"

#include <QString>

#include <optional>

class Decoder;

struct NotificationItem
{
    QString id;
    QString title;
    QString body;
    QString notificationType;
    QString channel;
    bool isRead = false;
    // As the service wrote it; the screens read it with parseServerDate.
    QString createdAt;
    std::optional<NotificationData> data;

    // "data" may be absent or null; every other key is required.
    static NotificationItem decode(const Decoder &decoder);

    friend bool operator==(const NotificationItem &, const NotificationItem &) = default;
};
