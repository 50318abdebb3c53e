// Whether this process keeps away from the user's own keyring and preferences. Test programs turn
// it on first thing: the standard keychain is then an in-memory one, and preferences live in a
// temporary directory of the process. Only a call turns it on, never the environment, so the
// application always keeps a user's session in the user's keyring and preferences.
#pragma once

namespace UserStorageIsolation {

bool isOn();
// Takes effect for the keychain and preference files chosen afterwards.
void setOn(bool on);

} // namespace UserStorageIsolation
