// The standard wiring of every screen that QML creates: what each is made over, from the shared
// instances of the composition. The application installs it at start-up, after the client and the
// stores over it; the test programs before each test, so that a test states only the wiring it
// puts in place of one, and removes nothing.
//
// Main thread only, as the screens are.
#pragma once

namespace ScreenWirings {

// The standard wiring of each screen, in place of any installed before. Each is asked when its
// screen is made, so it reaches the client and the stores installed by then.
void install();
// None: a screen made next stops the program, as before start-up.
void uninstall();

} // namespace ScreenWirings
