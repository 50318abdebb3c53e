// The application's shared services as the programs that reach them make them over what a test or
// a benchmark puts in place: the preferences and the client.
#pragma once

#include "TestSupport/ServiceComposition.h"
#include "App/SharedServices.h"

namespace TestSupport {

inline void composeServicesAsTheApplicationDoes()
{
    setServiceComposition({
            .overPreferences
            = [] { SharedServices::installOver(SharedServices::Ground::preferences); },
            .overClient = [] { SharedServices::installOver(SharedServices::Ground::client); },
    });
}

} // namespace TestSupport
