// The login-code, sign-up and verify e-mail screens against the in-process fake service, with the
// shared client pointed at it, as the application's flow would show them.
#include "Views/ViewTest.h"

#include "Networking/APIClient.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/PendingAuthStore.h"
#include "Services/SignInOverFake.h"
#include "Services/TokenStore.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/SignIn/LoginCodeScreen.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

// Used for both the window and the screen's root item, so the two agree in every test.
constexpr QSize screenSize {520, 760};
// The fake service's own challenge id, given to the code screen and to the saved step so that both
// speak of the same login attempt.
const QString challenge = QString::fromLatin1(SignInOverFake::challengeId);

// Sets up one sign-in model over the fake service, with a recording router in place of real
// navigation. Tests drive a screen through its object names, then check three things: what the
// screen shows, what request the fake received, and what path or session the router recorded.
// Requests finish asynchronously, so results that depend on an answer are awaited with runUntil.
class SignUpStepsViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The device token an accepted code brings is kept in memory: the desktop's keyring is
        // not for tests (and without one, its first call waits out the bus's timeout).
        TokenStore::setShared(
                TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard()));
        m_over = std::make_unique<SignInOverFake>();
        TestSupport::shareSignedInClient(m_over->fake.baseUrl());
        // After the client: the router installed over it is also installed as the routing.
        AppRouting::setShared(TestSupport::unowned<AppRouting>(m_router));
        // The install source is answered at once with a default value, so nothing in the model
        // waits on the platform for it.
        m_model = AuthViewModel::create(
                {.service = m_over->service, .installSource = []() -> QCoro::Task<InstallSource> {
                     co_return InstallSource {};
                 }});
    }
    // Takes things down from the user inwards: the window whose screen points at the model, then
    // the model that uses the service, then the fake itself.
    void TearDown() override
    {
        m_view.window().close();
        m_model.reset();
        m_over.reset();
        ViewTest::TearDown();
    }

    // A screen as the flow shows it: filling its window.
    QQuickItem *loadScreen(const QString &type, QVariantMap properties)
    {
        // The screen gets a plain pointer, so m_model has to stay alive for as long as the screen
        // is in use.
        properties.insert(u"authViewModel"_s, QVariant::fromValue<QObject *>(m_model.get()));
        QQuickItem *view = m_view.load(type, properties, screenSize);
        // A screen that failed to load comes back as null, which the callers turn into a test
        // failure with ASSERT_TRUE.
        if (view) {
            view->setSize(screenSize);
            m_view.settle();
        }
        return view;
    }
    QQuickItem *loadLoginCode(const QString &sentTo = u"d•••@orvanta.example"_s)
    {
        return loadScreen(u"LoginCodeView"_s,
                          {{u"challengeId"_s, challenge}, {u"sentTo"_s, sentTo}});
    }
    // Whether the error banner `name` shows, done with its entrance.
    bool bannerShown(const QString &name)
    {
        // A banner still sliding in does not count, so a screenshot taken after this holds shows
        // it at rest. A missing item also gives false, which lets runUntil keep polling.
        const QQuickItem *banner = m_view.find(name);
        return banner && banner->isVisible() && !banner->property("isMoving").toBool();
    }
    // Whether the error banner `name` has gone, done with its exit.
    bool bannerGone(const QString &name)
    {
        // The item must still exist and be hidden; a misspelt name therefore gives false here
        // instead of passing as gone.
        const QQuickItem *banner = m_view.find(name);
        return banner && !banner->isVisible();
    }
    std::unique_ptr<SignInOverFake> m_over;
    TestSupport::RecordingAppRouting m_router;
    // Records the analytics events of the test, from which the verify screen's view event is
    // counted.
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    std::shared_ptr<AuthViewModel> m_model;
};

TEST_F(SignUpStepsViewTest, LoginCodeTakesATypedCodeWithoutAClick)
{
    ASSERT_TRUE(loadLoginCode());
    EXPECT_EQ(m_view.accessibleName(u"sent-to-line"_s),
              u"We sent a 6-digit code to d•••@orvanta.example"_s);
    // The leading quote and bracket close the opening span tag, so this proves that the styled
    // span holds the address and nothing else.
    EXPECT_TRUE(m_view.text(u"sent-to-line"_s).contains(u"\">d•••@orvanta.example</span>"_s));
    EXPECT_EQ(m_view.text(u"login-code-resend-wait"_s), u"Resend in 60s"_s);
    EXPECT_FALSE(m_view.find(u"login-code-resend"_s)->isVisible());
    screenshotAll(u"login-code"_s);

    // The letter and the dash are dropped: "12a3-45" leaves "12345", five digits, which is one
    // short of a code and so sends nothing.
    m_view.type(u"login-code-field"_s, u"12a3-45"_s);
    EXPECT_EQ(m_view.text(u"login-code-field"_s), u"12345"_s);
    EXPECT_TRUE(m_over->fake.requestsTo("POST", "auth/login/verify/").empty());
    // The sixth digit completes "123456" and submits it by itself; no button is clicked in this
    // test.
    m_view.type(u"login-code-field"_s, u"6"_s);
    ASSERT_TRUE(runUntil([this] { return !m_router.sessions.isEmpty(); }));
    EXPECT_EQ(m_over->lastRequest("auth/login/verify/").jsonBody()["code"], "123456");
}

TEST_F(SignUpStepsViewTest, LoginCodeTakesAPastedCodeAndWaitsBeforeANewOne)
{
    QQuickItem *view = loadLoginCode();
    ASSERT_TRUE(view);
    // The view exposes its screen object as a property. Through it the test reaches the countdown
    // and ticks it by hand, instead of waiting a real minute.
    auto *screen = qobject_cast<LoginCodeScreen *>(view->property("screen").value<QObject *>());
    ASSERT_TRUE(screen);
    ResendCountdown &countdown = *screen->countdown();
    countdown.tick();
    m_view.settle();
    EXPECT_EQ(m_view.text(u"login-code-resend-wait"_s), u"Resend in 59s"_s);
    // Runs the wait down from 59 to 0, the point at which the waiting text gives way to the resend
    // button.
    while (countdown.remaining() > 0)
        countdown.tick();
    m_view.settle();
    EXPECT_FALSE(m_view.find(u"login-code-resend-wait"_s)->isVisible());

    // A refused resend must not start the wait again, or the user would be locked out for a minute
    // without having received a code.
    m_over->fake.script("POST", "auth/login/resend/",
                        Fake::Answer::json({{"detail", "Too many codes."}}, 429));
    m_view.click(u"login-code-resend"_s);
    ASSERT_TRUE(runUntil([this] { return bannerShown(u"login-code-error"_s); }));
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"login-code-resend"_s)->isVisible()) << "no new wait after a failure";

    m_over->fake.script("POST", "auth/login/resend/", Fake::Answer::json(nlohmann::json::object()));
    m_view.click(u"login-code-resend"_s);
    // The countdown stood at 0, so reading 60 can only mean that the accepted resend restarted it.
    // The old error banner then has to leave as well.
    ASSERT_TRUE(runUntil([&] { return countdown.remaining() == 60; }));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"login-code-resend-wait"_s), u"Resend in 60s"_s);
    EXPECT_TRUE(runUntil([this] { return bannerGone(u"login-code-error"_s); }));

    // The dash is stripped from the pasted form, leaving six digits. The count of one request
    // guards against the code being submitted twice.
    m_view.type(u"login-code-field"_s, u"123-456"_s);
    ASSERT_TRUE(runUntil([this] { return !m_router.sessions.isEmpty(); }));
    EXPECT_EQ(m_over->fake.requestsTo("POST", "auth/login/verify/").size(), 1u);
    // The remember box was not touched, so this is its ticked default reaching the service.
    EXPECT_EQ(m_over->lastRequest("auth/login/verify/").jsonBody()["rememberDevice"], true);
}

TEST_F(SignUpStepsViewTest, LoginCodeShowsARefusalWithAnEmptyFocusedField)
{
    ASSERT_TRUE(loadLoginCode());
    QQuickItem *remember = m_view.find(u"login-code-remember"_s);
    ASSERT_TRUE(remember);
    EXPECT_TRUE(remember->property("checked").toBool());
    // Unticks the box before any digit is typed, because the sixth digit sends the request and a
    // later click would miss it.
    m_view.click(remember);

    m_view.type(u"login-code-field"_s, u"654321"_s);
    ASSERT_TRUE(runUntil([this] { return bannerShown(u"login-code-error"_s); }));
    m_view.settle();
    // The refused code is cleared and the field keeps the focus, so the next attempt can be typed
    // straight away.
    EXPECT_EQ(m_view.text(u"login-code-field"_s), QString());
    EXPECT_TRUE(m_view.find(u"login-code-field"_s)->hasActiveFocus());
    EXPECT_EQ(m_over->lastRequest("auth/login/verify/").jsonBody()["rememberDevice"], false);
    screenshotAll(u"login-code-refused"_s);
}

TEST_F(SignUpStepsViewTest, LoginCodeCancelForgetsTheStepAndGoesBack)
{
    // Puts the login screen beneath the code screen, so that going back has somewhere to land:
    // cancel removes only the last entry.
    m_router.path = {AuthRoute::of(AuthRoute::login), AuthRoute::loginCodeFor(challenge, {})};
    PendingAuthStore::save({PendingAuthStep::LoginCode {challenge, {}}});
    ASSERT_TRUE(loadLoginCode(QString()));
    // With no destination known the sentence is still read out, ending in the space that stood
    // before the placeholder.
    EXPECT_EQ(m_view.accessibleName(u"sent-to-line"_s), u"We sent a 6-digit code to "_s);
    m_view.click(u"login-code-cancel"_s);
    // Checked directly after the click, without waiting: cancelling has to take effect at once and
    // not hang on an answer from the service.
    EXPECT_EQ(m_router.path, QList {AuthRoute::of(AuthRoute::login)});
    EXPECT_FALSE(PendingAuthStore::load().has_value());
}

TEST_F(SignUpStepsViewTest, SignUpSendsTheFormAndOpensTheVerifyScreen)
{
    ASSERT_TRUE(loadScreen(u"SignUpView"_s, {}));
    screenshotAll(u"sign-up"_s);

    // Return on the blank form must do nothing at all; an error text here would mean that the
    // incomplete form had been submitted.
    m_view.pressReturn();
    EXPECT_EQ(m_model->errorText(), QString()) << "no Return while a field is empty";
    m_view.type(u"sign-up-first-name"_s, u"Alex"_s);
    m_view.type(u"sign-up-last-name"_s, u"Example"_s);
    m_view.type(u"sign-up-email"_s, u"new@orvanta.example"_s);
    // The spaces around the password are part of it. Both the model and the request body must
    // carry " short " untrimmed, or the user could not sign in later with what was typed.
    m_view.type(u"sign-up-password"_s, u" short "_s);
    EXPECT_EQ(m_model->password(), u" short "_s);
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([this] { return !m_router.path.isEmpty(); }));
    EXPECT_EQ(m_router.path, QList {AuthRoute::verifyEmailFor(u"new@orvanta.example"_s)});
    EXPECT_EQ(m_over->lastRequest("accounts/signup/").jsonBody()["password"], " short ");
}

// Follows one model through two screens. The password typed on the sign-up form stays in the
// model, and once the e-mailed code is accepted it is used for an ordinary login, so the user
// never types it again.
TEST_F(SignUpStepsViewTest, ANewUserIsSignedInByTheEmailedLink)
{
    ASSERT_TRUE(loadScreen(u"SignUpView"_s, {}));
    m_view.type(u"sign-up-first-name"_s, u"Alex"_s);
    m_view.type(u"sign-up-last-name"_s, u"Example"_s);
    m_view.type(u"sign-up-email"_s, u"new@orvanta.example"_s);
    m_view.type(u"sign-up-password"_s, u"a-long-password"_s);
    // Guards against the password being exposed as readable text by the field that holds it.
    m_view.expectNoneReadable(u"sign-up-password"_s, u"a-long-password"_s);
    m_view.click(u"sign-up-create"_s);
    ASSERT_TRUE(runUntil([this] { return !m_router.path.isEmpty(); }));
    ASSERT_EQ(m_router.path, QList {AuthRoute::verifyEmailFor(u"new@orvanta.example"_s)});

    // Loads the second screen by hand with the address taken from the recorded route, since the
    // recording router only notes the path and shows nothing.
    ASSERT_TRUE(
            loadScreen(u"VerifyEmailView"_s,
                       {{u"email"_s, m_router.path.back().email()}, {u"cooldownSeconds"_s, 30}}));
    EXPECT_FALSE(m_view.find(u"verify-email-verifying"_s)->isVisible());
    // What the flow does with the code of the link that opened the application.
    m_over->holdNext("accounts/signup/verify/",
                     Fake::Answer::json({{"detail", "Email verified."}}));
    m_model->setVerificationCode(u"link-code"_s);
    auto verifying = m_model->verifyEmail();
    ASSERT_TRUE(runUntil([this] { return m_over->fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"verify-email-verifying"_s)->isVisible());
    // The row and its spinner fade in; the picture shows them once they have.
    ASSERT_TRUE(runUntil([this] {
        // Two separate fades are awaited, that of the row around the label and that of the
        // spinner's content item. Both must reach full opacity, or the screenshot would vary from
        // run to run.
        return m_view.find(u"verify-email-verifying"_s)->parentItem()->opacity() == 1.0
                && m_view.find(u"verify-email-spinner"_s)
                           ->property("contentItem")
                           .value<QQuickItem *>()
                           ->opacity()
                == 1.0;
    }));
    screenshotAll(u"verify-email-verifying"_s);

    // From here the flow runs on unaided: the verification is accepted, the login request follows,
    // and the router records a session.
    m_over->releaseHeld();
    ASSERT_TRUE(runUntil([this] { return !m_router.sessions.isEmpty(); }));
    EXPECT_EQ(m_over->lastRequest("accounts/signup/verify/").jsonBody()["code"], "link-code");
    EXPECT_EQ(m_over->lastRequest("auth/login/").jsonBody()["password"], "a-long-password");
}

TEST_F(SignUpStepsViewTest, SignUpShowsTheServicesRefusal)
{
    ASSERT_TRUE(loadScreen(u"SignUpView"_s, {}));
    // Fills the form through the model instead of the fields; the create button then acts on those
    // values. The address is one the fake service already uses for an account, and the sign-up is
    // refused.
    m_model->setFirstName(u"Maya"_s);
    m_model->setLastName(u"Lindqvist"_s);
    m_model->setEmail(QString::fromLatin1(SignInOverFake::codeAccount));
    m_model->setPassword(u"orvanta-demo"_s);
    m_view.click(u"sign-up-create"_s);
    ASSERT_TRUE(runUntil([this] { return bannerShown(u"sign-up-error"_s); }));
    // A refusal must leave the user on the form, so no verify screen may have been added to the
    // path.
    EXPECT_TRUE(m_router.path.isEmpty());
    screenshotAll(u"sign-up-refused"_s);

    m_view.click(u"sign-up-sign-in"_s);
    EXPECT_EQ(m_router.path, QList {AuthRoute::of(AuthRoute::login)});
}

// Pushed onto the flow's stack, which holds the keyboard, the code screen gives it to its field
// and the verify screen to its title: neither is heard as the unnamed stack it stands on.
TEST_F(SignUpStepsViewTest, APushedCodeOrVerifyScreenIsHeardByWhatMatters)
{
    // The stack takes the focus itself, as the flow's does. Pushing with StackView.Immediate skips
    // the transition, so currentItem is the new screen as soon as show returns.
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Controls
        StackView {
            id: stack
            anchors.fill: parent
            focus: true
            initialItem: Item {}
            function show(file: string, properties: var) {
                stack.push(Qt.resolvedUrl("qrc:/qt/qml/Pelfin/SignIn/" + file), properties,
                           StackView.Immediate)
            }
        })",
                                         {}, screenSize);
    ASSERT_TRUE(root);
    // Items get active focus only in an active window, and the focus checks below depend on it.
    m_view.activate();
    const QVariant model = QVariant::fromValue<QObject *>(m_model.get());
    // For each screen, the item that should receive the keyboard and the name a screen reader
    // should speak for it. The title's name keeps its line break.
    const struct
    {
        const char *file;
        QVariantMap properties;
        QString receiver;
        QString heard;
    } cases[] = {
            {"LoginCodeView.qml",
             {{u"authViewModel"_s, model},
              {u"challengeId"_s, challenge},
              {u"sentTo"_s, u"d•••@orvanta.example"_s}},
             u"login-code-field"_s,
             u"Code"_s},
            {"VerifyEmailView.qml",
             {{u"authViewModel"_s, model},
              {u"email"_s, u"new@orvanta.example"_s},
              {u"cooldownSeconds"_s, 30}},
             u"sign-in-title"_s,
             u"Check your\nemail."_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.file);
        // The argument types have to match the QML signature: a string parameter takes a QString
        // and a var parameter a QVariant.
        QMetaObject::invokeMethod(root, "show", Q_ARG(QString, QString::fromLatin1(test.file)),
                                  Q_ARG(QVariant, test.properties));
        QQuickItem *screen = root->property("currentItem").value<QQuickItem *>();
        ASSERT_TRUE(screen);
        // Searches only the screen on top. The one pushed in the previous round is still in the
        // stack below it, and a search of the whole window could reach that one too.
        QQuickItem *receiver = TestSupport::ViewHarness::findIn(screen, test.receiver);
        ASSERT_TRUE(receiver);
        EXPECT_TRUE(runUntil([&] {
            const QQuickItem *focused = m_view.window().activeFocusItem();
            // The focus may rest on an inner item of the receiver, such as the text input within a
            // field, so a descendant counts as well.
            return focused == receiver || receiver->isAncestorOf(focused);
        }));
        EXPECT_EQ(m_view.heardName(receiver), test.heard);
    }
}

TEST_F(SignUpStepsViewTest, VerifyEmailResendsAndWaits)
{
    // Scripted before the screen loads, so the answer is ready when the button is clicked.
    m_over->fake.script("POST", "accounts/signup/resend/",
                        Fake::Answer::json(nlohmann::json::object()));
    ASSERT_TRUE(loadScreen(u"VerifyEmailView"_s,
                           {{u"email"_s, u"new@orvanta.example"_s}, {u"cooldownSeconds"_s, 30}}));
    EXPECT_EQ(m_view.accessibleName(u"sent-to-line"_s),
              u"We sent a verification link to new@orvanta.example"_s);
    // Unlike the code screen, which opens with its wait running, this one offers the resend at
    // once; the wait starts only after a click.
    EXPECT_TRUE(m_view.find(u"verify-email-resend"_s)->isVisible());
    screenshotAll(u"verify-email"_s);

    m_view.click(u"verify-email-resend"_s);
    ASSERT_TRUE(
            runUntil([this] { return m_view.find(u"verify-email-resend-wait"_s)->isVisible(); }));
    // The length of the wait is the cooldownSeconds the screen was given, here 30.
    EXPECT_EQ(m_view.text(u"verify-email-resend-wait"_s), u"Resend in 30s"_s);
    // Compares the whole body, so an extra field in the request would fail as well as a wrong
    // address.
    EXPECT_EQ(m_over->lastRequest("accounts/signup/resend/").jsonBody(),
              (nlohmann::json {{"email", "new@orvanta.example"}}));
    screenshotAll(u"verify-email-waiting"_s);
}

// "Cancel" forgets the saved step, so the next launch does not come back here, then goes back.
TEST_F(SignUpStepsViewTest, VerifyEmailCancelForgetsTheStepAndGoesBack)
{
    m_router.path = {AuthRoute::of(AuthRoute::signup),
                     AuthRoute::verifyEmailFor(u"new@orvanta.example"_s)};
    PendingAuthStore::save({PendingAuthStep::VerifyEmail {u"new@orvanta.example"_s}});
    ASSERT_TRUE(loadScreen(u"VerifyEmailView"_s,
                           {{u"email"_s, u"new@orvanta.example"_s}, {u"cooldownSeconds"_s, 30}}));
    // Loading the screen reports the view once; a second event would count one visit twice.
    EXPECT_EQ(m_analytics.client().events().count(u"verify_email_viewed"_s), 1);
    // Passing an empty value fails the model's check for filled fields. That raises the error
    // banner without having to script a refusal from the service.
    m_model->requireFilled({QString()});
    ASSERT_TRUE(runUntil([this] { return bannerShown(u"verify-email-error"_s); }));
    screenshotAll(u"verify-email-refused"_s);

    m_view.click(u"verify-email-cancel"_s);
    // Back leads to the screen beneath, here sign-up, and not to a fixed one such as login.
    EXPECT_EQ(m_router.path, QList {AuthRoute::of(AuthRoute::signup)});
    EXPECT_FALSE(PendingAuthStore::load().has_value());
}

} // namespace
