/*
 * Hands links to AppRouter::handleIncomingURL() and checks where each one ends up: as a code
 * waiting on the router, a place in the shared TabRouter, a signal of the consent relay, a stored
 * handoff code or a page in the browser. The fixture installs fresh shared objects for the test,
 * and router() then puts the token store into the wanted session and builds a router over it. That
 * session decides many of the outcomes, so it is chosen before the link is handled. Browser pages
 * and redemptions are only recorded, and the clock that limits pages moves only when a test
 * advances it.
 */
#include "ViewModels/App/AppRouter.h"

#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/BankConsentRelay.h"
#include "Services/HandoffCodeStore.h"
#include "Services/PendingAuthStore.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "TestSupport/FakeMonotonicClock.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/TabRouter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class StartingSession { signedOut, signedIn };

class IncomingLinksTest : public ::testing::Test
{
protected:
    IncomingLinksTest()
    {
        // Read, as the application's store is before its router takes the session.
        TestSupport::runTask(m_tokens->load());
        // The router reaches these through their shared instances and not through its
        // dependencies, so they are installed before it is made. New ones for each test keep a
        // selection or a pending item from carrying over.
        TabRouter::setShared(m_tabs);
        WhatsNewStore::setShared(WhatsNewStore::create({}));
        BankConsentRelay::setShared(m_relay);
    }

    // Each call replaces the router, so a reference from an earlier call is dead after the next
    // one. Tests that need both sessions finish with the first router before asking for the
    // second.
    AppRouter &router(StartingSession session)
    {
        // The tokens are settled before the router is built, because it reads the session at
        // construction.
        if (session == StartingSession::signedIn)
            m_tokens->storeSession(u"access"_s, u"refresh"_s);
        else
            m_tokens->clearForSignOut();
        AppRouter::Dependencies dependencies;
        dependencies.tokens = m_tokens;
        dependencies.defaults = UserDefaults::standard();
        dependencies.openInBrowser = [this](const QUrl &url) {
            opened.append(url);
        };
        // Only counts the start and leaves the stored code alone, so a test can still find the
        // code pending after a redemption has begun.
        dependencies.redeemPendingHandoff = [this] {
            ++redemptionsStarted;
        };
        dependencies.pageClock = m_clock;
        m_router = std::make_unique<AppRouter>(std::move(dependencies));
        return *m_router;
    }

    // Has to stay the first member: the initialiser of the token store below already uses the
    // standard preferences.
    TestSupport::ScopedPreferences m_preferences;
    std::shared_ptr<TokenStore> m_tokens
            = TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard());
    std::shared_ptr<TabRouter> m_tabs = std::make_shared<TabRouter>();
    std::shared_ptr<BankConsentRelay> m_relay = std::make_shared<BankConsentRelay>();
    std::shared_ptr<TestSupport::FakeMonotonicClock> m_clock
            = std::make_shared<TestSupport::FakeMonotonicClock>();
    // Declared after the tokens, tabs, relay and clock, so it is destroyed before them.
    std::unique_ptr<AppRouter> m_router;
    QList<QUrl> opened;
    int redemptionsStarted = 0;
};

TEST_F(IncomingLinksTest, VerifyAndResetCodesReadPlusAsASpaceAndOnlyWhileSignedOut)
{
    auto &signedOut = router(StartingSession::signedOut);
    // A plus sign reads as a space and %2B as a plus, so ab+cd%2B1 becomes "ab cd+1".
    signedOut.handleIncomingURL(QUrl(u"lumbry://verify?code=ab+cd%2B1"_s));
    // Other parameters are passed over and the first of two codes wins, so r+s is taken as "r s"
    // and the second value is ignored.
    signedOut.handleIncomingURL(QUrl(u"lumbry://reset-password?x=1&code=r+s&code=ignored"_s));
    EXPECT_EQ(signedOut.pendingVerificationCode(), u"ab cd+1"_s);
    EXPECT_EQ(signedOut.pendingPasswordResetCode(), u"r s"_s);

    signedOut.handleIncomingURL(QUrl(u"lumbry://verify?token=1"_s));
    EXPECT_EQ(signedOut.pendingVerificationCode(), u"ab cd+1"_s)
            << "a link without a code leaves the waiting one";

    // The signed-out router ends here, and the new one starts with no codes, so an empty result
    // means that the links were refused.
    auto &signedIn = router(StartingSession::signedIn);
    signedIn.handleIncomingURL(QUrl(u"lumbry://verify?code=1"_s));
    signedIn.handleIncomingURL(QUrl(u"lumbry://reset-password?code=1"_s));
    EXPECT_EQ(signedIn.pendingVerificationCode(), std::nullopt);
    EXPECT_EQ(signedIn.pendingPasswordResetCode(), std::nullopt);
}

TEST_F(IncomingLinksTest, ALoginCodeIsTakenOnlyForTheChallengeThisDeviceAwaits)
{
    // The pending step is what the device has stored before the link arrives. A code is accepted
    // only when signed out, with a login step stored for the same challenge and a code that is not
    // empty; each row after the first breaks one of these. Unlike the verify links, a plus is kept
    // as it is: 12+34 stays "12+34".
    const struct
    {
        const char *name;
        StartingSession session;
        std::optional<PendingAuthStep> pending;
        const char *link;
        std::optional<PendingLoginCode> expected;
    } cases[] = {
            {"the awaited challenge, '+' kept", StartingSession::signedOut,
             PendingAuthStep {PendingAuthStep::LoginCode {u"ch-1"_s, u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-1&code=12+34",
             PendingLoginCode {u"ch-1"_s, u"12+34"_s}},
            {"another challenge", StartingSession::signedOut,
             PendingAuthStep {PendingAuthStep::LoginCode {u"ch-1"_s, u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-2&code=1234", std::nullopt},
            {"no sign-in under way", StartingSession::signedOut, std::nullopt,
             "lumbry://login-code?challengeId=ch-1&code=1234", std::nullopt},
            {"a verification under way", StartingSession::signedOut,
             PendingAuthStep {PendingAuthStep::VerifyEmail {u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-1&code=1234", std::nullopt},
            {"an empty code", StartingSession::signedOut,
             PendingAuthStep {PendingAuthStep::LoginCode {u"ch-1"_s, u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-1&code=", std::nullopt},
            {"signed in", StartingSession::signedIn,
             PendingAuthStep {PendingAuthStep::LoginCode {u"ch-1"_s, u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-1&code=1234", std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The stored step outlives a router, so the one from the row before is cleared first.
        UserDefaults::standard()->remove(u"pendingAuthStep"_s);
        if (testCase.pending)
            PendingAuthStore::save(*testCase.pending);
        // Made after the step is saved, so a signed-out router has already restored it into its
        // path. The path is noted before the link so that only a change made by the link would
        // show.
        auto &appRouter = router(testCase.session);
        const auto pathBefore = appRouter.authPath();
        QSignalSpy changes(&appRouter, &AppRouter::pendingLoginCodeChanged);

        appRouter.handleIncomingURL(QUrl(QString::fromLatin1(testCase.link)));
        EXPECT_EQ(appRouter.pendingLoginCode(), testCase.expected);
        // A refused link must stay silent too, not announce a change to the same empty value.
        EXPECT_EQ(changes.size(), testCase.expected ? 1 : 0);
        EXPECT_EQ(appRouter.authPath(), pathBefore) << "a link never starts a sign-in";
        EXPECT_EQ(PendingAuthStore::load(), testCase.pending) << "the stored step is untouched";
    }
}

TEST_F(IncomingLinksTest, SignedInALoginCodeLinkDropsACodeAPreviousSessionLeft)
{
    auto &appRouter = router(StartingSession::signedIn);
    // Set directly, as if left from before the sign-in. The link names another challenge, so the
    // test shows both that the old code goes and that the new one is not taken in its place.
    appRouter.setPendingLoginCode(PendingLoginCode {u"ch-1"_s, u"1111"_s});
    appRouter.handleIncomingURL(QUrl(u"lumbry://login-code?challengeId=ch-9&code=2222"_s));
    EXPECT_EQ(appRouter.pendingLoginCode(), std::nullopt);
}

TEST_F(IncomingLinksTest, OnlyHttpsPagesOpenInTheBrowser)
{
    auto &appRouter = router(StartingSession::signedIn);
    // Plain http is refused along with the schemes for files and mail, so a link cannot make the
    // application open a local file or an unencrypted page.
    for (const char *ignored : {"http://example.com/page", "ftp://example.com/file",
                                "file:///etc/passwd", "mailto:someone@example.com"}) {
        appRouter.handleIncomingURL(QUrl(QString::fromLatin1(ignored)));
    }
    EXPECT_TRUE(opened.isEmpty());

    appRouter.handleIncomingURL(QUrl(u"https://example.com/help?topic=banks"_s));
    EXPECT_EQ(opened, QList<QUrl> {QUrl(u"https://example.com/help?topic=banks"_s)});
}

// Any program of the user can forward links; a flood of them opens one page a second, and the log
// says what was dropped without the path or query, where a link may carry a code.
TEST_F(IncomingLinksTest, LinksOpenAtMostOnePageASecondAndTheDroppedOnesAreLoggedByHost)
{
    using namespace std::chrono_literals;
    auto &appRouter = router(StartingSession::signedIn);
    const auto page = [](int number) {
        return QUrl(u"https://flood.example/p%1?code=SECRET-%1"_s.arg(number));
    };
    const TestSupport::WarningCapture warnings;

    appRouter.handleIncomingURL(page(1));
    for (int number = 2; number <= 50; ++number)
        appRouter.handleIncomingURL(page(number));
    // The clock has stood still since page 1, so this brings the gap to 999 ms, one short of the
    // limit.
    m_clock->advance(999ms);
    appRouter.handleIncomingURL(page(51));
    EXPECT_EQ(opened, QList<QUrl> {page(1)});

    // The gap is now exactly 1000 ms, which is enough: page 52 opens. It also starts a new second,
    // so page 53 is dropped straight after.
    m_clock->advance(1ms);
    appRouter.handleIncomingURL(page(52));
    appRouter.handleIncomingURL(page(53));
    m_clock->advance(5s);
    appRouter.handleIncomingURL(page(54));
    EXPECT_EQ(opened, (QList<QUrl> {page(1), page(52), page(54)}));

    const QStringList logged = warnings.messages();
    // Pages 2 to 50 make 49, and with 51 and 53 that is 51 dropped links, each logged once.
    EXPECT_EQ(logged.size(), 51) << warnings.all();
    for (const QString &line : logged) {
        EXPECT_TRUE(line.contains(u"https://flood.example"_s)) << line.toStdString();
        EXPECT_FALSE(line.contains(u"SECRET"_s)) << line.toStdString();
        // Every path starts with /p, while the scheme and host contain no such pair, so a match
        // could only come from the path.
        EXPECT_FALSE(line.contains(u"/p"_s)) << line.toStdString();
    }
}

TEST_F(IncomingLinksTest, PlacesInTheWindowOpenOnlyWhileSignedIn)
{
    const QString budgetId = u"8F0C2A41-7A7E-4B55-9D6A-0B3E2A1C9F10"_s;
    auto &signedOut = router(StartingSession::signedOut);
    signedOut.handleIncomingURL(QUrl(u"lumbry://budget?id="_s + budgetId));
    signedOut.handleIncomingURL(QUrl(u"lumbry://challenges"_s));
    EXPECT_EQ(m_tabs->budgetToOpen(), std::nullopt);
    EXPECT_FALSE(m_tabs->showChallenges());
    // The two links differ when signed out: the budget is forgotten, while the challenges are
    // remembered on the router.
    EXPECT_TRUE(signedOut.pendingChallenges()) << "kept for the next sign-in";

    auto &signedIn = router(StartingSession::signedIn);
    signedIn.handleIncomingURL(QUrl(u"lumbry://budget?id="_s + budgetId));
    EXPECT_EQ(m_tabs->selection(), int(MainSection::budgets));
    EXPECT_EQ(m_tabs->budgetToOpen(), budgetId);

    signedIn.handleIncomingURL(QUrl(u"lumbry://challenges"_s));
    EXPECT_TRUE(m_tabs->showChallenges());
    EXPECT_EQ(m_tabs->selection(), int(MainSection::home));

    signedIn.handleIncomingURL(QUrl(u"lumbry://whats-new?id=spring"_s));
    EXPECT_TRUE(WhatsNewStore::shared()->deepLinkArrived());
    EXPECT_EQ(WhatsNewStore::shared()->pendingItemID(), u"spring"_s);

    // These are an unknown place, a link without slashes, whose "budgets" is a path and not a
    // host, and a foreign scheme. The selection must stay on home, where the challenges link put
    // it.
    for (const char *ignored : {"lumbry://nowhere", "lumbry:budgets", "other://budgets"})
        signedIn.handleIncomingURL(QUrl(QString::fromLatin1(ignored)));
    EXPECT_EQ(m_tabs->selection(), int(MainSection::home));
}

TEST_F(IncomingLinksTest, ABankConsentLinkHandsItsParametersToTheRelay)
{
    QSignalSpy consents(m_relay.get(), &BankConsentRelay::consentCompleted);
    auto &appRouter = router(StartingSession::signedIn);
    // A parameter without a value is left out and the last of two equal names wins, so the relay
    // gets code 2 and state s. For the reset codes it is the first that wins.
    appRouter.handleIncomingURL(QUrl(u"lumbry://bank-connected?code=1&flag&code=2&state=s"_s));
    // Even a link without parameters is passed on, with an empty map, so whoever waits for the
    // consent hears that it ended.
    appRouter.handleIncomingURL(QUrl(u"lumbry://bank-connected"_s));
    ASSERT_EQ(consents.size(), 2);
    const auto parameters = [&](qsizetype index) {
        return consents.at(index).at(0).value<QMap<QString, QString>>();
    };
    const QMap<QString, QString> expected {{u"code"_s, u"2"_s}, {u"state"_s, u"s"_s}};
    EXPECT_EQ(parameters(0), expected);
    EXPECT_TRUE(parameters(1).isEmpty());
}

TEST_F(IncomingLinksTest, TheServicesCodeLinksLeaveTheirCodeWhereTheSessionCanUseIt)
{
    // The hosts are taken from the store, so the links here follow it if they change.
    const QString linkHost = u"https://"_s + HandoffCodeStore::linkHost();
    const QString webApp = u"https://"_s + HandoffCodeStore::webAppHost();
    // The defaults mean that nothing happened. A row names only the effects it expects, and the
    // checks compare all of them, so an unexpected extra effect fails the row too.
    struct Effects
    {
        std::optional<QString> pendingHandoffCode;
        bool redemptionStarted = false;
        std::optional<QString> joinCode;
        std::optional<QString> sharedBudgetJoinCode;
        std::optional<QString> verificationCode;
        std::optional<QString> resetCode;
        bool openedInBrowser = false;
    };
    // Handoff and join codes are put into capitals, so abcd23 is stored as ABCD23, and a slash at
    // the end is allowed. ABC-23 is no valid code and the link opens as an ordinary page. A
    // verification code may stand in the fragment as well as in the query. The http link has a
    // good code but has no effect at all, not even in the browser.
    const struct
    {
        const char *name;
        StartingSession session;
        QString link;
        Effects effects;
    } cases[] = {
            {"a handoff code waits for the next sign-in",
             StartingSession::signedOut,
             linkHost + u"/h/abcd23"_s,
             {.pendingHandoffCode = u"ABCD23"_s}},
            {"a handoff code is redeemed at once",
             StartingSession::signedIn,
             linkHost + u"/h/ABCD23/"_s,
             {.pendingHandoffCode = u"ABCD23"_s, .redemptionStarted = true}},
            {"a malformed handoff code is just a web page",
             StartingSession::signedIn,
             linkHost + u"/h/ABC-23"_s,
             {.openedInBrowser = true}},
            {"a join code goes to the home screen",
             StartingSession::signedIn,
             linkHost + u"/join/k7q2xp"_s,
             {.joinCode = u"K7Q2XP"_s}},
            {"a join code while signed out",
             StartingSession::signedOut,
             linkHost + u"/join/K7Q2XP"_s,
             {}},
            {"a shared-budget join code goes to the budgets",
             StartingSession::signedIn,
             linkHost + u"/join/budget/ab1"_s,
             {.sharedBudgetJoinCode = u"AB1"_s}},
            {"a verification code while signed out",
             StartingSession::signedOut,
             webApp + u"/verify-email#code=v%2B1"_s,
             {.verificationCode = u"v+1"_s}},
            {"a verification code while signed in",
             StartingSession::signedIn,
             webApp + u"/verify-email?code=v1"_s,
             {}},
            {"a reset code while signed out",
             StartingSession::signedOut,
             webApp + u"/reset-password?code=r+1"_s,
             {.resetCode = u"r 1"_s}},
            {"a sign-in page without its code is dropped",
             StartingSession::signedOut,
             webApp + u"/reset-password?code="_s,
             {}},
            {"an unencrypted code link is ignored",
             StartingSession::signedIn,
             u"http://"_s + HandoffCodeStore::linkHost() + u"/h/ABCD23"_s,
             {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The handoff code is kept in the preferences, so it would otherwise be found by the next
        // row.
        UserDefaults::standard()->remove(u"pendingHandoffCode"_s);
        // A new TabRouter drops the join codes and the selection of the row before. It is
        // installed before the router handles a link.
        m_tabs = std::make_shared<TabRouter>();
        TabRouter::setShared(m_tabs);
        opened.clear();
        redemptionsStarted = 0;
        auto &appRouter = router(testCase.session);

        appRouter.handleIncomingURL(QUrl(testCase.link));

        const Effects &expected = testCase.effects;
        // A second store over the same preferences reads the code, so this checks that it was
        // saved and not just held in memory. Since the fake redemption takes nothing, the code is
        // expected here whether or not the user is signed in.
        EXPECT_EQ(HandoffCodeStore(UserDefaults::standard()).pendingCode(),
                  expected.pendingHandoffCode);
        EXPECT_EQ(redemptionsStarted, expected.redemptionStarted ? 1 : 0);
        EXPECT_EQ(m_tabs->joinCodeToOpen(), expected.joinCode);
        // The selection is checked only where a code should have moved it; the other rows say
        // nothing about the section shown.
        if (expected.joinCode) {
            EXPECT_EQ(m_tabs->selection(), int(MainSection::home));
        }
        EXPECT_EQ(m_tabs->sharedBudgetJoinCode(), expected.sharedBudgetJoinCode);
        if (expected.sharedBudgetJoinCode) {
            EXPECT_EQ(m_tabs->selection(), int(MainSection::budgets));
            EXPECT_EQ(m_tabs->budgetsSegment(), TabRouter::BudgetsSegment::shared);
        }
        EXPECT_EQ(appRouter.pendingVerificationCode(), expected.verificationCode);
        EXPECT_EQ(appRouter.pendingPasswordResetCode(), expected.resetCode);
        EXPECT_EQ(opened.size(), expected.openedInBrowser ? 1 : 0);
    }
}

} // namespace
