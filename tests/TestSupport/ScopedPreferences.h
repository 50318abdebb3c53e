// Gives a test preferences of its own: every domain lives in a fresh temporary directory while the
// object lives, and the shared instances are opened anew on both sides of it, with the stores made
// over them. A test that substitutes one of those stores does so after this is in place.
#pragma once

#include "Platform/UserDefaults.h"
#include "TestSupport/ServiceComposition.h"

#include <QTemporaryDir>

namespace TestSupport {

class ScopedPreferences
{
public:
    ScopedPreferences()
    {
        UserDefaults::setStorageRoot(m_root.path());
        UserDefaults::resetShared();
        composeOverPreferences();
    }
    ~ScopedPreferences()
    {
        UserDefaults::resetShared();
        UserDefaults::setStorageRoot({});
        composeOverPreferences();
    }
    ScopedPreferences(const ScopedPreferences &) = delete;
    ScopedPreferences &operator=(const ScopedPreferences &) = delete;

    bool isValid() const { return m_root.isValid(); }

private:
    QTemporaryDir m_root;
};

} // namespace TestSupport
