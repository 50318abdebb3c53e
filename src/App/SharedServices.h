// The services and stores the application shares, made over the platform, the preferences and
// the shared client: the widget host's client, the updater and its menu commands, the sign-out
// flow, push registration, the session token store, the update store, the install attribution,
// the app lock and the main window's review prompt; then, over the client, the feature flags, the
// category catalogue, the currency, the coins, the offboarded connections, the recurring expenses,
// what's new, handoff codes, the language sync, account deletion, the main window's passkey offer
// and the home screen's model.
//
// The composition installs them at start-up: those over the client once it is in place, the
// client itself being made over the token store. Tests install them before each test, and those
// made over the preferences or the client again over the ones a test puts in place, so that no
// store outlives the preferences it writes to or the client it sends over.
#pragma once

#include "Shared/SignOutRole.h"

#include <memory>
#include <vector>

class OwnerAuthentication;

namespace SharedServices {

// What a service is made over, besides the services listed before it. The list runs from the
// platform to the client: a service is listed after every one it may hold.
enum class Ground { platform, preferences, client };

// What of the platform the process chooses for its services: the application the computer's
// own, a test program stand-ins that reach nothing outside it.
struct Platform
{
    // Asks the computer's owner who they are, for the app lock.
    std::shared_ptr<OwnerAuthentication> ownerAuthentication;
};

// A new one of each whose ground is in place, over `platform`, in place of any installed before;
// none of the others. Only the client may be missing: then the services over it are uninstalled.
void install(Platform platform);
// The same for the services made over `ground` and for those listed after them, which may hold
// them, over the platform last installed; the ones before are kept.
void installOver(Ground ground);
// None of them, nor the platform: the next ask for one stops the program, as before start-up.
void uninstall();
// What each of them keeps of the signed-in user, as it is installed.
std::vector<SharedDeclaration> declarations();

} // namespace SharedServices
