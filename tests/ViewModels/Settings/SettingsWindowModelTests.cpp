/*
 * Checks how the settings window turns the session, app lock, onboarding and language into what it
 * shows. Two table tests call the static layout rules alone. The fixture tests build a router, a
 * lock and a settings router over a fake clock and a fake owner check, give them to a model, then
 * mostly act on those parts and read the model right after. Each test makes its own model, since
 * its signals depend on what it has seen since then. Flags have to be stored before the router is
 * made, and a language change needs a stored choice followed by a refresh.
 */
#include "ViewModels/Settings/SettingsWindowModel.h"

#include "Platform/UserDefaults.h"
#include "Services/TokenStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/FakeMonotonicClock.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/SettingsRouter.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Access = SettingsWindowModel::Access;

namespace {

// The idea board adds 32 to the general tab: 440 becomes 472, and at full access 540 becomes 572.
// An account still in onboarding keeps the signed-out height. The last three rows pin one height
// for each of the other tabs.
TEST(SettingsWindowLayout, eachTabHasItsHeightAndTheGeneralTabGrowsWhenFullyIn)
{
    const struct
    {
        SettingsTab::Value tab;
        SettingsAccess::Value access;
        bool ideaBoard;
        double height;
    } cases[] {
            {SettingsTab::general, SettingsAccess::signedOut, false, 440},
            {SettingsTab::general, SettingsAccess::signedOut, true, 472},
            {SettingsTab::general, SettingsAccess::accountOnly, false, 440},
            {SettingsTab::general, SettingsAccess::full, false, 540},
            {SettingsTab::general, SettingsAccess::full, true, 572},
            {SettingsTab::account, SettingsAccess::full, true, 500},
            {SettingsTab::banks, SettingsAccess::full, false, 380},
            {SettingsTab::notifications, SettingsAccess::locked, false, 560},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(testing::Message() << row.tab << " " << row.access << " " << row.ideaBoard);
        EXPECT_EQ(SettingsWindowModel::contentHeight(row.tab, row.access, row.ideaBoard),
                  row.height);
    }
}

// Access is not a plain ladder: a locked window shows no more than a signed-out one, although its
// user has signed in.
TEST(SettingsWindowLayout, tabsShowTheirContentOnlyAsFarAsTheUserHasGot)
{
    // Rows: general, account, banks, notifications.
    const struct
    {
        Access access;
        bool shows[4];
    } cases[] {
            {Access::SignedOut, {true, false, false, false}},
            {Access::Locked, {true, false, false, false}},
            {Access::AccountOnly, {true, true, false, false}},
            {Access::Full, {true, true, true, true}},
    };
    for (const auto &row : cases) {
        // The tab goes in as a plain number, so the columns of the table must keep the order of
        // the tab values 0 to 3.
        for (int tab = 0; tab < 4; ++tab) {
            SCOPED_TRACE(testing::Message() << int(row.access) << " tab " << tab);
            EXPECT_EQ(SettingsWindowModel::showsContent(tab, row.access), row.shows[tab]);
        }
    }
}

// Holds the parts a window model is built from, so a test can change the session, the lock or the
// selection from outside and read the effect on the model.
class SettingsWindowModelTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
        // Has to come before makeRouter; with the flag false a signed-in user would get
        // AccountOnly instead of Full.
        UserDefaults::standard()->set(u"didSeeIntro"_s, true);
        m_tokens = TestSupport::makeTokenStore(false);
        makeRouter();
        m_lock = TestSupport::makeLock(std::make_shared<TestSupport::FakeOwnerAuthentication>(),
                                       m_clock);
    }
    void TearDown() override
    {
        // The translator is shared by the whole process, so the choice goes back to the system's
        // before the next test.
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // A router reads the onboarding flags when it is made.
    void makeRouter() { m_router = TestSupport::makeRouter(m_tokens); }

    // The model shares the fixture's parts, so later calls on them reach it. A router made
    // afterwards would not, so makeRouter has to come first.
    std::unique_ptr<SettingsWindowModel> makeModel()
    {
        return std::make_unique<SettingsWindowModel>(
                SettingsWindowModel::Dependencies {m_router, m_lock, m_settings, nullptr});
    }

    void signIn() { m_router->startSession(u"access-1"_s, u"refresh-1"_s); }

    // The lock engages as it does after a minute away.
    void engageLock()
    {
        // The order counts: the lock is enabled before leaving, and the time passes between
        // leaving and the check. Two minutes on the fake clock exceed the limit without real
        // waiting. A failed ASSERT ends only this helper, and the calling test goes on.
        ASSERT_TRUE(TestSupport::runTask(m_lock->enable()));
        m_lock->noteLeftForeground();
        m_clock->advance(std::chrono::minutes(2));
        m_lock->lockIfAwayTooLong();
        ASSERT_TRUE(m_lock->isLocked());
    }

    std::shared_ptr<TokenStore> m_tokens;
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<TestSupport::FakeMonotonicClock> m_clock
            = std::make_shared<TestSupport::FakeMonotonicClock>();
    std::shared_ptr<AppLock> m_lock;
    std::shared_ptr<SettingsRouter> m_settings = std::make_shared<SettingsRouter>();
};

TEST_F(SettingsWindowModelTest, accessFollowsTheSessionAndTheLockAndASignOutClosesOnce)
{
    const auto model = makeModel();
    EXPECT_EQ(model->access(), Access::SignedOut);
    EXPECT_EQ(model->accessTitle(), u"Not signed in"_s);
    EXPECT_EQ(model->accessSymbol(), u"person.crop.circle.badge.questionmark"_s);
    // Both spies are attached before the first change, so their counts cover the whole walk from
    // signed out through full and locked back to signed out.
    QSignalSpy signedOut(model.get(), &SettingsWindowModel::signedOut);
    QSignalSpy sizes(model.get(), &SettingsWindowModel::contentSizeChanged);

    signIn();
    EXPECT_EQ(model->access(), Access::Full);
    EXPECT_TRUE(model->accessTitle().isEmpty());
    // The sheet limit is the content size less 48 in width and 24 in height: 540 - 48 = 492 and
    // 540 - 24 = 516.
    EXPECT_EQ(model->contentSize(), QSizeF(540, 540));
    EXPECT_EQ(model->sheetLimit(), QSizeF(492, 516));
    EXPECT_GE(sizes.count(), 1);

    engageLock();
    EXPECT_EQ(model->access(), Access::Locked);
    EXPECT_EQ(model->accessTitle(), u"Orvanta is locked"_s);
    EXPECT_EQ(model->accessSymbol(), u"lock"_s);
    EXPECT_TRUE(model->isLockEnabled());

    // Signing out while locked shows that the missing session outranks the lock, which is not
    // released here.
    m_router->signOut();
    EXPECT_EQ(model->access(), Access::SignedOut);
    EXPECT_EQ(signedOut.count(), 1);
    EXPECT_EQ(model->contentSize(), QSizeF(540, 440));
}

TEST_F(SettingsWindowModelTest, aSignedOutWindowIsNotClosedBySigningIn)
{
    signIn();
    m_router->signOut();
    // Made after the sign-out: only a sign-out it sees counts.
    const auto model = makeModel();
    QSignalSpy signedOut(model.get(), &SettingsWindowModel::signedOut);
    signIn();
    m_router->resetOnboardingFlags();
    EXPECT_EQ(signedOut.count(), 0);
}

TEST_F(SettingsWindowModelTest, anUnfinishedOnboardingShowsOnlyTheAccount)
{
    // The router from SetUp has already read the flag as true, so it is made again. Signing in has
    // to follow, or the session would start on the discarded router.
    UserDefaults::standard()->set(u"didSeeIntro"_s, false);
    makeRouter();
    signIn();
    const auto model = makeModel();
    EXPECT_EQ(model->access(), Access::AccountOnly);
    EXPECT_EQ(model->accessTitle(), u"Finish setting up first"_s);
    EXPECT_EQ(model->accessMessage(), u"This shows here once you are into Orvanta."_s);
}

TEST_F(SettingsWindowModelTest, theSelectedTabIsTheRoutersBothWays)
{
    const auto model = makeModel();
    QSignalSpy selected(model.get(), &SettingsWindowModel::selectedTabChanged);
    m_settings->requestOpen(SettingsTab::account);
    EXPECT_EQ(model->selectedTab(), int(SettingsTab::account));
    EXPECT_EQ(model->contentSize(), QSizeF(540, 500));
    EXPECT_EQ(model->sheetLimit(), QSizeF(492, 476));

    model->setSelectedTab(SettingsTab::banks);
    EXPECT_EQ(m_settings->selection(), SettingsTab::banks);
    // Tabs run from 0 to 3, so 7 is out of range and leaves the selection alone. It sends no
    // signal either: the 2 counted below are account and banks.
    model->setSelectedTab(7);
    EXPECT_EQ(m_settings->selection(), SettingsTab::banks);
    EXPECT_EQ(selected.count(), 2);
}

TEST_F(SettingsWindowModelTest, textsFollowTheChosenLanguage)
{
    const auto model = makeModel();
    QAbstractItemModelTester tester(model->tabs(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy texts(model.get(), &SettingsWindowModel::textsChanged);
    // A reset makes attached views drop their selection, so the titles have to change without one.
    QSignalSpy tabsReset(model->tabs(), &QAbstractItemModel::modelReset);
    // Reads the rows afresh at each call, so it serves both before and after the language change.
    const auto tabs = [&] {
        QStringList shown;
        for (const SettingsTabRow &row : model->tabs()->rows())
            shown.append(row.id + u' ' + row.title + u' ' + row.symbol);
        return shown;
    };
    EXPECT_EQ(tabs(),
              QStringList({u"general General gearshape"_s, u"account Account person.crop.circle"_s,
                           u"banks Banks building.columns"_s,
                           u"notifications Notifications bell.badge"_s}));
    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();
    EXPECT_GE(texts.count(), 1);
    EXPECT_EQ(tabs(),
              QStringList({u"general General gearshape"_s, u"account Cuenta person.crop.circle"_s,
                           u"banks Bancos building.columns"_s,
                           u"notifications Notificaciones bell.badge"_s}));
    EXPECT_EQ(tabsReset.count(), 0) << "the tabs keep their place while their titles change";
    EXPECT_EQ(model->accessTitle(), u"No has iniciado sesión"_s);
}

// Profiles whose loads are counted and fail at once, as offline.
class SettingsWindowProfiles
{
public:
    // Gives a new profile without a parent at each call. The co_return after each throw is not
    // reached, but it makes the lambda a coroutine, so the error is kept in the returned task
    // instead of leaving the call itself.
    ProfileViewModel *make()
    {
        return new ProfileViewModel(ProfileViewModel::Dependencies {
                .fetchUserProfile = [this](Async::CancellationToken) -> QCoro::Task<> {
                    // Only this fetch counts, so one load of the profile adds 1 whatever else it
                    // fetches.
                    ++loads;
                    throw std::runtime_error("offline");
                    co_return;
                },
                .listConnections
                = [](Async::CancellationToken) -> QCoro::Task<QList<BankConnection>> {
                    throw std::runtime_error("offline");
                    co_return {};
                },
                .fetchGamification
                = [](Async::CancellationToken) -> QCoro::Task<GamificationProfile> {
                    throw std::runtime_error("offline");
                    co_return {};
                },
                .fetchVersion = [](Async::CancellationToken) -> QCoro::Task<BackendVersionInfo> {
                    throw std::runtime_error("offline");
                    co_return {};
                },
        });
    }

    int loads = 0;
};

TEST_F(SettingsWindowModelTest, theProfileLoadsOnceTheUserIsInAndIsMadeAnewAtSignOut)
{
    // Declared before the model and so destroyed after it: the factory and the profiles' fetches
    // point back to this object.
    SettingsWindowProfiles profiles;
    SettingsWindowModel model({m_router, m_lock, m_settings, nullptr, [&] {
                                   return profiles.make();
                               }});
    // A QPointer turns null when its object is destroyed, so the end of the test can see the
    // deletion without touching freed memory.
    QPointer<ProfileViewModel> first = model.profile();
    ASSERT_TRUE(first);
    EXPECT_EQ(profiles.loads, 0) << "nothing loads while signed out";
    QSignalSpy replaced(&model, &SettingsWindowModel::profileChanged);

    signIn();
    EXPECT_EQ(profiles.loads, 1);
    engageLock();
    EXPECT_EQ(model.profile(), first.data()) << "the lock keeps the profile";

    m_router->signOut();
    EXPECT_EQ(replaced.count(), 1);
    ASSERT_NE(model.profile(), nullptr);
    EXPECT_NE(model.profile(), first.data());
    // Still 1: the replacement belongs to a signed-out window and loads nothing.
    EXPECT_EQ(profiles.loads, 1);
    // No event loop runs here, so deferred deletions are carried out by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the last user's profile goes";
}

} // namespace
