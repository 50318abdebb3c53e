/*
 * Drives the sign-in screen against a fake service, first loaded alone and then inside the stacked
 * sign-up and sign-in flow. Input goes in through the view or straight into the shared view model,
 * and the outcome is read from the model, the router's path and sessions, and the requests the
 * fake has counted. Answers arrive later than the click that asks for them, so a test waits for a
 * visible result before it reads counts or takes screenshots. The flow tests set the router's path
 * and wait until the matching screen is on top before they touch it.
 */
#include "SignInViewTest.h"

#include "Platform/UserDefaults.h"
#include "Services/PendingAuthStore.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/AppRouter.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr auto loginPath = "auth/login/";

class LoginViewTest : public SignInViewTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because loadScreen works on what it sets up. A failed
        // assertion in SetUp makes GoogleTest skip the test body, so no test runs against a screen
        // that did not load.
        SignInViewTest::SetUp();
        ASSERT_TRUE(loadScreen(u"LoginView"_s, {520, 860}));
    }

    // Counts the POSTs the fake has received so far in this test, whatever their answers were, so
    // an unexpected second attempt shows up as 2.
    std::size_t signInsSent() const { return m_over->fake.requestCount("POST", loginPath); }
    // Waits until the banner `name` has finished coming or going.
    void waitUntilStill(const QString &name)
    {
        // A banner that cannot be found counts as still moving, so the wait goes on until it
        // exists. The assertion returns from this helper alone: the calling test carries on after
        // a timeout, though it is marked as failed.
        ASSERT_TRUE(TestSupport::runUntil([&] {
            const QQuickItem *banner = m_view.find(name);
            return banner && !banner->property("isMoving").toBool();
        }));
    }
};

TEST_F(LoginViewTest, TheAddressHasTheFocusAndTheScreenReadsInTheChosenLanguage)
{
    EXPECT_TRUE(m_view.find(u"login-email"_s)->hasActiveFocus());
    EXPECT_EQ(m_view.text(u"sign-in-title"_s), u"Welcome back."_s);
    EXPECT_FALSE(m_view.isShown(u"login-error"_s));
    EXPECT_FALSE(m_view.isShown(u"login-notice"_s));
    screenshotAll(u"LoginView"_s);
}

TEST_F(LoginViewTest, ASignInWithTheTypedValuesStartsTheSession)
{
    m_view.type(u"login-email"_s, QString::fromLatin1(SignInOverFake::quickAccount));
    m_view.type(u"login-password"_s, QString::fromLatin1(SignInOverFake::accountPassword));
    m_view.expectNoneReadable(u"login-password"_s,
                              QString::fromLatin1(SignInOverFake::accountPassword));
    // The text typed in the field has to arrive in the model, because the request is built from
    // there.
    EXPECT_EQ(m_model->email(), QString::fromLatin1(SignInOverFake::quickAccount));

    m_view.click(u"login-sign-in"_s);
    // The session is the last step of a successful sign-in, so the request count and the loading
    // flag are read only after it has appeared.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_router.sessions.isEmpty(); }));
    EXPECT_EQ(signInsSent(), 1u);
    EXPECT_FALSE(m_model->isLoading());
}

TEST_F(LoginViewTest, AnAccountThatNeedsTheEmailedCodeOpensTheCodeScreen)
{
    m_model->setEmail(QString::fromLatin1(SignInOverFake::codeAccount));
    m_model->setPassword(QString::fromLatin1(SignInOverFake::accountPassword));
    // Both values are already in the model, so this call adds no text. It makes the password field
    // the last one used before Return, where the table test further down presses Return from the
    // address field.
    m_view.type(u"login-password"_s, QString());
    m_view.pressReturn();

    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_router.path.isEmpty(); }));
    // Fatal on purpose: the next lines read entry 0, which must exist.
    ASSERT_EQ(m_router.path.size(), 1);
    EXPECT_EQ(m_router.path[0].kind(), AuthRoute::loginCode);
    EXPECT_EQ(m_router.path[0].challengeId(), QString::fromLatin1(SignInOverFake::challengeId));
    // The password alone is not enough for this account, so no session may start before the code
    // has been entered.
    EXPECT_TRUE(m_router.sessions.isEmpty());
}

// Return signs in from the address field only once both fields hold something; a blank that
// gets through is stopped by the emptiness check, which sends nothing.
TEST_F(LoginViewTest, ReturnSignsInOnlyWithBothFieldsFilledAndBlanksSendNothing)
{
    const struct
    {
        const char *name;
        QString email;
        QString password;
        QString error;
    } cases[] = {
            {"both empty", {}, {}, {}},
            {"no password", u"maya@orvanta.example"_s, {}, {}},
            {"a password of spaces", u"maya@orvanta.example"_s, u"   "_s,
             u"Please fill in all fields."_s},
    };
    // The rows run in this order for a reason: errorText is not cleared between them. The first
    // two expect no message and the last one leaves one behind, so a row expecting an empty text
    // has to come before it.
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        m_model->setEmail(row.email);
        m_model->setPassword(row.password);
        m_view.find(u"login-email"_s)->forceActiveFocus();
        // With an empty password Return does nothing and leaves no message. Three spaces count as
        // something typed, so Return goes through and the emptiness check answers with its
        // sentence.
        m_view.pressReturn();
        EXPECT_EQ(m_model->errorText(), row.error);
        // The check must not trim or clear the field: three spaces are still three spaces
        // afterwards.
        EXPECT_EQ(m_model->password(), row.password);
    }
    // Read once after the loop, so the zero covers the three rows together.
    EXPECT_EQ(signInsSent(), 0u);

    // The button itself always runs the check.
    m_model->setPassword({});
    // The same state as the "no password" row, an address without a password, but the click shows
    // the error where Return stayed silent.
    m_view.click(u"login-sign-in"_s);
    EXPECT_TRUE(m_view.isShown(u"login-error"_s));
    EXPECT_EQ(m_model->errorText(), u"Please fill in all fields."_s);
    EXPECT_EQ(signInsSent(), 0u);
}

TEST_F(LoginViewTest, ARefusalShowsTheServicesSentenceAsPlainTextAndKeepsTheFields)
{
    // The scripted 401 carries markup in its sentence, to show that the text reaches the model
    // unchanged with its tags as ordinary characters.
    m_over->fake.script(
            "POST", loginPath,
            Fake::Answer::json({{"detail", "<b>Incorrect</b> e-mail or password."}}, 401));
    m_model->setEmail(u" maya@orvanta.example "_s);
    m_model->setPassword(u"wrong password "_s);
    m_view.click(u"login-sign-in"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_model->errorText().isEmpty(); }));
    m_view.settle();

    EXPECT_TRUE(m_view.isShown(u"login-error"_s));
    EXPECT_EQ(m_model->errorText(), u"<b>Incorrect</b> e-mail or password."_s);
    // Sent exactly as typed.
    const auto sent = m_over->lastRequest(loginPath).jsonBody();
    // The spaces around the address and after the password must survive into the JSON body;
    // trimming on the way would break these two comparisons.
    EXPECT_EQ(sent["email"], " maya@orvanta.example ");
    EXPECT_EQ(sent["password"], "wrong password ");
    EXPECT_EQ(m_model->password(), u"wrong password "_s);
    waitUntilStill(u"login-error"_s);
    screenshotAll(u"LoginView-refused"_s);
}

TEST_F(LoginViewTest, ANoticeStaysThroughABlankAttemptAndGoesWithOneThatIsSent)
{
    // A confirmed address returns here with its notice.
    m_model->setVerificationCode(u"246810"_s);
    // Runs the verification to its end before going on, so the notice is already set when the view
    // settles.
    TestSupport::runTask(m_model->verifyEmail());
    m_view.settle();
    ASSERT_TRUE(m_view.isShown(u"login-notice"_s));
    const QString notice = m_model->noticeText();
    EXPECT_EQ(notice, u"Email verified. Sign in to finish setting up."_s);
    waitUntilStill(u"login-notice"_s);
    screenshotAll(u"LoginView-notice"_s);

    // Both fields are still empty, so this attempt is refused before anything is sent. The notice
    // stays and the error appears beside it.
    m_view.click(u"login-sign-in"_s);
    EXPECT_TRUE(m_view.isShown(u"login-notice"_s));
    EXPECT_TRUE(m_view.isShown(u"login-error"_s));

    // The service refuses this account as well, so the attempt again ends with an error. The
    // difference is that it was sent, and that is what takes the notice away.
    m_model->setEmail(QString::fromLatin1(SignInOverFake::lockedAccount));
    m_model->setPassword(QString::fromLatin1(SignInOverFake::accountPassword));
    m_view.click(u"login-sign-in"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_model->isLoading(); }));
    // The helper needs to find the banner, so the notice item has to stay in the scene while
    // hidden. Checking before its exit has finished could still see it shown.
    waitUntilStill(u"login-notice"_s);
    EXPECT_FALSE(m_view.isShown(u"login-notice"_s));
    EXPECT_TRUE(m_view.isShown(u"login-error"_s));
}

TEST_F(LoginViewTest, TheLinksOpenTheirScreensAndBackKeepsWhatWasTyped)
{
    m_router.path = {AuthRoute::of(AuthRoute::login)};
    m_view.click(u"login-forgot-password"_s);
    EXPECT_EQ(m_router.path.last(), AuthRoute::of(AuthRoute::passwordReset));
    // Back to a single entry, so that the size of 2 checked below means exactly one screen was
    // pushed on top of sign-in.
    m_router.path = {AuthRoute::of(AuthRoute::login)};
    m_view.click(u"login-sign-up"_s);
    EXPECT_EQ(m_router.path.last(), AuthRoute::of(AuthRoute::signup));
    EXPECT_EQ(m_router.path.size(), 2);

    m_router.path = {AuthRoute::of(AuthRoute::login)};
    m_model->setPassword(u"s3cret"_s);
    // Going back pops the only entry and leaves the path empty. The password outlives that because
    // it is kept in the model and not in the screen.
    m_view.click(u"back-button"_s);
    EXPECT_TRUE(m_router.path.isEmpty());
    EXPECT_EQ(m_model->password(), u"s3cret"_s);
}

// The sign-up and sign-in screens as the flow stacks them over one view model: what is typed on
// one is in the fields of the other, going back loses none of it, and only the screen on top
// answers Return.
class SignInFlowTest : public SignInFlowViewTest
{
protected:
    void SetUp() override
    {
        SignInFlowViewTest::SetUp();
        ASSERT_TRUE(loadFlow({520, 860}));
    }

    // The landing's "I already have an account", reached with Tab as a keyboard user does; null
    // when Tab never reaches it.
    QQuickItem *tabToTheLandingsSignIn()
    {
        if (!showsOnTop(u"landing-view"_s))
            return nullptr;
        m_view.activate();
        const QQuickWindow &window = m_view.window();
        QQuickItem *signIn = m_view.find(u"landing-sign-in"_s);
        // The focus is tested before each press, so a button that already has it costs no Tab. The
        // limit of 12 ends the loop when the focus goes round without reaching it, and a missing
        // button ends it at once.
        for (int presses = 0; signIn && window.activeFocusItem() != signIn && presses < 12;
             ++presses)
            m_view.press(Qt::Key_Tab);
        // The loop can end in three ways, so the focus is tested again here: only a button that
        // really has it is returned.
        return signIn && window.activeFocusItem() == signIn ? signIn : nullptr;
    }

    // Several screens can be in the scene at once, so the search for the name begins at the given
    // screen and cannot return the button of a covered one. Null when the screen or its button is
    // missing.
    QQuickItem *backButtonOf(const QString &screen) const
    {
        const QQuickItem *view = m_view.find(screen);
        return view ? view->findChild<QQuickItem *>(u"back-button"_s) : nullptr;
    }
};

TEST_F(SignInFlowTest, TheBackKeysGoBackOneScreenAtATime)
{
    // Two entries above the landing screen: Escape takes the path from 2 to 1, Alt+Left from 1 to
    // 0, and a further Escape has to leave it at 0.
    m_appRouter->setAuthPath({AuthRoute::of(AuthRoute::signup), AuthRoute::of(AuthRoute::login)});
    ASSERT_TRUE(showsOnTop(u"login-view"_s));
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(showsOnTop(u"sign-up-view"_s));
    EXPECT_EQ(m_appRouter->authPath().size(), 1);
    m_view.press(Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_appRouter->authPath().isEmpty(); }));
    // On the landing screen there is nowhere further back.
    m_view.press(Qt::Key_Escape);
    EXPECT_TRUE(m_appRouter->authPath().isEmpty());
}

// Going back gives the keyboard, with its ring, to the control that opened the screen, and a
// screen reader hears it there: the focus is not left on the unnamed stack.
TEST_F(SignInFlowTest, GoingBackGivesTheKeyboardToTheControlThatOpenedTheScreen)
{
    QQuickItem *signIn = tabToTheLandingsSignIn();
    ASSERT_TRUE(signIn);
    const QQuickWindow &window = m_view.window();
    m_view.press(Qt::Key_Space);
    ASSERT_TRUE(showsOnTop(u"login-view"_s));

    // Drops what was said while tabbing to the button. Without this, the announcement from the way
    // in could pass for the one expected on return.
    m_view.screenReader().forget();
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(showsOnTop(u"landing-view"_s));
    // Compares with the pointer taken before the screen opened, so the landing screen has to stay
    // alive underneath and not be built anew.
    EXPECT_EQ(window.activeFocusItem(), signIn);
    // Qt Quick Controls set visualFocus only when the focus came by a key-related reason, so a
    // plain focus change would pass the line above and fail here.
    EXPECT_TRUE(signIn->property("visualFocus").toBool()) << "with its ring";
    const QStringList heard = m_view.screenReader().said().filter(QRegularExpression(u"^focus "_s));
    ASSERT_FALSE(heard.isEmpty());
    // Only the last announcement counts here; the next test is stricter and compares the whole
    // list.
    EXPECT_EQ(heard.last(), u"focus Button: I already have an account"_s);
}

// Opening the sign-in screen gives the keyboard to its e-mail field, and a screen reader hears it
// there and nothing on the way: not the stack that brings the screen.
TEST_F(SignInFlowTest, OpeningTheSignInScreenIsHeardAtItsEmailFieldAlone)
{
    QQuickItem *signIn = tabToTheLandingsSignIn();
    ASSERT_TRUE(signIn);
    const QQuickWindow &window = m_view.window();

    m_view.screenReader().forget();
    m_view.press(Qt::Key_Space);
    ASSERT_TRUE(showsOnTop(u"login-view"_s));
    // The focus lands on an item inside the field, and isAncestorOf is false for the field itself,
    // so the wait ends only when the inner input has it.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        const QQuickItem *focused = window.activeFocusItem();
        return focused && m_view.find(u"login-email"_s)->isAncestorOf(focused);
    }));
    EXPECT_EQ(m_view.screenReader().said().filter(QRegularExpression(u"^focus "_s)),
              QStringList {u"focus EditableText: Email"_s});
}

// A screen reader walks the screen on top alone: those under it leave the tree while covered and
// come back as they show again.
TEST_F(SignInFlowTest, OnlyTheScreenOnTopIsInTheAccessibilityTree)
{
    ASSERT_TRUE(showsOnTop(u"landing-view"_s));
    // The view is polled until the second link exists, so the names are not read while the consent
    // line is still being filled.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.find(u"landing-consent-link-1"_s); }));
    EXPECT_EQ(m_view.heardName(u"landing-consent-link-0"_s), u"Terms of Use"_s);
    for (const AuthRoute::Kind screen : {AuthRoute::login, AuthRoute::signup}) {
        SCOPED_TRACE(int(screen));
        m_appRouter->setAuthPath({AuthRoute::of(screen)});
        ASSERT_TRUE(showsOnTop(screen == AuthRoute::login ? u"login-view"_s : u"sign-up-view"_s));
        // A nullopt means the item is not in the tree at all, which is different from being there
        // with an empty name.
        for (const QString &covered :
             {u"landing-consent-link-0"_s, u"landing-consent-link-1"_s, u"landing-get-started"_s})
            EXPECT_EQ(m_view.heardName(covered), std::nullopt) << covered.toStdString();
        EXPECT_EQ(m_view.heardTwice(), QStringList());
        EXPECT_EQ(m_view.unnamedControls(), QStringList());

        // Each round returns to the landing screen, both to see its link come back and to let the
        // next round cover it afresh.
        m_appRouter->setAuthPath({});
        ASSERT_TRUE(showsOnTop(u"landing-view"_s));
        EXPECT_EQ(m_view.heardName(u"landing-consent-link-0"_s), u"Terms of Use"_s);
    }
}

TEST_F(SignInFlowTest, OnlyTheScreenOnTopAnswersReturnAndGoingBackKeepsWhatWasTyped)
{
    // An account the service refuses, so the final Return ends in a visible error on the sign-in
    // screen and not in a session that would leave the flow.
    const QString email = QString::fromLatin1(SignInOverFake::lockedAccount);
    const QString password = QString::fromLatin1(SignInOverFake::accountPassword);
    m_appRouter->setAuthPath({AuthRoute::of(AuthRoute::signup)});
    ASSERT_TRUE(showsOnTop(u"sign-up-view"_s));
    m_view.type(u"sign-up-first-name"_s, u"Maya"_s);
    m_view.type(u"sign-up-last-name"_s, u"Lindqvist"_s);
    m_view.type(u"sign-up-email"_s, email);
    m_view.type(u"sign-up-password"_s, password);

    m_view.click(u"sign-up-sign-in"_s);
    ASSERT_TRUE(showsOnTop(u"login-view"_s));
    EXPECT_EQ(m_view.text(u"login-email"_s), email);
    EXPECT_EQ(m_view.text(u"login-password"_s), password);
    m_view.click(backButtonOf(u"login-view"_s));
    ASSERT_TRUE(showsOnTop(u"sign-up-view"_s));
    EXPECT_EQ(m_view.text(u"sign-up-email"_s), email);
    EXPECT_EQ(m_view.text(u"sign-up-password"_s), password);

    // Every field of the sign-up screen below is filled, yet Return is the sign-in's.
    m_view.click(u"sign-up-sign-in"_s);
    ASSERT_TRUE(showsOnTop(u"login-view"_s));
    m_view.pressReturn();
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.isShown(u"login-error"_s); }));
    // Counted after the error has appeared, so the request is complete. One sign-in and no sign-up
    // show that the single Return reached the top screen alone.
    EXPECT_EQ(m_over->fake.requestCount("POST", loginPath), 1u);
    EXPECT_EQ(m_over->fake.requestCount("POST", "accounts/signup/"), 0u);
}

} // namespace
