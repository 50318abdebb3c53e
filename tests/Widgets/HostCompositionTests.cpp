#include "Widgets/Host/HostComposition.h"

#include "Platform/Keychain.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/Keyboard/ButtonReturnKey.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "Shared/SharedCategoryNames.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/InstalledOnly.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedPreferences.h"
#include "Widgets/SharedWidgetFetch.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Qt::StringLiterals;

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

// The host has no catalogue: a budget's category is named as the application last named it, in
// its language, and again whenever the application names it anew.
TEST(ComposedWidgetHostTest, NamesCategoriesAsTheApplicationLeftThemInTheSharedSuite)
{
    TestSupport::ScopedPreferences preferences;
    ASSERT_TRUE(preferences.isValid());
    UserDefaults &shared = *SharedIdentifiers::sharedDefaults();
    ASSERT_TRUE(shared.set(SharedCategoryNames::defaultsKey,
                           QVariantMap {{u"Groceries"_s, u"Supermercado"_s}}));
    composeWidgetHost();
    const auto names = CategoryName::ListedNames::shared();
    EXPECT_EQ(names->displayName(u"Groceries"_s, std::nullopt), u"Supermercado"_s);

    ASSERT_TRUE(shared.set(SharedCategoryNames::defaultsKey,
                           QVariantMap {{u"Groceries"_s, u"Épicerie"_s}}));
    EXPECT_EQ(names->displayName(u"Groceries"_s, std::nullopt), u"Épicerie"_s);
}

// The application's sign-out walk runs in the application's process and cannot reach the host's:
// whatever the host shares keeps nothing of a user, and reads the user's data afresh from what the
// walk empties (the keyring and the shared suite). The declarations name what is installed.
TEST(ComposedWidgetHostTest, SharesNothingThatKeepsAUsersData)
{
    std::set<std::string> declared;
    for (const SharedDeclaration &declaration : widgetHostDeclarations()) {
        const std::string type(declaration.type.data(), declaration.type.size());
        declared.insert(type);
        EXPECT_EQ(declaration.signOut.kind(), SignOutRole::Kind::holdsNothingOfAUser) << type;
    }
    std::set<std::string> installed;
    for (const InstalledOnly &shared : hostSharedTypes)
        installed.insert(shared.type);
    EXPECT_EQ(declared, installed);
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
