#include "Widgets/Host/HostComposition.h"

#include "Platform/Keychain.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/Keyboard/ButtonReturnKey.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/InstalledOnly.h"
#include "Widgets/SharedWidgetFetch.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::InstalledOnly;
using TestSupport::installedOnly;

// What only the host's composition makes.
const InstalledOnly hostSharedTypes[] = {
        installedOnly<Keychain>("Keychain"),
        installedOnly<AppTranslator>("AppTranslator"),
        installedOnly<CategoryName::ListedNames>("CategoryName::ListedNames"),
        installedOnly<KeyboardFocus>("KeyboardFocus"),
        installedOnly<ButtonReturnKey>("ButtonReturnKey"),
        installedOnly<SharedWidgetFetch>("SharedWidgetFetch"),
};

// A host that forgot one would stop as its first widget loads, or as its gallery opens.
TEST(ComposedWidgetHostTest, InstallsWhatItsLoadersAndWindowsShare)
{
    for (const InstalledOnly &shared : hostSharedTypes)
        shared.uninstall();

    composeWidgetHost();

    for (const InstalledOnly &shared : hostSharedTypes)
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
