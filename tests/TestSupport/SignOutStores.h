// The shared stores that a sign-out walk reaches, made anew over whatever preferences and client
// the test has, as a new process would have them: the signed-in user, the local cache in the
// preferences' folder, and everything composed over the preferences and the client.
#pragma once

#include "Models/LocalCache.h"
#include "Services/UserStore.h"
#include "TestSupport/ServiceComposition.h"

namespace TestSupport {

inline void forgetSignOutStores()
{
    UserStore::setShared(std::make_shared<UserStore>());
    // The last process's cache closes its file before the next one opens it.
    LocalCache::setContainer(nullptr);
    LocalCache::setContainer(LocalCache::open(LocalCache::storageDirectory()));
    composeOverPreferences();
}

} // namespace TestSupport
