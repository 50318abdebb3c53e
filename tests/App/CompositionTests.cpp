#include "App/Composition.h"

#include "FakeService.h"

#include "Models/LocalCache.h"
#include "Models/TransactionChanges.h"
#include "Networking/APIClient.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "Platform/ErrorReporter.h"
#include "Platform/Keychain.h"
#include "Platform/WidgetCenter.h"
#include "Services/AccountDeletionStore.h"
#include "Services/AppUpdateStore.h"
#include "Services/AttributionTokenStore.h"
#include "Services/BankConsentRelay.h"
#include "Services/CategoryStore.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/DismissedUpdateStore.h"
#include "Services/FeatureFlagStore.h"
#include "Services/HandoffRedeemer.h"
#include "Services/LanguageSync.h"
#include "Services/OffboardedStore.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/PushRegistration.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/TokenStore.h"
#include "Services/Updater.h"
#include "Services/UserStore.h"
#include "Services/WhatsNewStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/Keyboard/ButtonReturnKey.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/ApplicationServiceComposition.h"
#include "TestSupport/FakePortalSettings.h"
#include "TestSupport/InstalledOnly.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/PrivateSessionBus.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/HelpCommands.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/App/UpdateCommands.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Settings/SignOutFlow.h"
#include "ViewModels/Window/SidebarState.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TestSupport::FakePortalSettings;
using TestSupport::InstalledOnly;
using TestSupport::installedOnly;

const InstalledOnly installedOnlyTypes[] = {
        installedOnly<MacAppState>("MacAppState"),
        installedOnly<SettingsRouter>("SettingsRouter"),
        installedOnly<TabRouter>("TabRouter"),
        installedOnly<SidebarState>("SidebarState"),
        installedOnly<TransactionInspector>("TransactionInspector"),
        installedOnly<DayClock>("DayClock"),
        installedOnly<UserStore>("UserStore"),
        installedOnly<TransactionChanges>("TransactionChanges"),
        installedOnly<BankConsentRelay>("BankConsentRelay"),
        installedOnly<Keychain>("Keychain"),
        installedOnly<AppTranslator>("AppTranslator"),
        installedOnly<CategoryName::ListedNames>("CategoryName::ListedNames"),
        installedOnly<TaxCountrySelection>("TaxCountrySelection"),
        installedOnly<Theme>("Theme"),
        installedOnly<KeyboardFocus>("KeyboardFocus"),
        installedOnly<ButtonReturnKey>("ButtonReturnKey"),
        installedOnly<WidgetCenter>("WidgetCenter"),
        installedOnly<Updater>("Updater"),
        installedOnly<UpdateCommands>("UpdateCommands"),
        installedOnly<SignOutFlow>("SignOutFlow"),
        installedOnly<PushRegistration>("PushRegistration"),
        installedOnly<TokenStore>("TokenStore"),
        installedOnly<AppUpdateStore>("AppUpdateStore"),
        installedOnly<AttributionTokenStore>("AttributionTokenStore"),
        installedOnly<FeatureFlagStore>("FeatureFlagStore"),
        installedOnly<CategoryStore>("CategoryStore"),
        installedOnly<CurrencyStore>("CurrencyStore"),
        installedOnly<CoinStore>("CoinStore"),
        installedOnly<OffboardedStore>("OffboardedStore"),
        installedOnly<RecurringExpenseStore>("RecurringExpenseStore"),
        installedOnly<WhatsNewStore>("WhatsNewStore"),
        installedOnly<HandoffRedeemer>("HandoffRedeemer"),
        installedOnly<LanguageSync>("LanguageSync"),
        installedOnly<AccountDeletionStore>("AccountDeletionStore"),
        installedOnly<AppLock>("AppLock"),
        installedOnly<ReviewPromptStore>("ReviewPromptStore"),
        installedOnly<PasskeyPromptStore>("PasskeyPromptStore"),
        installedOnly<DashboardViewModel>("DashboardViewModel"),
        installedOnly<AppRouter>("AppRouter"),
        installedOnly<HelpCenter>("HelpCenter"),
        installedOnly<HelpCommands>("HelpCommands"),
        installedOnly<MainCommands>("MainCommands"),
        {"LocalCache", [] { LocalCache::setContainer(nullptr); },
         [] {
             return LocalCache::container() != nullptr;
         }},
};

// Installed by the application before its composition: the crash reporter of the build, else
// one that drops every report.
const InstalledOnly startedBeforeTheComposition[] = {
        installedOnly<ErrorReporter>("ErrorReporter"),
};

std::vector<InstalledOnly> everyInstalledOnlyType()
{
    std::vector<InstalledOnly> types(std::begin(installedOnlyTypes), std::end(installedOnlyTypes));
    types.insert(types.end(), std::begin(startedBeforeTheComposition),
                 std::end(startedBeforeTheComposition));
    return types;
}

// Forked where it stands, not started again: a program started again would start a session bus
// of its own, which would hold open the pipe its death is read from.
class InstalledOnlyDeathTest : public testing::TestWithParam<InstalledOnly>
{
protected:
    // Held so that the child never destroys them: a forked child has none of the parent's
    // threads, and the cache's destruction waits for its worker's, a composed theme's for the
    // session bus's (its desktop appearance leaves the bus).
    const std::shared_ptr<LocalCache> m_cache = LocalCache::container();
    const std::shared_ptr<Theme> m_theme = Theme::shared();
};

// Nothing makes one on first use: a start-up or a test that forgot to install it stops at once,
// saying which.
TEST_P(InstalledOnlyDeathTest, AskingBeforeOneIsInstalledStopsTheProgramNamingTheType)
{
    const InstalledOnly &installed = GetParam();
    EXPECT_DEATH(
            {
                installed.uninstall();
                installed.ask();
            },
            installed.type + "::shared\\(\\) was asked for before one was installed");
}

INSTANTIATE_TEST_SUITE_P(EveryType, InstalledOnlyDeathTest,
                         testing::ValuesIn(everyInstalledOnlyType()),
                         [](const testing::TestParamInfo<InstalledOnly> &testCase) {
                             // A test's name has no colons: CategoryName::ListedNames is
                             // CategoryNameListedNames.
                             std::string name = testCase.param.type;
                             std::erase(name, ':');
                             return name;
                         });

class ComposedApplicationTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }

    // The application's composition from nothing: everything it installs is taken out first, with
    // no step between that could fail. A test that fails before it composes leaves the program as
    // its listener made it, one that composed leaves all of it installed, and the preferences'
    // stores can be made again over either when the test's preferences go.
    static void composeFromNothing()
    {
        for (const InstalledOnly &installed : installedOnlyTypes)
            installed.uninstall();
        composeApplication(QUrl(u"http://127.0.0.1:9/"_s), TestSupport::platformWithoutTheSystem());
    }

private:
    TestSupport::ScopedPreferences m_preferences;
};

TEST_F(ComposedApplicationTest, InstallsEverythingTheScreensShare)
{
    composeFromNothing();

    for (const InstalledOnly &installed : installedOnlyTypes)
        EXPECT_TRUE(installed.ask()) << installed.type;
}

// A desktop portal of the test's own on the program's session bus, where the application looks
// for the desktop's; it leaves the bus with the object.
class PortalOnTheSessionBus
{
public:
    explicit PortalOnTheSessionBus(uint colorScheme)
    {
        m_settings.colorScheme = colorScheme;
        m_isOnTheBus = m_connection.isConnected() && m_settings.exportOn(m_connection)
                && m_connection.registerService(FakePortalSettings::service());
    }
    ~PortalOnTheSessionBus() { QDBusConnection::disconnectFromBus(m_connection.name()); }
    PortalOnTheSessionBus(const PortalOnTheSessionBus &) = delete;
    PortalOnTheSessionBus &operator=(const PortalOnTheSessionBus &) = delete;

    bool isOnTheBus() const { return m_isOnTheBus; }

    // The desktop's scheme changed to `colorScheme`: read so from now on, and announced.
    bool change(uint colorScheme)
    {
        m_settings.colorScheme = colorScheme;
        return FakePortalSettings::announce(m_connection, FakePortalSettings::appearance(),
                                            FakePortalSettings::colorSchemeKey(), colorScheme);
    }

private:
    QDBusConnection m_connection = QDBusConnection::connectToBus(
            TestSupport::PrivateSessionBus::address(), u"desktop-portal"_s);
    FakePortalSettings m_settings;
    bool m_isOnTheBus = false;
};

TEST_F(ComposedApplicationTest, TheThemeFollowsTheDesktopsColourScheme)
{
    PortalOnTheSessionBus desktop(FakePortalSettings::preferDark);
    ASSERT_TRUE(desktop.isOnTheBus()) << "no private session bus for the portal";

    composeFromNothing();

    EXPECT_TRUE(TestSupport::runUntil([] { return Theme::shared()->isDark(); }))
            << "the application starts in the colours the desktop prefers";
    ASSERT_TRUE(desktop.change(FakePortalSettings::preferLight));
    EXPECT_TRUE(TestSupport::runUntil([] { return !Theme::shared()->isDark(); }))
            << "a change of the desktop's scheme reaches the running application";
}

// The catalogue's names are words of the chosen language: every text worded in C++ follows them
// through the one language revision, and the engines translate nothing again for them.
TEST_F(ComposedApplicationTest, ANewCatalogueOfNamesCountsTheLanguageRevisionUp)
{
    composeFromNothing();
    const std::shared_ptr<AppTranslator> translator = AppTranslator::shared();
    const int before = translator->languageRevision();
    QSignalSpy revisions(translator.get(), &AppTranslator::languageRevisionChanged);
    QSignalSpy translations(translator.get(), &AppTranslator::translationsInstalled);

    const std::shared_ptr<CategoryName::ListedNames> names = CategoryName::ListedNames::shared();
    names->replace({{u"Dining"_s, u"Restaurantes"_s}});
    EXPECT_EQ(translator->languageRevision(), before + 1);
    names->replace({{u"Dining"_s, u"Restaurantes"_s}});
    EXPECT_EQ(revisions.count(), 1) << "the same names again change no word";
    EXPECT_EQ(translations.count(), 0);
    names->replace({});
}

// Everything the composition installs says what it keeps of a user, where it is installed.
TEST(ComposedDeclarationsTest, NameEveryInstanceTheCompositionInstalls)
{
    std::set<std::string> declared;
    for (const SharedDeclaration &declaration : composedDeclarations())
        declared.emplace(declaration.type.data(), declaration.type.size());

    for (const InstalledOnly &each : installedOnlyTypes)
        EXPECT_TRUE(declared.contains(each.type)) << each.type << " is installed undeclared";
}

// A test reaches the shared stores over the preferences and the client it put in place, not over
// those that were there when the test started.
TEST(TestCompositionTest, TheStoresFollowThePreferencesATestPutsInPlace)
{
    const TestSupport::ScopedPreferences preferences;

    AppUpdateStore::shared()->apply(
            {AppUpdateStatus::recommended, {}, u"2.4"_s, QUrl(u"https://pelfin.example/"_s), {}});
    AppUpdateStore::shared()->dismissRecommended();

    EXPECT_EQ(DismissedUpdateStore(UserDefaults::standard()).dismissedVersion(), u"2.4"_s);
}

TEST(TestCompositionTest, TheStoresFollowTheClientATestPutsInPlace)
{
    const TestSupport::ScopedPreferences preferences;
    FakeService fake {TestSupport::ordinaryServiceTime()};
    fake.start();
    TestSupport::shareSignedInClient(fake.baseUrl());

    TestSupport::runTask(CurrencyStore::shared()->load());

    EXPECT_FALSE(fake.requests().empty());
}

} // namespace
