/*
 * Describes each account request as a method, a path and, where needed, a JSON body; the base URL
 * is joined only when the request is built. The path auth/user/ serves three requests that the
 * method alone tells apart: GET reads, PATCH changes and DELETE deletes. No call here remembers an
 * earlier one, so the order of the deletion steps rests with the caller.
 */
#include "Networking/Routers/AuthRouter.h"

using namespace Qt::StringLiterals;

AuthRouter AuthRouter::updateProfile(const ProfileChanges &changes)
{
    return AuthRouter({.method = "PATCH", .path = u"auth/user/"_s, .body = changes.body()});
}

AuthRouter AuthRouter::changePassword(const QString &currentPassword, const QString &newPassword)
{
    return AuthRouter(
            {.method = "POST",
             .path = u"auth/password/change/"_s,
             .body
             = JsonBody().set("currentPassword", currentPassword).set("newPassword", newPassword)});
}

AuthRouter AuthRouter::widgetToken(const QString &deviceId)
{
    return AuthRouter({.method = "POST",
                       .path = u"auth/widget-token/"_s,
                       .body = JsonBody().set("deviceId", deviceId)});
}

AuthRouter AuthRouter::revokeWidgetToken(const QString &deviceId)
{
    return AuthRouter({.method = "POST",
                       .path = u"auth/widget-token/revoke/"_s,
                       .body = JsonBody().set("deviceId", deviceId)});
}

AuthRouter AuthRouter::getUser()
{
    return AuthRouter({.method = "GET", .path = u"auth/user/"_s});
}

AuthRouter AuthRouter::logout()
{
    return AuthRouter({.method = "POST", .path = u"auth/logout/"_s});
}

AuthRouter AuthRouter::deleteAccount()
{
    return AuthRouter({.method = "DELETE", .path = u"auth/user/"_s});
}

AuthRouter AuthRouter::requestDeletionWithCashOut()
{
    // confirmCashOut is a constant true, so calling this already states the consent; the caller
    // has to obtain it first.
    return AuthRouter({.method = "POST",
                       .path = u"account/deletion/"_s,
                       .body = JsonBody().set("confirmCashOut", true)});
}

AuthRouter AuthRouter::deletionStatus()
{
    return AuthRouter({.method = "GET", .path = u"account/deletion/status/"_s});
}

AuthRouter AuthRouter::cancelDeletion()
{
    return AuthRouter({.method = "POST", .path = u"account/deletion/cancel/"_s});
}
