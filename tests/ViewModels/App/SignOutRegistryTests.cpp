/*
 * Checks what signing out wipes and what it leaves, by running the registry walk over preferences,
 * a keychain and an offline client set up for the test. A test signs a user in, writes further
 * values and calls clearSignOutRegistry(); processEvents() then runs the steps left to the main
 * thread's next turn, and only after that are results read. The session is checked in the live
 * TokenStore and, in the fixture's tests, also in a second store loaded from the same keychain.
 * One test reaches the wipe through constructing an AppRouter with a test switch instead.
 */
#include "ViewModels/App/SignOutRegistry.h"

#include "Networking/APIClient.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "Platform/ArgumentDomain.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/PendingAuthStore.h"
#include "Services/TokenStore.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/ServiceComposition.h"
#include "TestSupport/SignOutStores.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/SignOutMark.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The session of a signed-in user in a keychain of the test's own, as the registry's token
// member reaches it.
class SignOutRegistryTest : public ::testing::Test
{
protected:
    // A failed ASSERT here also keeps the test body from running, so no walk starts over
    // preferences that are not valid.
    void SetUp() override
    {
        ASSERT_TRUE(m_preferences.isValid());
        // Stores an earlier test of the same run made over its own preferences, gone since, are
        // not this test's: the walk makes its own.
        TestSupport::forgetSignOutStores();
        tokens = makeTokens();
        // The walk takes no arguments, so this store has to be the shared one for the walk to
        // clear it; the tests then read the result through the same object.
        TokenStore::setShared(tokens);
        tokens->storeSession(u"access-1"_s, u"refresh-1"_s);
    }

    // Builds a new store over the fixture's keychain and runs its load before returning it. Called
    // again after a walk, it knows nothing of the first store's memory, so whatever session it
    // reports comes from the keychain.
    std::shared_ptr<TokenStore> makeTokens() const
    {
        auto store = TokenStore::create(keychain, UserDefaults::standard());
        TestSupport::runTask(store->load());
        return store;
    }

    static UserDefaults &defaults() { return *UserDefaults::standard(); }

    // Declared first, so it is built before the client, the keychain and the token store, and is
    // destroyed after them.
    TestSupport::ScopedPreferences m_preferences;
    // The stores the walk makes talk to the service through it.
    TestSupport::OfflineClient m_offlineClient;
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    std::shared_ptr<TokenStore> tokens;
};

// The widget host reads the widget store on its own, without the application to finish a walk
// cut short: it goes first.
TEST_F(SignOutRegistryTest, MembersAreWipedWidgetStoreFirstThenTokens)
{
    QStringList names;
    for (const auto &member : signOutRegistry())
        names << QString(member.name);
    // The whole list is compared, so adding, dropping or moving a registry member means changing
    // it here too.
    EXPECT_EQ(names,
              (QStringList {u"WidgetStore"_s,
                            u"TokenStore"_s,
                            u"PendingAuthStore"_s,
                            u"AppLock"_s,
                            u"PlannerPeriodStore"_s,
                            u"ReportedZoneStore"_s,
                            u"FeatureFlagStore"_s,
                            u"UserStore"_s,
                            u"TransactionInspector"_s,
                            u"TransactionChanges"_s,
                            u"TabRouter"_s,
                            u"SettingsRouter"_s,
                            u"PresentedSheets"_s,
                            u"LocalCache"_s,
                            u"TransactionExportFiles"_s,
                            u"APIClient"_s,
                            u"CoinStore"_s,
                            u"HandoffRedeemer"_s,
                            u"CurrencyStore"_s,
                            u"RecurringExpenseStore"_s,
                            u"OffboardedStore"_s,
                            u"NotificationPreferenceCache"_s,
                            u"AccountDeletionStore"_s,
                            u"BankRegionStore"_s,
                            u"BankConnectViewModel"_s,
                            u"CategoryStore"_s,
                            u"LanguageSync"_s,
                            u"PasskeyPromptStore"_s,
                            u"HelpCenter"_s,
                            u"DashboardViewModel"_s,
                            u"TaxCountrySelection"_s,
                            u"UserDefaults"_s}));
}

// Turns the order of the walk into a list: an observer notes each per-user key at the moment it
// disappears, and the notes are compared with perUserKeys.
TEST_F(SignOutRegistryTest, TheWalkRemovesEveryPerUserKeyInRegistryOrder)
{
    PendingAuthStore::save({PendingAuthStep::VerifyEmail {u"j@example.com"_s}});
    // Listed in the order in which the keys must be removed, not just as a set. A key removed
    // twice, or not at all, fails the comparison as well.
    const QStringList perUserKeys {u"pendingAuthStep"_s,
                                   u"plannerPeriod.u1"_s,
                                   u"reportedZone.u1"_s,
                                   u"onboardingArm"_s,
                                   u"notif.push.spending_alert"_s,
                                   u"notif.push.shared_budget_alert"_s,
                                   u"notif.push.recurring_expense_reminder"_s,
                                   u"notif.push.weekly_digest"_s,
                                   u"notif.push.badge_earned"_s,
                                   u"notif.budgetAlerts"_s,
                                   u"notif.payDayReminders"_s,
                                   u"notif.badgeEarned"_s,
                                   u"notif.weeklySummary"_s,
                                   u"bankRegionList"_s,
                                   u"categoryCatalog"_s,
                                   u"appLanguagePendingSync"_s};
    // The first key, pendingAuthStep, was already written by PendingAuthStore::save() above; the
    // other fifteen get a placeholder, as only their presence matters.
    for (const auto &key : perUserKeys.sliced(1))
        defaults().set(key, u"x"_s);
    // The first two values must survive the sign-out. The tax country is not among the listed keys
    // but must be cleared, so it is checked on its own at the end.
    defaults().set(u"didSeeIntro"_s, true);
    defaults().set(u"pendingHandoffCode"_s, u"ABCD23"_s);
    TaxCountrySelection::shared()->setChosen(u"XX"_s);
    QStringList removed;
    // Context object of the connection below. It is declared after removed and therefore destroyed
    // first, which ends the connection before the list the lambda writes to is gone.
    const QObject observer;
    QObject::connect(&defaults(), &UserDefaults::valueChanged, &observer, [&](const QString &key) {
        // The signal names a changed key, not the kind of change, so a key counts as removed only
        // if it is absent by now.
        if (perUserKeys.contains(key) && !defaults().contains(key))
            removed << key;
    });

    clearSignOutRegistry();
    QCoreApplication::processEvents();

    EXPECT_EQ(removed, perUserKeys);
    EXPECT_EQ(tokens->accessToken(), std::nullopt);
    const auto reloaded = makeTokens();
    EXPECT_EQ(reloaded->accessToken(), std::nullopt) << "the keychain lost the session too";
    EXPECT_EQ(reloaded->refreshToken(), std::nullopt);
    EXPECT_EQ(defaults().boolValue(u"didSeeIntro"_s), true) << "onboarding is not per-user";
    EXPECT_EQ(defaults().string(u"pendingHandoffCode"_s), u"ABCD23"_s)
            << "a handed-over code waits for the next user";
    EXPECT_EQ(TaxCountrySelection::shared()->chosen(), std::nullopt)
            << "the next user's tax requests would carry this user's jurisdiction";
}

// Read as a person who gets the computer next could: every byte of every file, the preference
// files' logs and the cache's among them.
TEST_F(SignOutRegistryTest, NoFileKeepsTheSignedOutUsersAddressOrChallenge)
{
    // Kept as bytes because the files are searched raw; both texts are plain ASCII, so UTF-8 text
    // holds the same bytes.
    const QByteArray address = "first.user@example.org";
    const QByteArray challenge = "chal-5V8QX2";
    // Saved and then replaced by the next step, so the challenge is already an overwritten value
    // when the walk starts. It must be gone from the files too, not just from what the store
    // returns.
    PendingAuthStore::save({PendingAuthStep::LoginCode {QString::fromLatin1(challenge),
                                                        QString::fromLatin1(address)}});
    PendingAuthStore::save({PendingAuthStep::VerifyEmail {QString::fromLatin1(address)}});
    defaults().set(u"didSeeIntro"_s, true);

    clearSignOutRegistry();
    QCoreApplication::processEvents();

    const QString root = UserDefaults::storageRoot();
    QStringList files;
    // Hidden files and subdirectories are asked for explicitly, since the search would otherwise
    // pass over them.
    for (QDirIterator entry(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entry.hasNext();) {
        const QString path = entry.next();
        files << QDir(root).relativeFilePath(path);
        QFile file(path);
        // A file that cannot be opened ends the test as a failure; skipping it would leave its
        // contents unchecked.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(address)) << path.toStdString();
        EXPECT_FALSE(bytes.contains(challenge)) << path.toStdString();
    }
    // Proves that the search looked at the preferences: over an empty directory the loop above
    // would pass without checking anything.
    EXPECT_TRUE(files.contains(defaults().domain() + u".sqlite"_s))
            << files.join(u' ').toStdString();
    EXPECT_EQ(defaults().boolValue(u"didSeeIntro"_s), true) << "what others need stays readable";
}

// What the command line of a release build says never signs anyone out.
TEST_F(SignOutRegistryTest, TheInterfaceTestResetActsOnlyOnItsSwitchInADevelopmentBuild)
{
    const QStringList onboardingKeys {u"didSeeIntro"_s, u"didSetupBudgets"_s, u"budgetTiles"_s};
    // Only the first row resets. The second shows that a release build ignores the same switch,
    // the third that a longer argument starting with the switch does not match.
    const struct
    {
        const char *description;
        QStringList arguments;
        bool isReleaseBuild;
        bool resets;
    } cases[] = {
            {"development, the switch", {u"-uiTestResetSession"_s}, false, true},
            {"release, the switch", {u"-uiTestResetSession"_s}, true, false},
            {"development, a longer name", {u"-uiTestResetSessionX"_s}, false, false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.description);
        // Session and onboarding keys are written anew for each row, because a row that resets has
        // removed them.
        tokens->storeSession(u"access-1"_s, u"refresh-1"_s);
        for (const auto &key : onboardingKeys)
            defaults().set(key, true);

        AppRouter::Dependencies dependencies;
        dependencies.tokens = tokens;
        dependencies.defaults = &defaults();
        // The row supplies both the arguments and the kind of build, so release behaviour is
        // tested without a release build.
        dependencies.testSwitches = InterfaceTestSwitches::from(
                ArgumentDomain::forBuild(test.arguments, test.isReleaseBuild));
        // Constructing the router is the whole action: no method is called to reset, and the
        // checks follow once pending events have run.
        const AppRouter router(dependencies);
        QCoreApplication::processEvents();

        EXPECT_EQ(router.isAuthenticated(), !test.resets);
        EXPECT_EQ(makeTokens()->refreshToken().has_value(), !test.resets)
                << "the keychain keeps the session exactly when the router does";
        // Both answers follow the onboarding keys: with the keys set to true neither step is
        // needed, and once they are removed both are.
        EXPECT_EQ(router.needsIntro(), test.resets);
        EXPECT_EQ(router.needsBudgetSetup(), test.resets);
        for (const auto &key : onboardingKeys)
            EXPECT_EQ(defaults().contains(key), !test.resets) << key.toStdString();
    }
}

// A sign-out never stops the program: a store not installed, as those over the client are while
// none is, has nothing to clear. So the walk clears what is installed when no client is, and
// when the client goes, with the stores over it, before the steps the walk leaves to the main
// thread's next turn have run.
TEST(SignOutWithoutAClientTest, ClearsWhatIsInstalledAndStopsNothing)
{
    // Uses no fixture, because SignOutRegistryTest holds an offline client for its whole life and
    // one of these rounds needs none.
    for (const bool clientGoesAfterTheWalk : {false, true}) {
        SCOPED_TRACE(clientGoesAfterTheWalk ? "the client goes after the walk" : "no client");
        const TestSupport::ScopedPreferences preferences;
        std::optional<TestSupport::OfflineClient> client;
        if (clientGoesAfterTheWalk)
            client.emplace();
        const auto tokens
                = TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard());
        TestSupport::runTask(tokens->load());
        TokenStore::setShared(tokens);
        tokens->storeSession(u"access-1"_s, u"refresh-1"_s);

        clearSignOutRegistry();
        if (clientGoesAfterTheWalk) {
            // Placed between the walk and processEvents() on purpose: the deferred steps then run
            // after the client has gone. Composing again once it is null takes the stores over it
            // away as well.
            APIClient::setShared(nullptr);
            TestSupport::composeOverClient();
        }
        QCoreApplication::processEvents();

        EXPECT_FALSE(tokens->hasStoredAccessToken());
        // The token check alone would not show this: TokenStore is second in the registry, so a
        // walk that stopped later would still have cleared it.
        EXPECT_FALSE(SignOutMark::standard().isSet()) << "the walk ended";
    }
}

} // namespace
