// The unread count on the home screen's Notifications button, and what a screen reader says of
// it.
#pragma once

#include <QString>

struct NotificationBadge
{
    int unreadCount = 0;

    // Nothing for 0 or less; "3 unread" up to 9; "9 or more unread" from 10 on.
    QString accessibilityValue() const;
    // What the badge shows: nothing for 0 or less (no badge), the count up to 9, "9+" from 10 on.
    QString badgeText() const;

    friend bool operator==(const NotificationBadge &, const NotificationBadge &) = default;
};
