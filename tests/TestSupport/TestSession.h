// The launch router and the lock that screens and commands read, made for a test over the
// standard preferences (the test's own) and a keychain in memory.
#pragma once

#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/TokenStore.h"
#include "TestSupport/FakeMonotonicClock.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"

#include <memory>

namespace TestSupport {

// Where the user stands when the router is made.
struct Session
{
    bool signedIn = true;
    bool introSeen = true;
    bool locked = false;
};

// The tokens of a session, or none, in a keychain of their own.
inline std::shared_ptr<TokenStore> makeTokenStore(bool signedIn)
{
    auto tokens = TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard());
    runTask(tokens->load());
    if (signedIn)
        tokens->storeSession(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    return tokens;
}

// A router over `tokens`; it reads the onboarding flags from the preferences as it is made.
inline std::shared_ptr<AppRouter> makeRouter(std::shared_ptr<TokenStore> tokens)
{
    AppRouter::Dependencies routing;
    routing.tokens = std::move(tokens);
    routing.defaults = UserDefaults::standard();
    return std::make_shared<AppRouter>(std::move(routing));
}

// Writes where the user stands into the preferences, then makes a router over it.
inline std::shared_ptr<AppRouter> makeRouter(const Session &session = {})
{
    UserDefaults &defaults = *UserDefaults::standard();
    defaults.set(QStringLiteral("didSeeIntro"), session.introSeen);
    defaults.set(AppLock::enabledKey, session.locked);
    return makeRouter(makeTokenStore(session.signedIn));
}

// A lock whose prompts answer as scripted and whose clock moves only when told.
inline std::shared_ptr<AppLock> makeLock(std::shared_ptr<FakeOwnerAuthentication> authentication
                                         = std::make_shared<FakeOwnerAuthentication>(),
                                         std::shared_ptr<FakeMonotonicClock> clock
                                         = std::make_shared<FakeMonotonicClock>())
{
    return AppLock::create({std::move(authentication), std::move(clock)});
}

} // namespace TestSupport
