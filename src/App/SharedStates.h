// What the windows and screens share with one another that is made over nothing else: the
// application's window state, where it is asked to go, the sidebar, the inspector, the day, the
// signed-in user and the changes one screen announces to the others. The composition installs
// them at start-up; tests and benchmarks that open screens install them fresh around each run.
#pragma once

#include "Shared/SignOutRole.h"

#include <vector>

namespace SharedStates {

// A new one of each, in place of any installed before.
void install();
// None of them: the next ask for one stops the program, as before start-up.
void uninstall();
// What each of them keeps of the signed-in user, as it is installed.
std::vector<SharedDeclaration> declarations();

} // namespace SharedStates
