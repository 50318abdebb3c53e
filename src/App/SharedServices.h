// The services and stores the application shares, made over the platform, the preferences and
// the shared client: the widget host's client, the updater and its menu commands, the sign-out
// flow, push registration, the session token store, the update store and the install
// attribution; then, over the client, the feature flags, the category catalogue, the currency,
// the coins, the offboarded connections, the recurring expenses, what's new, handoff codes, the
// language sync and account deletion.
//
// The composition installs them at start-up: those over the client once it is in place, the
// client itself being made over the token store. Tests install them before each test, and those
// made over the preferences or the client again over the ones a test puts in place, so that no
// store outlives the preferences it writes to or the client it sends over.
#pragma once

namespace SharedServices {

// What a service is made over, besides the services listed before it. The list runs from the
// platform to the client: a service is listed after every one it may hold.
enum class Ground { platform, preferences, client };

// A new one of each whose ground is in place, in place of any installed before; none of the
// others. Only the client may be missing: then the services over it are uninstalled.
void install();
// The same for the services made over `ground` and for those listed after them, which may hold
// them; the ones before are kept.
void installOver(Ground ground);
// None of them: the next ask for one stops the program, as before start-up.
void uninstall();

} // namespace SharedServices
