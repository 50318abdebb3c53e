// The version of the last launch whose what's-new check completed, under
// "whatsNew.lastLaunchedVersion" in the preferences. It belongs to the computer, not to a user,
// and nothing removes it.
#pragma once

#include <QString>

class UserDefaults;

class LaunchedVersionStore
{
public:
    // The defaults must outlive the store.
    explicit LaunchedVersionStore(UserDefaults *defaults);
    // Over the standard defaults.
    LaunchedVersionStore();

    // Whether the version differs, as text, from the recorded one. With nothing recorded this is
    // the first launch: it records the version and answers false, so a new installation is
    // never shown what's new.
    bool isNewVersion(const QString &version) const;
    void record(const QString &version) const;

private:
    UserDefaults *m_defaults;
};
