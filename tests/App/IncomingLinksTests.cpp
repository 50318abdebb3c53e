/*
 * Feeds links to AppRouter::handleIncomingURL and checks where they end up: a pending code on the
 * router, a section in the TabRouter, an item in the WhatsNewStore, a signal of the
 * BankConsentRelay or a page for the browser. The fixture installs those shared objects and builds
 * a router over an in-memory keychain, signed in or out. The tabs, relay and tokens outlive a
 * router within a test, so the signed-out checks come before a session is stored.
 */
#include "App/AppRouter.h"

#include "App/BankConsentRelay.h"
#include "App/MainSection.h"
#include "App/PendingAuthStore.h"
#include "App/TabRouter.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedPreferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Session { signedOut, signedIn };

class IncomingLinksTest : public ::testing::Test
{
protected:
    IncomingLinksTest()
    {
        TabRouter::setShared(m_tabs);
        WhatsNewStore::setShared(WhatsNewStore::create({}));
        BankConsentRelay::setShared(m_relay);
    }

    // Runs before the members are destroyed, and empties the shared slots so that a later test
    // does not inherit this one's objects.
    ~IncomingLinksTest() override
    {
        BankConsentRelay::setShared({});
        WhatsNewStore::setShared({});
        TabRouter::setShared({});
    }

    // Nothing clears the tokens again, so asking for signedOut after signedIn in one test would
    // still find the stored session. Each call also destroys the router made before it, so a
    // reference from an earlier call must not be used any more.
    AppRouter &router(Session session)
    {
        if (session == Session::signedIn)
            m_tokens->storeSession(u"access"_s, u"refresh"_s);
        AppRouter::Dependencies dependencies;
        dependencies.tokens = m_tokens;
        dependencies.defaults = UserDefaults::standard();
        dependencies.openInBrowser = [this](const QUrl &url) {
            opened.append(url);
        };
        m_router = std::make_unique<AppRouter>(std::move(dependencies));
        return *m_router;
    }

    // Declared first, so that the token store below is made over the test's preferences and is
    // gone before they are.
    TestSupport::ScopedPreferences m_preferences;
    std::shared_ptr<TokenStore> m_tokens
            = TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard());
    std::shared_ptr<TabRouter> m_tabs = std::make_shared<TabRouter>();
    std::shared_ptr<BankConsentRelay> m_relay = std::make_shared<BankConsentRelay>();
    std::unique_ptr<AppRouter> m_router;
    QList<QUrl> opened;
};

TEST_F(IncomingLinksTest, VerifyAndResetCodesReadPlusAsASpaceAndOnlyWhileSignedOut)
{
    auto &signedOut = router(Session::signedOut);
    // A bare plus is a space and %2B a literal plus, so ab+cd%2B1 gives "ab cd+1". In the reset
    // link, the first of its two codes wins.
    signedOut.handleIncomingURL(QUrl(u"lumbry://verify?code=ab+cd%2B1"_s));
    signedOut.handleIncomingURL(QUrl(u"lumbry://reset-password?x=1&code=r+s&code=ignored"_s));
    EXPECT_EQ(signedOut.pendingVerificationCode(), u"ab cd+1"_s);
    EXPECT_EQ(signedOut.pendingPasswordResetCode(), u"r s"_s);

    signedOut.handleIncomingURL(QUrl(u"lumbry://verify?token=1"_s));
    EXPECT_EQ(signedOut.pendingVerificationCode(), u"ab cd+1"_s)
            << "a link without a code leaves the waiting one";

    // The new router starts with no codes, so finding none shows that the signed-in links were
    // ignored and the earlier codes were not carried over.
    auto &signedIn = router(Session::signedIn);
    signedIn.handleIncomingURL(QUrl(u"lumbry://verify?code=1"_s));
    signedIn.handleIncomingURL(QUrl(u"lumbry://reset-password?code=1"_s));
    EXPECT_EQ(signedIn.pendingVerificationCode(), std::nullopt);
    EXPECT_EQ(signedIn.pendingPasswordResetCode(), std::nullopt);
}

TEST_F(IncomingLinksTest, ALoginCodeIsTakenOnlyForTheChallengeThisDeviceAwaits)
{
    const struct
    {
        const char *name;
        // The signed-in row must stay last, since its tokens remain for any row after it.
        Session session;
        std::optional<PendingAuthStep> pending;
        const char *link;
        // Here a plus stays a plus, unlike in the verify link: 12+34 is expected unchanged.
        std::optional<PendingLoginCode> expected;
    } cases[] = {
            {"the awaited challenge, '+' kept", Session::signedOut,
             PendingAuthStep {PendingAuthStep::LoginCode {u"ch-1"_s, u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-1&code=12+34",
             PendingLoginCode {u"ch-1"_s, u"12+34"_s}},
            {"another challenge", Session::signedOut,
             PendingAuthStep {PendingAuthStep::LoginCode {u"ch-1"_s, u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-2&code=1234", std::nullopt},
            {"no sign-in under way", Session::signedOut, std::nullopt,
             "lumbry://login-code?challengeId=ch-1&code=1234", std::nullopt},
            {"a verification under way", Session::signedOut,
             PendingAuthStep {PendingAuthStep::VerifyEmail {u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-1&code=1234", std::nullopt},
            {"an empty code", Session::signedOut,
             PendingAuthStep {PendingAuthStep::LoginCode {u"ch-1"_s, u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-1&code=", std::nullopt},
            {"signed in", Session::signedIn,
             PendingAuthStep {PendingAuthStep::LoginCode {u"ch-1"_s, u"a@b.c"_s}},
             "lumbry://login-code?challengeId=ch-1&code=1234", std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A saved step stays in the preferences for the whole test; without this removal the row
        // with no sign-in under way would find the step of the row before it.
        UserDefaults::standard()->remove(u"pendingAuthStep"_s);
        if (testCase.pending)
            PendingAuthStore::save(*testCase.pending);
        auto &appRouter = router(testCase.session);
        // Read after the router is built, so that only the link can account for a difference.
        const auto pathBefore = appRouter.authPath();
        QSignalSpy changes(&appRouter, &AppRouter::pendingLoginCodeChanged);

        appRouter.handleIncomingURL(QUrl(QString::fromLatin1(testCase.link)));
        EXPECT_EQ(appRouter.pendingLoginCode(), testCase.expected);
        EXPECT_EQ(changes.size(), testCase.expected ? 1 : 0);
        EXPECT_EQ(appRouter.authPath(), pathBefore) << "a link never starts a sign-in";
        EXPECT_EQ(PendingAuthStore::load(), testCase.pending) << "the stored step is untouched";
    }
}

TEST_F(IncomingLinksTest, OnlyHttpsPagesOpenInTheBrowser)
{
    auto &appRouter = router(Session::signedIn);
    for (const char *ignored : {"http://example.com/page", "ftp://example.com/file",
                                "file:///etc/passwd", "mailto:someone@example.com"}) {
        appRouter.handleIncomingURL(QUrl(QString::fromLatin1(ignored)));
    }
    EXPECT_TRUE(opened.isEmpty());

    appRouter.handleIncomingURL(QUrl(u"https://example.com/help?topic=banks"_s));
    EXPECT_EQ(opened, QList<QUrl> {QUrl(u"https://example.com/help?topic=banks"_s)});
}

TEST_F(IncomingLinksTest, PlacesInTheWindowOpenOnlyWhileSignedIn)
{
    const QString budgetId = u"8F0C2A41-7A7E-4B55-9D6A-0B3E2A1C9F10"_s;
    auto &signedOut = router(Session::signedOut);
    signedOut.handleIncomingURL(QUrl(u"lumbry://budget?id="_s + budgetId));
    signedOut.handleIncomingURL(QUrl(u"lumbry://challenges"_s));
    // Neither link touches the tabs here; the challenges wait on the router instead.
    EXPECT_EQ(m_tabs->budgetToOpen(), std::nullopt);
    EXPECT_FALSE(m_tabs->showChallenges());
    EXPECT_TRUE(signedOut.pendingChallenges()) << "kept for the next sign-in";

    auto &signedIn = router(Session::signedIn);
    signedIn.handleIncomingURL(QUrl(u"lumbry://budget?id="_s + budgetId));
    EXPECT_EQ(m_tabs->selection(), int(MainSection::budgets));
    EXPECT_EQ(m_tabs->budgetToOpen(), budgetId);

    signedIn.handleIncomingURL(QUrl(u"lumbry://challenges"_s));
    EXPECT_TRUE(m_tabs->showChallenges());
    EXPECT_EQ(m_tabs->selection(), int(MainSection::home));

    signedIn.handleIncomingURL(QUrl(u"lumbry://whats-new?id=spring"_s));
    EXPECT_TRUE(WhatsNewStore::shared()->deepLinkArrived());
    EXPECT_EQ(WhatsNewStore::shared()->pendingItemID(), u"spring"_s);

    // An unknown place, a link without the two slashes, where budgets is a path and not a host,
    // and a foreign scheme. The last two name budgets while home is selected, so obeying either
    // would show in the selection.
    for (const char *ignored : {"lumbry://nowhere", "lumbry:budgets", "other://budgets"})
        signedIn.handleIncomingURL(QUrl(QString::fromLatin1(ignored)));
    EXPECT_EQ(m_tabs->selection(), int(MainSection::home));
}

TEST_F(IncomingLinksTest, ABankConsentLinkHandsItsParametersToTheRelay)
{
    QSignalSpy consents(m_relay.get(), &BankConsentRelay::consentCompleted);
    auto &appRouter = router(Session::signedIn);
    // The last of two values wins here, unlike for the reset code, and flag, having no equals
    // sign, is left out: the map holds code 2 and state s.
    appRouter.handleIncomingURL(QUrl(u"lumbry://bank-connected?code=1&flag&code=2&state=s"_s));
    // A link with no parameters still signals, with an empty map.
    appRouter.handleIncomingURL(QUrl(u"lumbry://bank-connected"_s));
    // Asserted, since the lambda below indexes into the signals and would run past the end if one
    // were missing.
    ASSERT_EQ(consents.size(), 2);
    const auto parameters = [&](qsizetype index) {
        return consents.at(index).at(0).value<QMap<QString, QString>>();
    };
    const QMap<QString, QString> expected {{u"code"_s, u"2"_s}, {u"state"_s, u"s"_s}};
    EXPECT_EQ(parameters(0), expected);
    EXPECT_TRUE(parameters(1).isEmpty());
}

} // namespace
