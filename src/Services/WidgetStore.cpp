/*
 * Wipes what the widgets read from the shared preferences and the keychain, and passes on whether
 * the keychain deletion succeeded.
 */
#include "Services/WidgetStore.h"

#include "Platform/UserDefaults.h"
#include "Platform/WidgetCenter.h"
#include "Services/WidgetSync.h"
#include "Shared/KeychainWidgetCredentials.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetSettings.h"
#include "Shared/WidgetSnapshotStore.h"

bool WidgetStore::clearForSignOut()
{
    UserDefaults &shared = *SharedIdentifiers::sharedDefaults();
    shared.remove(WidgetSettings::showsAmountsKey);
    shared.remove(WidgetSettings::appLockEnabledKey);
    KeychainWidgetCredentials credentials;
    // This also counts the sign-out, so a token request still in flight cannot save its credential
    // afterwards.
    const bool credentialGone = WidgetSync::deleteCredentialAtSignOut(credentials);
    WidgetSnapshotStore(shared).clear();
    WidgetCenter::shared()->reloadAllTimelines();
    return credentialGone;
}
