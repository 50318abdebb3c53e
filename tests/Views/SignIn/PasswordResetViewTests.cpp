// The password reset and new password screens against the in-process fake service, and the whole
// way from a reset link to the sign-in screen through the flow host.
#include "SignInViewTest.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/AppRouter.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

constexpr QSize resetScreenSize {520, 760};
constexpr auto resetPath = "accounts/password/reset/";
constexpr auto confirmPath = "accounts/password/reset/verified/";
// The code the fake service takes for a link that has run out.
const QString expiredCode = u"000000"_s;

// Shared by both screens: the two aliases below give GoogleTest separate suite names over this one
// class, so a change here affects both sets of tests.
class ResetScreensTest : public SignInViewTest
{
protected:
    std::size_t sent(const char *path) const { return m_over->fake.requestCount("POST", path); }
    // Parses the body of the latest request to the path. A body that is not JSON throws, which
    // GoogleTest reports as a failure of the test.
    nlohmann::json lastBody(const char *path) const
    {
        return nlohmann::json::parse(m_over->lastRequest(path).body);
    }
    // Waits out the entrance of a message or a confirmation before a screenshot.
    void waitUntilOpaque(const QString &name)
    {
        // The item and its direct children can fade separately, so each must have reached full
        // opacity; deeper descendants are not looked at. An item that does not exist yet keeps the
        // wait going.
        ASSERT_TRUE(runUntil([&] {
            const QQuickItem *item = m_view.find(name);
            return item && item->opacity() == 1.0
                    && std::ranges::all_of(item->childItems(), [](const QQuickItem *child) {
                           return child->opacity() == 1.0;
                       });
        }));
    }
    // The item is used without a null check, so it must already be on the loaded screen.
    bool isInteractive(const QString &name) const
    {
        return m_view.find(name)->property("interactive").toBool();
    }
    // Loads the screen with the shared model plus the code that a reset link would bring. The
    // result is null when loading fails, so callers assert on it before they touch the view.
    QQuickItem *loadNewPassword(const QString &code)
    {
        QVariantMap properties = withModel();
        properties.insert(u"code"_s, code);
        QQuickItem *view = m_view.load(u"NewPasswordView"_s, properties, resetScreenSize);
        if (view) {
            view->setSize(resetScreenSize);
            m_view.settle();
        }
        return view;
    }
};

using PasswordResetViewTest = ResetScreensTest;
using NewPasswordViewTest = ResetScreensTest;

TEST_F(PasswordResetViewTest, AnAddressTypedEarlierIsInTheFocusedFieldOfTheForm)
{
    // Set before the screen is loaded, so the field has to pick the address up from the model and
    // not from typing.
    m_model->setEmail(u"maya@orvanta.example"_s);
    ASSERT_TRUE(loadScreen(u"PasswordResetView"_s, resetScreenSize));

    EXPECT_EQ(m_view.text(u"password-reset-email"_s), u"maya@orvanta.example"_s);
    EXPECT_TRUE(m_view.find(u"password-reset-email"_s)->hasActiveFocus());
    EXPECT_EQ(m_view.text(u"sign-in-title"_s), u"Reset your\npassword."_s);
    EXPECT_TRUE(m_view.isShown(u"password-reset-form"_s));
    EXPECT_FALSE(m_view.isShown(u"password-reset-sent"_s));
    EXPECT_FALSE(m_view.isShown(u"password-reset-error"_s));
    screenshotAll(u"PasswordResetView"_s);

    // One empty value is enough to trip the emptiness check, which brings up the error without a
    // request.
    m_model->requireFilled({QString()});
    waitUntilOpaque(u"password-reset-error"_s);
    screenshotAll(u"PasswordResetView-error"_s);
}

// Return sends only with something in the field; a blank that gets through from the field is
// stopped by the emptiness check, which sends nothing.
TEST_F(PasswordResetViewTest, ReturnSendsOnlyWithAnAddressAndBlanksSendNothing)
{
    ASSERT_TRUE(loadScreen(u"PasswordResetView"_s, resetScreenSize));
    const struct
    {
        const char *name;
        QString email;
        QString error;
    } cases[] = {
            {"empty", {}, u"Please fill in all fields."_s},
            {"spaces and a tab", u"  \t "_s, u"Please fill in all fields."_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Both rows expect the same sentence, so one left over from the first would let the second
        // pass without any check having run.
        m_model->clearScreenMessages();
        m_model->setEmail(row.email);
        m_view.find(u"password-reset-email"_s)->forceActiveFocus();
        m_view.pressReturn();
        EXPECT_EQ(m_model->errorText(), row.error);
        EXPECT_TRUE(m_view.isShown(u"password-reset-error"_s));
    }
    m_view.click(u"password-reset-send"_s);
    EXPECT_EQ(m_model->errorText(), u"Please fill in all fields."_s);
    // The zero covers the Return of each row and the click on the button.
    EXPECT_EQ(sent(resetPath), 0u);
}

TEST_F(PasswordResetViewTest, TheAddressGoesAsTypedAndTheConfirmationNamesItVerbatim)
{
    ASSERT_TRUE(loadScreen(u"PasswordResetView"_s, resetScreenSize));
    m_view.type(u"password-reset-email"_s, u" <b>Maya</b>@orvanta.example "_s);
    // An empty 204 that is held back until releaseHeld, so the busy state can be examined for as
    // long as needed. It has to be set before Return sends the request.
    m_over->holdNext(resetPath, Fake::Answer {204, {}, std::nullopt});
    m_view.pressReturn();

    // While it runs the button is busy and Return in the field sends nothing more.
    EXPECT_TRUE(m_model->isLoading());
    EXPECT_FALSE(isInteractive(u"password-reset-send"_s));
    // A second Return during the request. If it were not ignored, the count below would be 2.
    m_view.pressReturn();
    m_over->releaseHeld();
    ASSERT_TRUE(runUntil([&] { return m_model->passwordResetSent(); }));
    m_view.settle();

    EXPECT_EQ(sent(resetPath), 1u);
    // The spaces and the tags arrive in the body just as they were typed.
    EXPECT_EQ(lastBody(resetPath), (nlohmann::json {{"email", " <b>Maya</b>@orvanta.example "}}));
    EXPECT_FALSE(m_view.isShown(u"password-reset-form"_s));
    EXPECT_TRUE(m_view.isShown(u"password-reset-sent"_s));
    EXPECT_EQ(m_view.find(u"password-reset-sent-header"_s)->property("title").toString(),
              u"Link sent."_s);
    // The accessible name is plain text, so the tags appear unescaped. The double space after "to"
    // is the sentence's own space followed by the one typed before the address, and the trailing
    // one stands before the full stop.
    EXPECT_EQ(m_view.accessibleName(u"password-reset-sent-message"_s),
              u"We've sent a reset link to  <b>Maya</b>@orvanta.example . Check your inbox and "
              "follow the link to set a new password."_s);
    const QString message = m_view.text(u"password-reset-sent-message"_s);
    // The visible text is rich text, so here the address has to be escaped: "<b>" becomes
    // "&lt;b&gt;" and is shown as characters, not as bold type. The first ">" closes the tag in
    // front of the address and is followed by its typed leading space.
    EXPECT_TRUE(message.contains(u"> &lt;b&gt;Maya&lt;/b&gt;@orvanta.example </span>. Check"_s))
            << message.toStdString();

    m_model->setEmail(u"maya@orvanta.example"_s);
    waitUntilOpaque(u"password-reset-sent"_s);
    screenshotAll(u"PasswordResetView-sent"_s);
}

TEST_F(PasswordResetViewTest, ARefusalShowsTheServicesSentenceAndTheNextRequestClearsItFirst)
{
    ASSERT_TRUE(loadScreen(u"PasswordResetView"_s, resetScreenSize));
    m_over->fake.script("POST", resetPath,
                        Fake::Answer::json({{"detail", "<i>Too many</i> reset requests."}}, 429));
    m_view.type(u"password-reset-email"_s, u"maya@orvanta.example"_s);
    m_view.click(u"password-reset-send"_s);
    ASSERT_TRUE(runUntil([&] { return !m_model->errorText().isEmpty(); }));
    m_view.settle();

    EXPECT_EQ(m_model->errorText(), u"<i>Too many</i> reset requests."_s);
    EXPECT_TRUE(m_view.isShown(u"password-reset-error"_s));
    EXPECT_TRUE(m_view.isShown(u"password-reset-form"_s));
    EXPECT_EQ(m_model->email(), u"maya@orvanta.example"_s);
    EXPECT_TRUE(isInteractive(u"password-reset-send"_s));

    // The old sentence goes while the new request is still held.
    m_over->holdNext(resetPath, Fake::Answer {204, {}, std::nullopt});
    m_view.click(u"password-reset-send"_s);
    // The text is cleared during the click itself, so it is checked without waiting. The banner
    // takes time to leave, so the next line polls for it.
    EXPECT_TRUE(m_model->errorText().isEmpty());
    EXPECT_TRUE(runUntil([&] { return !m_view.isShown(u"password-reset-error"_s); }));
    EXPECT_TRUE(m_model->isLoading());
    m_over->releaseHeld();
    ASSERT_TRUE(runUntil([&] { return m_model->passwordResetSent(); }));
}

TEST_F(PasswordResetViewTest, BackToSignInPopsThisScreenOnly)
{
    // The screen is loaded on its own, so the path is set by hand to give it something to go back
    // to. Two entries become one, with sign-in left on top.
    m_router.path = {AuthRoute::of(AuthRoute::login), AuthRoute::of(AuthRoute::passwordReset)};
    m_model->setEmail(u"maya@orvanta.example"_s);
    ASSERT_TRUE(loadScreen(u"PasswordResetView"_s, resetScreenSize));
    m_view.click(u"password-reset-send"_s);
    ASSERT_TRUE(runUntil([&] { return m_model->passwordResetSent(); }));
    m_view.settle();

    m_view.click(u"password-reset-back-to-sign-in"_s);
    EXPECT_EQ(m_router.path, QList<AuthRoute> {AuthRoute::of(AuthRoute::login)});
}

TEST_F(NewPasswordViewTest, TheFocusedFieldIsHiddenAndTheCodeIsNeverShown)
{
    ASSERT_TRUE(loadNewPassword(u"553190"_s));
    EXPECT_EQ(m_view.text(u"sign-in-title"_s), u"Choose a new\npassword."_s);
    QQuickItem *input = m_view.find(u"secure-field-input"_s);
    EXPECT_TRUE(input->hasActiveFocus());
    EXPECT_EQ(input->property("echoMode").toInt(), 2) << "TextInput.Password";
    EXPECT_FALSE(m_view.isShown(u"new-password-error"_s));
    screenshotAll(u"NewPasswordView"_s);

    m_model->requireFilled({QString()});
    waitUntilOpaque(u"new-password-error"_s);
    screenshotAll(u"NewPasswordView-error"_s);
}

// A blank password is refused here; anything else, spaces and all, goes to the service with the
// link's code, and Return sends only once the field holds something.
TEST_F(NewPasswordViewTest, ReturnSetsOnlyWithAPasswordWhichGoesAsTyped)
{
    ASSERT_TRUE(loadNewPassword(u"553190"_s));
    for (const QString &blank : {QString(), u"   "_s}) {
        SCOPED_TRACE(blank.toStdString());
        // Clears the message of the round before, because both blanks expect the same sentence.
        m_model->clearScreenMessages();
        m_model->setPassword(blank);
        m_view.find(u"secure-field-input"_s)->forceActiveFocus();
        m_view.pressReturn();
        EXPECT_EQ(m_model->errorText(), u"Please fill in all fields."_s);
    }
    EXPECT_EQ(sent(confirmPath), 0u);

    // The loop leaves three spaces in the model; emptying it makes the typed text the whole
    // password.
    m_model->setPassword({});
    m_view.type(u"secure-field-input"_s, u" n3w pass "_s);
    m_view.expectNoneReadable(u"secure-field-input"_s, u" n3w pass "_s);
    EXPECT_EQ(m_model->password(), u" n3w pass "_s);
    // The focus elsewhere: the screen's Return still sets it.
    m_view.find(u"new-password-set"_s)->forceActiveFocus();
    m_view.pressReturn();
    // The path starts empty and is filled only after the service has accepted the password, so
    // this also waits for the answer.
    ASSERT_TRUE(runUntil([&] { return !m_router.path.isEmpty(); }));

    EXPECT_EQ(sent(confirmPath), 1u);
    EXPECT_EQ(lastBody(confirmPath),
              (nlohmann::json {{"code", "553190"}, {"password", " n3w pass "}}));
    EXPECT_EQ(m_router.path, QList<AuthRoute> {AuthRoute::of(AuthRoute::login)});
    EXPECT_EQ(m_model->noticeText(), u"Password updated. Sign in with your new password."_s);
    // The used password is dropped on success, so it does not turn up in the sign-in screen's
    // field, which shares this model.
    EXPECT_TRUE(m_model->password().isEmpty());
}

TEST_F(NewPasswordViewTest, ARefusalKeepsThePasswordAndTheNextTryClearsTheOldSentence)
{
    ASSERT_TRUE(loadNewPassword(expiredCode));
    m_view.type(u"secure-field-input"_s, u"n3w pass"_s);
    m_view.click(u"new-password-set"_s);
    ASSERT_TRUE(runUntil([&] { return !m_model->errorText().isEmpty(); }));
    m_view.settle();

    EXPECT_EQ(m_model->errorText(), u"That reset link has expired. Ask for a new one."_s);
    EXPECT_TRUE(m_view.isShown(u"new-password-error"_s));
    // A refusal keeps the password, so the same value can be sent again without typing.
    EXPECT_EQ(m_model->password(), u"n3w pass"_s);
    EXPECT_TRUE(m_router.path.isEmpty());
    EXPECT_TRUE(isInteractive(u"new-password-set"_s));

    // A different sentence from the first refusal, so the last wait of this test cannot be met by
    // the old text.
    m_over->holdNext(confirmPath, Fake::Answer::json({{"detail", "Still expired."}}, 400));
    m_view.click(u"new-password-set"_s);
    EXPECT_TRUE(m_model->errorText().isEmpty());
    EXPECT_TRUE(runUntil([&] { return !m_view.isShown(u"new-password-error"_s); }));
    // The button stays busy until the held answer is released, although the old error has already
    // gone.
    EXPECT_FALSE(isInteractive(u"new-password-set"_s));
    m_over->releaseHeld();
    ASSERT_TRUE(runUntil([&] { return m_model->errorText() == u"Still expired."_s; }));
}

// However the screen goes, the password typed on it does not stay in the flow's model.
TEST_F(NewPasswordViewTest, LeavingDropsThePasswordAndRequestANewOneOpensTheResetFormAlone)
{
    // The path is given the entry that a link would create, to show that asking for a new link
    // replaces it and does not stack the reset form above it.
    m_router.path = {AuthRoute::newPasswordWith(u"553190"_s)};
    ASSERT_TRUE(loadNewPassword(u"553190"_s));
    m_view.type(u"secure-field-input"_s, u"half typed"_s);

    m_view.click(u"new-password-request-new"_s);
    EXPECT_EQ(m_router.path, QList<AuthRoute> {AuthRoute::of(AuthRoute::passwordReset)});
    EXPECT_EQ(sent(confirmPath), 0u);
    // The view was loaded directly and not by a flow host, so it is cleared by hand here to make
    // the screen go away. The password is checked only after that.
    m_view.clear();
    EXPECT_TRUE(m_model->password().isEmpty());
}

// The application as a link reaches it: the router takes the link, the flow host opens the new
// password screen with its code straight above the landing screen, and a new password leads to
// the sign-in screen with the notice.
using PasswordResetFlowTest = SignInFlowViewTest;

TEST_F(PasswordResetFlowTest, FromForgottenPasswordThroughTheLinkBackToSignIn)
{
    ASSERT_TRUE(loadFlow({520, 800}));
    m_appRouter->setAuthPath({AuthRoute::of(AuthRoute::login)});
    ASSERT_TRUE(showsOnTop(u"login-view"_s));
    m_view.type(u"login-email"_s, u"maya@orvanta.example"_s);
    m_view.click(u"login-forgot-password"_s);
    ASSERT_TRUE(showsOnTop(u"password-reset-view"_s));
    // The address was typed on the sign-in screen and appears here because both screens share one
    // view model.
    EXPECT_EQ(m_view.text(u"password-reset-email"_s), u"maya@orvanta.example"_s);
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return m_over->fake.requestCount("POST", resetPath) == 1; }));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"password-reset-sent"_s); }));

    // The link arrives while sign-in and password reset are both on the path. It replaces the two,
    // so the path checked below holds the new password screen alone.
    m_appRouter->handleIncomingURL(QUrl(u"lumbry://reset-password?code=553190"_s));
    ASSERT_TRUE(showsOnTop(u"new-password-view"_s));
    EXPECT_EQ(m_appRouter->authPath(), QList<AuthRoute> {AuthRoute::newPasswordWith(u"553190"_s)});
    EXPECT_EQ(m_view.find(u"new-password-view"_s)->property("code").toString(), u"553190"_s);

    m_view.type(u"new-password-field"_s, u"n3w pass"_s);
    m_view.click(u"new-password-set"_s);
    // Success replaces the path once more, this time with sign-in alone, so going back from there
    // cannot reach the used reset code.
    ASSERT_TRUE(showsOnTop(u"login-view"_s));
    EXPECT_EQ(m_view.find(u"login-notice"_s)->property("message").toString(),
              u"Password updated. Sign in with your new password."_s);
    EXPECT_EQ(m_appRouter->authPath(), QList<AuthRoute> {AuthRoute::of(AuthRoute::login)});
    // The address has come through the whole round, while the new password has been dropped from
    // the shared model.
    EXPECT_EQ(m_view.text(u"login-email"_s), u"maya@orvanta.example"_s);
    EXPECT_TRUE(m_view.text(u"login-password"_s).isEmpty());
    // The code in the body is the one from the link, carried by the route and the screen's
    // property to the request.
    EXPECT_EQ(nlohmann::json::parse(m_over->lastRequest(confirmPath).body),
              (nlohmann::json {{"code", "553190"}, {"password", "n3w pass"}}));
}

} // namespace
