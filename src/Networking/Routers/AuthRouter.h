// The signed-in account: its profile, password, widget credential, sign-out and deletion.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/ProfileChanges.h"

class AuthRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Sends only what the change sets. Answered with the UserProfile as changed.
    static AuthRouter updateProfile(const ProfileChanges &changes);
    // Answered with the SessionTokens that replace the current ones.
    static AuthRouter changePassword(const QString &currentPassword, const QString &newPassword);
    // A credential for the widgets of this computer. Answered with a WidgetTokenResponse.
    static AuthRouter widgetToken(const QString &deviceId);
    static AuthRouter revokeWidgetToken(const QString &deviceId);
    // Answered with a UserProfile.
    static AuthRouter getUser();
    static AuthRouter logout();

    // Deletion: each answer's status carries its meaning, so the caller reads status and body.
    static AuthRouter deleteAccount();
    // Repeats the deletion with the user's consent to cash out what the service still holds.
    static AuthRouter requestDeletionWithCashOut();
    static AuthRouter deletionStatus();
    static AuthRouter cancelDeletion();

private:
    using EndpointRouter::EndpointRouter;
};
