// The router and what the menus command through it: the application's router over the session
// token store and the preferences, the help centre over the client, and the help and main menus'
// commands over them, the app lock and the screen states. The composition installs them at
// start-up once the services over the client are in place, since a new router first finishes a
// sign-out cut short, which reaches them. Tests install them again whenever they put preferences
// or a client of their own in place, so that none holds a store or a client a test has dropped.
#pragma once

#include "Shared/SignOutRole.h"

#include <vector>

namespace SharedCommands {

// A new one of each, in place of any installed before; without a client, no help centre and no
// help commands.
void install();
// None of them: the next ask for one stops the program, as before start-up.
void uninstall();
// What each of them keeps of the signed-in user, as it is installed.
std::vector<SharedDeclaration> declarations();

} // namespace SharedCommands
