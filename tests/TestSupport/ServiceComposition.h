// What a test program makes anew over the preferences (ScopedPreferences) and over the client a
// test puts in place, so that the test's stores write to its preferences and send over its
// client, and none outlives them. The programs that reach the services set the application's
// composition here; those of the layers below know no service, and make nothing.
#pragma once

namespace TestSupport {

struct ServiceComposition
{
    void (*overPreferences)() = nullptr;
    void (*overClient)() = nullptr;
};

inline ServiceComposition &installedServiceComposition()
{
    static ServiceComposition composition;
    return composition;
}

inline void setServiceComposition(ServiceComposition composition)
{
    installedServiceComposition() = composition;
}

inline void composeOverPreferences()
{
    if (const auto compose = installedServiceComposition().overPreferences)
        compose();
}

inline void composeOverClient()
{
    if (const auto compose = installedServiceComposition().overClient)
        compose();
}

} // namespace TestSupport
