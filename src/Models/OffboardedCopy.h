// What the placeholder of the home, transactions and insights screens says when the service
// disconnected the user's bank: why it happened, and the one way back.
#pragma once

#include <QString>

struct OffboardedNotice;

struct OffboardedCopy
{
    enum class Action {
        // Opens the bank connection flow.
        connect,
    };

    QString title;
    QString body;
    QString primaryTitle;
    Action primaryAction;

    // In the application's language at the moment of the call.
    static OffboardedCopy forNotice(const OffboardedNotice &notice);

    friend bool operator==(const OffboardedCopy &, const OffboardedCopy &) = default;
};
