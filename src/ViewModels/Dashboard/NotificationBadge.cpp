/*
 * Words the unread count for the badge and for assistive technology with the same limits: nothing
 * at 0 or below, the exact number up to 9, and from 10 on "9+" or its spoken form.
 */
#include "ViewModels/Dashboard/NotificationBadge.h"

#include "Shared/AppLanguage.h"

QString NotificationBadge::accessibilityValue() const
{
    if (unreadCount <= 0)
        return {};
    if (unreadCount < 10)
        return AppLanguage::localizedPlural("%n unread", unreadCount);
    return AppLanguage::localizedPlural("%n or more unread", 9);
}

QString NotificationBadge::badgeText() const
{
    if (unreadCount <= 0)
        return {};
    if (unreadCount < 10)
        return QString::number(unreadCount);
    return QStringLiteral("9+");
}
