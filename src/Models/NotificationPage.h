// One page of the in-app inbox.
#pragma once

#include "Models/NotificationItem.h"

#include <QList>

class Decoder;

struct NotificationPage
{
    QList<NotificationItem> results;
    // The service's total for the query, not the length of this page: the unread badge asks for
    // one unread item and shows this.
    int count = 0;

    // Both keys are required; one item that does not decode fails the page.
    static NotificationPage decode(const Decoder &decoder);

    friend bool operator==(const NotificationPage &, const NotificationPage &) = default;
};
