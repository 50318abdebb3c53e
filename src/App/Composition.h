// The application's wiring, made once at start-up before anything sends: the shared instances of
// the lower layers get the collaborators that only the application above them knows. The screen
// states, the shared services, the client and the home screen's model are made nowhere else: asking
// for one before this ran stops the program.
//
// First what the process shares for its whole run (ApplicationShared), the theme following the
// desktop's colour scheme, then what the windows and screens share that is made over nothing else:
// the window state, the routers, the sidebar, the inspector, the day clock, the signed-in user and
// the change notices.
// Then the services made over the platform and the preferences (SharedServices), among them the
// session token store, the app lock and the main window's review prompt; the local cache of
// accounts and transactions in the preferences' folder; and the shared client over the token store.
// When session recovery ends the session (the service refused the refresh token), the application
// signs out: the per-user stores are wiped and the window returns to the sign-in flow. Recovery
// ends a session only for the request that clears its tokens, so requests failing together sign
// out once. A must-update verdict a failed answer carries reaches the update store. Then the
// stores made over the client, among them the main window's passkey offer and account deletion,
// whose deleted account signs out as well. Then the router, the help centre and the menus'
// commands (SharedCommands), and last the home screen's model, made over that client, and the
// standard wiring of the screens QML creates (ScreenWirings).
//
// Main thread only: the router it signs out lives there, and so does recovery.
#pragma once

#include "App/SharedServices.h"
#include "Shared/SignOutRole.h"

#include <vector>

class QUrl;

void composeApplication(const QUrl &baseURL, SharedServices::Platform platform);
// Every shared instance composeApplication() installs, with what it keeps of the signed-in user.
std::vector<SharedDeclaration> composedDeclarations();
