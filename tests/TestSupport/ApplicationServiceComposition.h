// The application's shared services, its router and the menus' commands as the programs that reach
// them make them over what a test or a benchmark puts in place: the preferences and the client.
#pragma once

#include "App/SharedCommands.h"
#include "App/SharedServices.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/ServiceComposition.h"

#include <memory>

namespace TestSupport {

// What the tests and the benchmarks hand the services in place of the computer's: an owner
// authentication with no authority to ask, as on a desktop without polkit, so that nothing opens
// the system bus and every prompt of the app lock fails.
inline SharedServices::Platform platformWithoutTheSystem()
{
    auto noAuthority = std::make_shared<FakeOwnerAuthentication>();
    noAuthority->evaluable = false;
    noAuthority->outcome = OwnerAuthentication::Outcome::unavailable;
    return {.ownerAuthentication = std::move(noAuthority)};
}

inline void composeServicesAsTheApplicationDoes()
{
    setServiceComposition({
            .overPreferences =
                    [] {
                        SharedServices::installOver(SharedServices::Ground::preferences);
                        SharedCommands::install();
                    },
            .overClient =
                    [] {
                        SharedServices::installOver(SharedServices::Ground::client);
                        SharedCommands::install();
                    },
    });
}

} // namespace TestSupport
