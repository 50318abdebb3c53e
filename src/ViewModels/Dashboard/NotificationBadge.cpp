#include "ViewModels/Dashboard/NotificationBadge.h"

#include <QCoreApplication>

QString NotificationBadge::accessibilityValue() const
{
    if (unreadCount <= 0)
        return {};
    if (unreadCount < 10)
        return QCoreApplication::translate("NotificationBadge", "%n unread", nullptr, unreadCount);
    return QCoreApplication::translate("NotificationBadge", "%n or more unread", nullptr, 9);
}
