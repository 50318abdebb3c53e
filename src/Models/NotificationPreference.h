// One of the account's notification switches: one kind of notification on one channel.
#pragma once

#include <QString>

class Decoder;

struct NotificationPreference
{
    QString id;
    // The kind as the service names it ("spending_alert", "weekly_digest"); kinds this client
    // does not switch decode all the same.
    QString notificationType;
    // "push", or another channel of the service.
    QString channel;
    bool isEnabled = false;

    // Every key is required.
    static NotificationPreference decode(const Decoder &decoder);

    friend bool operator==(const NotificationPreference &, const NotificationPreference &)
            = default;
};
