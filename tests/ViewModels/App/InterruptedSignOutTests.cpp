// One computer, two accounts. The first signs out and the process dies on the way; the second
// signs in after the application is started again, and must find nothing of the first.

#include "Models/BankAccount.h"
#include "Models/LocalCache.h"
#include "Models/Transaction.h"
#include "Platform/Async.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/TokenStore.h"
#include "Services/TransactionExportFiles.h"
#include "Shared/KeychainWidgetCredentials.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetSnapshotStore.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/ScopedShared.h"
#include "TestSupport/SignOutStores.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/SignOutMark.h"
#include "ViewModels/App/SignOutRegistry.h"
#include "ViewModels/Settings/SignOutFlow.h"

#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// What the first user's data reads as, wherever it is kept.
constexpr auto firstUsersAccount = "Everyday Account"_L1;
constexpr auto firstUsersMerchant = "Harbour Grocer"_L1;
constexpr auto firstUsersWidgetToken = "widget-token-of-the-first-user"_L1;
// One of the first user's notification switches, as the settings remember it.
const QString firstUsersSwitchKey = u"notif.push.weekly_digest"_s;

BankAccount signOutTestAccount(const QString &id, const QString &name)
{
    return {.id = id,
            .institutionName = u"Harbour Bank"_s,
            .accountName = name,
            .maskedNumber = u"••• 4821"_s,
            .accountType = u"transaction"_s,
            .balance = u"7456.42"_s,
            .currency = u"AUD"_s,
            .isActive = true};
}

// Thrown by the member that stands for the process's death: nothing after it runs.
struct SignOutProcessKilled
{
};

// The members a walk killed after `survivors` of them has run.
std::vector<SignOutMember> walkKilledAfter(qsizetype survivors)
{
    const auto registry = signOutRegistry();
    std::vector<SignOutMember> members(registry.begin(), registry.begin() + survivors);
    members.push_back({"killed"_L1, []() -> bool {
                           throw SignOutProcessKilled {};
                       }});
    return members;
}

// The keyring and the files outlive the application; everything in its memory does not.
class InterruptedSignOutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_preferences.isValid());
        ASSERT_TRUE(m_exports.isValid());
        TransactionExportFiles::setFolder(m_exports.filePath(u"TransactionExports"_s));
        // The stores a process opens over its files, the cache among them.
        TestSupport::forgetSignOutStores();
        launch();
    }

    void TearDown() override
    {
        forgetTheProcess();
        TransactionExportFiles::setFolder({});
    }

    // A new process over the same files and keyring: its stores are made anew, its router
    // finishes what the last run left pending, and the stored session is read.
    void launch()
    {
        m_tokens = TokenStore::create(m_keyring, UserDefaults::standard());
        TokenStore::setShared(m_tokens);
        AppRouter::Dependencies dependencies;
        dependencies.tokens = m_tokens;
        dependencies.defaults = UserDefaults::standard();
        dependencies.clearPerUserStores = [this] {
            m_signOutWalk();
        };
        dependencies.finishPendingSignOut = &finishPendingSignOut;
        dependencies.clearUserDataLeftOnDisk = &clearUserDataLeftOnDisk;
        m_router = std::make_shared<AppRouter>(dependencies);
        AppRouter::setShared(m_router);
        runTask(m_router->restoreSession());
    }

    void relaunch()
    {
        forgetTheProcess();
        launch();
    }

    void forgetTheProcess()
    {
        // What the dead process had queued on its main thread dies with it.
        QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
        AppRouter::setShared(nullptr);
        m_router.reset();
        UserDefaults::resetShared();
        TestSupport::forgetSignOutStores();
    }

    // The first user signs in, and what a session keeps on this computer is written.
    void signInTheFirstUser()
    {
        m_router->startSession(u"access-first"_s, u"refresh-first"_s);
        LocalCache::replaceAll({signOutTestAccount(u"acc-1"_s, firstUsersAccount)},
                               {{.id = u"tx-1"_s,
                                 .transactionDate = u"2024-03-05T10:00:00Z"_s,
                                 .amount = u"-22.34"_s,
                                 .transactionType = u"debit"_s,
                                 .description = firstUsersMerchant,
                                 .category = u"Groceries"_s,
                                 .accountId = u"acc-1"_s}});
        // A read sees every write asked for before it.
        ASSERT_EQ(runTask(LocalCache::recentRows()).transactions.size(), 1);
        KeychainWidgetCredentials().save({.token = firstUsersWidgetToken,
                                          .expiresAt = QDateTime::currentDateTimeUtc().addDays(1),
                                          .baseURL = QUrl(u"https://api.example/"_s)});
        ASSERT_TRUE(SharedIdentifiers::sharedDefaults()->set(
                WidgetSnapshotStore::key, QByteArray(firstUsersMerchant.data())));
        TransactionExportFiles::write(QByteArray(firstUsersMerchant.data()) + ",-22.34\n",
                                      QDate(2024, 3, 5));
        UserDefaults &defaults = *UserDefaults::standard();
        ASSERT_TRUE(defaults.set(firstUsersSwitchKey, true));
        for (const QString &key : perUserKeys())
            ASSERT_TRUE(defaults.set(key, u"of the first user"_s));
    }

    void signInTheSecondUser()
    {
        ASSERT_FALSE(m_router->isAuthenticated()) << "the first user is still signed in";
        m_router->startSession(u"access-second"_s, u"refresh-second"_s);
        QCoreApplication::processEvents();
    }

    // What else the sign-out wipes: lists of the service's, the onboarding arm, and what is
    // kept under the user's own id.
    static QStringList perUserKeys()
    {
        return {u"bankRegionList"_s, u"categoryCatalog"_s, u"plannerPeriod.u1"_s,
                u"onboardingArm"_s};
    }

    // Every way the second user's session, or the widget host beside it, could come upon what
    // the first user kept on this computer.
    void expectNoDataOfTheFirstUser()
    {
        EXPECT_EQ(m_tokens->accessToken(), u"access-second"_s);
        const LocalCache::RecentRows cached = runTask(LocalCache::recentRows());
        EXPECT_TRUE(cached.accounts.isEmpty()) << "the home screen shows them at once";
        EXPECT_TRUE(cached.transactions.isEmpty());
        EXPECT_EQ(KeychainWidgetCredentials().load(), std::nullopt);
        EXPECT_FALSE(SharedIdentifiers::sharedDefaults()->contains(WidgetSnapshotStore::key));
        EXPECT_FALSE(QFileInfo::exists(TransactionExportFiles::folder()));
        EXPECT_FALSE(UserDefaults::standard()->contains(firstUsersSwitchKey))
                << "the settings show the first user's notification choices";
    }

    // What the keyring held for the first user: the next launch must not act for them.
    void expectNoTokenOfTheFirstUser()
    {
        EXPECT_EQ(m_tokens->accessToken(), std::nullopt);
        EXPECT_EQ(m_tokens->refreshToken(), std::nullopt);
        EXPECT_EQ(KeychainWidgetCredentials().load(), std::nullopt);
    }

    // And nothing of the sign-out is left to do.
    void expectTheSignOutFinished()
    {
        for (const QString &key : perUserKeys())
            EXPECT_FALSE(UserDefaults::standard()->contains(key)) << key.toStdString();
        EXPECT_FALSE(SignOutMark::standard().isSet());
        EXPECT_EQ(filesHoldingTheFirstUsersData(), QStringList());
    }

    // Read as the next person at this computer could: every byte of every file of the
    // application's, the cache and the preference logs among them.
    static QStringList filesHoldingTheFirstUsersData()
    {
        QStringList holding;
        for (const QString &root :
             {UserDefaults::storageRoot(), TransactionExportFiles::folder()}) {
            for (QDirIterator entry(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                 entry.hasNext();) {
                QFile file(entry.next());
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray bytes = file.readAll();
                for (const auto text :
                     {firstUsersAccount, firstUsersMerchant, firstUsersWidgetToken}) {
                    if (bytes.contains(QByteArray(text.data(), text.size())))
                        holding << file.fileName();
                }
            }
        }
        return holding;
    }

    TestSupport::ScopedPreferences m_preferences;
    TestSupport::OfflineClient m_offlineClient;
    TestSupport::RecordingWidgetCenter m_widgetCenter;
    QTemporaryDir m_exports;
    const std::shared_ptr<MemoryKeychain> m_keyring = std::make_shared<MemoryKeychain>();
    const TestSupport::ScopedShared<Keychain> m_keyringInstalled {m_keyring};
    std::function<void()> m_signOutWalk = &clearSignOutRegistry;
    std::shared_ptr<TokenStore> m_tokens;
    std::shared_ptr<AppRouter> m_router;
};

class SignOutKilledAfterEachStep
    : public InterruptedSignOutTest
    , public ::testing::WithParamInterface<qsizetype>
{
};

TEST_P(SignOutKilledAfterEachStep, LeavesTheNextAccountNothingOfTheFirst)
{
    const qsizetype survivors = GetParam();
    signInTheFirstUser();
    m_signOutWalk = [members = walkKilledAfter(survivors)] {
        SignOutWalk(members, SignOutMark::standard()).run();
    };

    EXPECT_THROW(m_router->signOut(), SignOutProcessKilled);
    EXPECT_TRUE(SignOutMark::standard().isSet()) << "the next launch would not know";
    if (survivors > 0) {
        EXPECT_EQ(KeychainWidgetCredentials().load(), std::nullopt)
                << "the widget host fetches with it until the application runs again";
        EXPECT_FALSE(SharedIdentifiers::sharedDefaults()->contains(WidgetSnapshotStore::key));
    }

    relaunch();
    EXPECT_FALSE(m_router->isAuthenticated()) << "the sign-out is finished at launch";
    expectNoTokenOfTheFirstUser();
    signInTheSecondUser();

    expectNoDataOfTheFirstUser();
    expectTheSignOutFinished();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SignOutKilledAfterEachStep,
                         ::testing::Range(qsizetype(0), qsizetype(signOutRegistry().size()) + 1),
                         [](const ::testing::TestParamInfo<qsizetype> &step) {
                             if (step.param == 0)
                                 return std::string("BeforeTheFirstMember");
                             const QLatin1StringView name
                                     = signOutRegistry()[std::size_t(step.param - 1)].name;
                             return "After" + std::string(name.data(), std::size_t(name.size()));
                         });

// Where the sign-out from the settings, wired as the application wires it, dies while it talks to
// the service: while the service holds the revoke or the logout, or once it has answered both and
// the user is about to be forgotten. The service may have ended the session already; the keyring
// still holds every token of the first user.
enum class KilledAt { revoking, loggingOut, afterBothAnswers };

class SignOutKilledDuringTheRequests
    : public InterruptedSignOutTest
    , public ::testing::WithParamInterface<KilledAt>
{
protected:
    void SetUp() override
    {
        InterruptedSignOutTest::SetUp();
        const KilledAt killedAt = GetParam();
        if (killedAt != KilledAt::afterBothAnswers)
            m_service.script("POST", pathOf(killedAt), Fake::Answer {.held = true});
        m_service.start();
        TestSupport::shareSignedInClient(m_service.baseUrl(), u"access-first"_s);
    }

    void TearDown() override
    {
        // What the dead process left running ends here, touching nothing of the one after it.
        if (m_flow)
            m_flow->finishNow();
        m_flow.reset();
        InterruptedSignOutTest::TearDown();
    }

    // The request out at that step; once both have been answered, the last one.
    static std::string_view pathOf(KilledAt killedAt)
    {
        return killedAt == KilledAt::revoking ? "auth/widget-token/revoke/" : "auth/logout/";
    }

    // The flow as the settings start it, but bound to this process's router: what it leaves
    // running when the process dies must not sign out the process started after it.
    void startTheFlow()
    {
        SignOutFlow::Dependencies dependencies = SignOutFlow::Dependencies::standard();
        dependencies.signOut = [killedAt = GetParam(), router = std::weak_ptr(m_router)] {
            if (killedAt == KilledAt::afterBothAnswers)
                throw SignOutProcessKilled {};
            if (const auto signingOut = router.lock())
                signingOut->signOut();
        };
        m_flow = SignOutFlow::create(std::move(dependencies));
        m_signingOut = m_flow->run();
    }

    FakeService m_service {TestSupport::ordinaryServiceTime()};
    std::shared_ptr<SignOutFlow> m_flow;
    std::optional<QCoro::Task<>> m_signingOut;
};

TEST_P(SignOutKilledDuringTheRequests, LeavesTheNextAccountNothingOfTheFirst)
{
    const KilledAt killedAt = GetParam();
    signInTheFirstUser();

    startTheFlow();
    if (killedAt == KilledAt::afterBothAnswers) {
        EXPECT_THROW(runTask(std::move(*m_signingOut)), SignOutProcessKilled);
        m_signingOut.reset();
        for (const KilledAt answered : {KilledAt::revoking, KilledAt::loggingOut})
            EXPECT_EQ(m_service.requestCount("POST", pathOf(answered)), 1U);
    } else {
        ASSERT_TRUE(TestSupport::runUntil([this, killedAt] {
            return m_service.heldCount() == 1
                    && m_service.requestCount("POST", pathOf(killedAt)) == 1;
        })) << "the request never reached the service";
    }
    EXPECT_TRUE(SignOutMark::standard().isSet()) << "the next launch would not know";

    relaunch();
    EXPECT_FALSE(m_router->isAuthenticated()) << "the cached home would show the first user";
    expectNoTokenOfTheFirstUser();
    signInTheSecondUser();

    expectNoDataOfTheFirstUser();
    expectTheSignOutFinished();
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, SignOutKilledDuringTheRequests,
                         ::testing::Values(KilledAt::revoking, KilledAt::loggingOut,
                                           KilledAt::afterBothAnswers),
                         [](const ::testing::TestParamInfo<KilledAt> &cell) {
                             switch (cell.param) {
                             case KilledAt::revoking:
                                 return std::string("WhileRevoking");
                             case KilledAt::loggingOut:
                                 return std::string("WhileLoggingOut");
                             case KilledAt::afterBothAnswers:
                                 break;
                             }
                             return std::string("AfterTheServiceAnsweredBoth");
                         });

// The service ended the session: its tokens went, and the process died before the walk began, so
// no mark tells the next launch of it.
TEST_F(InterruptedSignOutTest, ASessionWhoseTokensWentWithoutAWalkLeavesTheNextAccountNothing)
{
    signInTheFirstUser();
    {
        const std::scoped_lock lock(m_tokens->lock());
        ASSERT_TRUE(m_tokens->clearTokens(u"access-first"_s));
    }

    relaunch();
    signInTheSecondUser();

    expectNoDataOfTheFirstUser();
}

TEST_F(InterruptedSignOutTest, ALaunchAfterAFinishedSignOutKeepsTheNextSession)
{
    signInTheFirstUser();
    m_router->signOut();
    EXPECT_FALSE(SignOutMark::standard().isSet());
    signInTheSecondUser();
    LocalCache::replaceAll({signOutTestAccount(u"acc-second"_s, u"Second"_s)}, {});
    ASSERT_EQ(runTask(LocalCache::recentRows()).accounts.size(), 1);

    relaunch();

    EXPECT_TRUE(m_router->isAuthenticated());
    EXPECT_EQ(runTask(LocalCache::recentRows()).accounts.size(), 1);
}

// A locked keyring, or a Secret Service that is gone, while the user signs out: the keyring keeps
// what it held of the user, and the mark stays, so that a launch with the keyring back finishes
// the walk before it reads the stored session.
TEST_F(InterruptedSignOutTest, ASignOutTheKeyringCouldNotTakeIsFinishedAtTheNextLaunch)
{
    signInTheFirstUser();
    m_keyring->setFailing(true);

    m_router->signOut();

    EXPECT_FALSE(m_router->isAuthenticated());
    EXPECT_TRUE(SignOutMark::standard().isSet()) << "the sign-out passed for a finished one";
    m_keyring->setFailing(false);
    ASSERT_TRUE(KeychainWidgetCredentials().load()) << "the keyring was to keep it";

    relaunch();
    EXPECT_FALSE(m_router->isAuthenticated()) << "the first user is back";
    expectNoTokenOfTheFirstUser();
    signInTheSecondUser();
    expectNoDataOfTheFirstUser();
    expectTheSignOutFinished();
}

// The next user signs in while the mark of that sign-out still stands: the walk is finished first,
// or the mark would end the new session at the next launch.
TEST_F(InterruptedSignOutTest, ASignInAfterASignOutNotFinishedFinishesItFirst)
{
    signInTheFirstUser();
    m_keyring->setFailing(true);
    m_router->signOut();
    m_keyring->setFailing(false);

    signInTheSecondUser();

    expectNoDataOfTheFirstUser();
    expectTheSignOutFinished();
    relaunch();
    EXPECT_TRUE(m_router->isAuthenticated()) << "the mark ended the new session";
}

// Members whose calls the walk below records; the second one's wipe is done unless a test says
// otherwise.
QStringList membersWalked;
bool secondMemberDone = true;
constexpr std::array recordingMembers {
        SignOutMember {"first"_L1,
                       [] {
                           membersWalked << u"first"_s;
                           return true;
                       }},
        SignOutMember {"second"_L1,
                       [] {
                           membersWalked << u"second"_s;
                           return secondMemberDone;
                       }},
};

TEST(SignOutWalkTest, AMarkThatCannotBeWrittenIsLoggedAndStopsNothing)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A file where the mark's folder should be.
    QFile blocking(root.filePath(u"defaults"_s));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    membersWalked.clear();
    const TestSupport::WarningCapture warnings;

    SignOutWalk(recordingMembers, SignOutMark(root.filePath(u"defaults/pelfin"_s))).run();

    EXPECT_EQ(membersWalked, (QStringList {u"first"_s, u"second"_s}));
    EXPECT_TRUE(warnings.all().find("Could not note on disk that a sign-out has begun")
                != std::string::npos)
            << warnings.all();
}

TEST(SignOutWalkTest, OnlyASetMarkIsFinished)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    SignOutMark mark(root.path());
    membersWalked.clear();

    EXPECT_FALSE(SignOutWalk(recordingMembers, mark).finishPending());
    EXPECT_TRUE(membersWalked.isEmpty());

    ASSERT_TRUE(mark.set());
    EXPECT_TRUE(SignOutMark(root.path()).isSet()) << "another process reads it";
    EXPECT_TRUE(SignOutWalk(recordingMembers, mark).finishPending());
    EXPECT_EQ(membersWalked, (QStringList {u"first"_s, u"second"_s}));
    EXPECT_FALSE(SignOutMark(root.path()).isSet());
}

// A member that could not do its wipe keeps the mark: the walk is made again, whole, until every
// member has.
TEST(SignOutWalkTest, AMemberNotDoneKeepsTheMarkUntilAWalkIsDoneWhole)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    SignOutMark mark(root.path());
    membersWalked.clear();
    secondMemberDone = false;

    EXPECT_FALSE(SignOutWalk(recordingMembers, mark).run());
    EXPECT_TRUE(SignOutMark(root.path()).isSet());
    EXPECT_TRUE(SignOutWalk(recordingMembers, mark).finishPending());
    EXPECT_TRUE(SignOutMark(root.path()).isSet()) << "still not done";

    secondMemberDone = true;
    EXPECT_TRUE(SignOutWalk(recordingMembers, mark).finishPending());
    EXPECT_FALSE(SignOutMark(root.path()).isSet());
    EXPECT_EQ(membersWalked,
              (QStringList {u"first"_s, u"second"_s, u"first"_s, u"second"_s, u"first"_s,
                            u"second"_s}));
}

} // namespace
