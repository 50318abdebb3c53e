// The widget host's wiring, made first at start-up, once the application object and the host's
// identity are in place: what its process shares for its whole run. Nothing makes one of these on
// first use, so asking for one before this ran stops the program.
//
// In this order: the keychain, where the widget credential the application leaves is read; the
// translator, over the shared suite whose language choice the application writes; the category
// names, empty, since the host has no catalogue and shows the service's labels; the keyboard's two
// rules, so that the gallery scrolls to what Tab reaches and Return presses the button the ring is
// on, as the application's windows do; and the one summary fetch that overlapping loads share.
//
// The widget tests install the same, once, before their first test.
#pragma once

#include "Shared/SignOutRole.h"

#include <vector>

void composeWidgetHost();
// Every shared instance composeWidgetHost() installs, with what it keeps of the signed-in user.
std::vector<SharedDeclaration> widgetHostDeclarations();
