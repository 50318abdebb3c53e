// The shared stores that a sign-out walk reaches, over whatever preferences and client the test
// has: those made on first use are forgotten so that they go with those preferences, and the
// composed ones are made anew over what is in place, as a new process would have them.
#pragma once

#include "Models/LocalCache.h"
#include "Services/UserStore.h"
#include "TestSupport/ServiceComposition.h"
#include "ViewModels/Help/HelpCenter.h"

namespace TestSupport {

inline void forgetSignOutStores()
{
    UserStore::setShared(std::make_shared<UserStore>());
    // The last process's cache closes its file before the next one opens it.
    LocalCache::setContainer(nullptr);
    LocalCache::setContainer(LocalCache::open(LocalCache::storageDirectory()));
    HelpCenter::setShared(nullptr);
    composeOverPreferences();
}

} // namespace TestSupport
