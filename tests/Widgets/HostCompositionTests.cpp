#include "Widgets/Host/HostComposition.h"

#include "Platform/Keychain.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/Keyboard/ButtonReturnKey.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "Widgets/SharedWidgetFetch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A type whose shared instance only the host's composition makes.
struct HostShared
{
    std::string type;
    std::function<void()> uninstall;
    std::function<bool()> ask;
};

template<typename T> HostShared hostShared(const char *type)
{
    return {type, [] { T::setShared(nullptr); },
            [] {
                return T::shared() != nullptr;
            }};
}

const HostShared hostSharedTypes[] = {
        hostShared<Keychain>("Keychain"),
        hostShared<AppTranslator>("AppTranslator"),
        hostShared<CategoryName::ListedNames>("CategoryName::ListedNames"),
        hostShared<KeyboardFocus>("KeyboardFocus"),
        hostShared<ButtonReturnKey>("ButtonReturnKey"),
        hostShared<SharedWidgetFetch>("SharedWidgetFetch"),
};

// A host that forgot one would stop as its first widget loads, or as its gallery opens.
TEST(ComposedWidgetHostTest, InstallsWhatItsLoadersAndWindowsShare)
{
    for (const HostShared &shared : hostSharedTypes)
        shared.uninstall();

    composeWidgetHost();

    for (const HostShared &shared : hostSharedTypes)
        EXPECT_TRUE(shared.ask()) << shared.type;
}

// The application's types are in the application's table; this one only the host has. Forked
// where it stands: a program started again would start a session bus of its own.
TEST(SharedWidgetFetchDeathTest, AskingBeforeOneIsInstalledStopsTheProgramNamingTheType)
{
    EXPECT_DEATH(
            {
                SharedWidgetFetch::setShared(nullptr);
                SharedWidgetFetch::shared();
            },
            "SharedWidgetFetch::shared\\(\\) was asked for before one was installed");
}

} // namespace
