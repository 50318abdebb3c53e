// What the application's process shares for its whole run and is made over nothing of the
// application's: the keychain, the translator, the category names, the tax jurisdiction, the
// theme and the keyboard's two rules. The composition installs them first at start-up, once the
// application object exists (a QGuiApplication: the theme gives it its palette) and before any
// view loads, since the views' engine asks for the theme and the keyboard's focus as QML
// singletons. Test programs and benchmarks that reach the view models install them once, before
// their first test or run.
#pragma once

#include "Shared/SignOutRole.h"

#include <vector>

namespace ApplicationShared {

// A new one of each, in place of any installed before. Main thread only.
void install();
// What each of them keeps of the signed-in user, as it is installed.
std::vector<SharedDeclaration> declarations();

} // namespace ApplicationShared
