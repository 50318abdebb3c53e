/*
 * Drives an AuthViewModel through sign-in, sign-up, e-mail confirmation and password reset against
 * a fake service, and checks the screen state, the request bodies, the router and the saved
 * pending step. Operations are coroutines: runTask carries one to its end, while holdNext and
 * releaseHeld keep a request open so that another operation can be tried in between. A sign-up
 * leaves its e-mail and password held in the model, and a later confirmation signs in with them,
 * so those tests depend on the order of calls. Where rows of a table must not affect one another,
 * the loop builds a new model or empties the shared recorders.
 */
#include "ViewModels/SignIn/AuthViewModel.h"

#include "Services/PendingAuthStore.h"
#include "Services/SignInOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// The same strings pick the request to script or hold and the requests to count, so they have to
// match the paths the service posts to.
constexpr auto passwordLoginPath = "auth/login/";
constexpr auto signupPath = "accounts/signup/";
constexpr auto verifyEmailPath = "accounts/signup/verify/";

// Codes of the fake's e-mail confirmation.
const QString freshCode = u"246810"_s;
// Accepted like the fresh code and followed by a sign-in, but without a verification_completed
// event.
const QString confirmedBeforeCode = u"111111"_s;
const QString invalidCode = u"000000"_s;

const QString newAccount = u"new@orvanta.example"_s;

// The answer given to held sign-ins. Its tokens come out in the router's sessions as the pair
// access-1 and refresh-1.
const nlohmann::json signedInAnswer
        = {{"accessToken", "access-1"},
           {"refreshToken", "refresh-1"},
           {"user",
            {{"id", "u-1"}, {"email", "m@example.com"}, {"firstName", "M"}, {"lastName", "L"}}}};

// The fake's accounts and ids are plain character strings, while the model's setters and the
// router take QString.
QString authText(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

class AuthViewModelTest : public ::testing::Test
{
protected:
    // Models made here share one fake, so the requests of every model in a test land in the same
    // log. The install source finishes without waiting and gives the token and country that the
    // sign-up body must carry.
    std::shared_ptr<AuthViewModel> newModel() const
    {
        return AuthViewModel::create(
                {.service = m_over.service, .installSource = []() -> QCoro::Task<InstallSource> {
                     co_return InstallSource {u"attr-7f3a"_s, u"AU"_s};
                 }});
    }

    // The names are fixed because the sign-up body is compared with them; the e-mail varies, as
    // the fake takes an address once.
    void fillSignUp(AuthViewModel &model, const QString &email, const QString &password) const
    {
        model.setFirstName(u"Maya"_s);
        model.setLastName(u"Lindqvist"_s);
        model.setEmail(email);
        model.setPassword(password);
    }

    // Declared first, so it is in place before the other members are built and is destroyed after
    // them.
    TestSupport::ScopedPreferences m_preferences;
    SignInOverFake m_over;
    TestSupport::RecordingAppRouting m_router;
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    // Has to stay below m_over: members are initialised in the order of declaration, and newModel
    // reads m_over.service. Destruction runs the other way round, so the fixture lets go of the
    // model before the fake and the recorders.
    std::shared_ptr<AuthViewModel> m_model = newModel();
};

TEST_F(AuthViewModelTest, RequireFilledTellsABlankTextWithoutTrimmingAny)
{
    // A text is blank when it is empty or holds nothing but tabs and space separators, among them
    // the no-break, ideographic and thin spaces. A line break counts as text, and an empty list
    // passes because it has no text that could fail.
    const struct
    {
        const char *name;
        QStringList texts;
        bool filled;
    } cases[] = {
            {"no texts", {}, true},
            {"filled", {u"a"_s, u" b "_s}, true},
            {"empty", {u"a"_s, u""_s}, false},
            {"spaces and tabs", {u" \t "_s}, false},
            {"other space separators", {u"\u00a0\u3000\u2009"_s}, false},
            {"a line break is text", {u"\n"_s}, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // A new model for each row, so that the error of a blank row cannot be mistaken for one
        // set by the next.
        const auto model = newModel();
        EXPECT_EQ(model->requireFilled(row.texts), row.filled);
        EXPECT_EQ(model->error(),
                  row.filled ? std::nullopt : std::optional(u"Please fill in all fields."_s));
    }
}

TEST_F(AuthViewModelTest, TwoQuickSignInsSendOneRequest)
{
    // The spaces around and inside the password must reach the service as typed; the request body
    // is checked for that at the end.
    m_model->setEmail(authText(SignInOverFake::quickAccount));
    m_model->setPassword(u" pass word "_s);
    m_over.holdNext(passwordLoginPath, Fake::Answer::json(signedInAnswer));
    // Runs as far as the held request and stays suspended there, which is why isLoading is already
    // true. The task is kept so that it can be finished after the release.
    auto first = m_model->logIn();
    EXPECT_TRUE(m_model->isLoading());

    // The spies are attached after the first sign-in has begun, so its own change to isLoading is
    // not in their counts.
    QSignalSpy loading(m_model.get(), &AuthViewModel::isLoadingChanged);
    QSignalSpy errors(m_model.get(), &AuthViewModel::errorChanged);
    QSignalSpy notices(m_model.get(), &AuthViewModel::noticeChanged);
    runTask(m_model->logIn());
    EXPECT_EQ(loading.count() + errors.count() + notices.count(), 0) << "nothing changes";

    // Blanking the password while the first sign-in runs shows two things: the field check comes
    // before the busy check, and the request under way keeps the password it started with.
    m_model->setPassword(u"  "_s);
    runTask(m_model->logIn());
    EXPECT_EQ(m_model->error(), u"Please fill in all fields."_s) << "the field check comes first";

    m_over.releaseHeld();
    runTask(std::move(first));
    // logIn was called three times: one request was sent, one call met the busy check and one the
    // field check.
    EXPECT_EQ(m_over.fake.requestCount("POST", passwordLoginPath), 1u);
    EXPECT_EQ(m_over.lastRequest(passwordLoginPath).jsonBody().at("password"), " pass word ")
            << "the password as it was when the sign-in started, untrimmed";
    EXPECT_EQ(m_router.sessions,
              (QList<QPair<QString, QString>> {{u"access-1"_s, u"refresh-1"_s}}));
    EXPECT_FALSE(m_model->isLoading());
}

TEST_F(AuthViewModelTest, ASignInStartsTheSessionOrOpensTheCodeScreenWithItsStepSaved)
{
    const struct
    {
        const char *name;
        const char *email;
        bool startsSession;
    } cases[] = {
            {"a session", SignInOverFake::quickAccount, true},
            {"a code challenge", SignInOverFake::codeAccount, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The saved step and the router's records outlive a row. Without emptying them, the step
        // saved by one row could be taken for the result of another.
        PendingAuthStore::clearForSignOut();
        m_router.path.clear();
        m_router.sessions.clear();
        const auto model = newModel();
        model->setEmail(authText(row.email));
        model->setPassword(authText(SignInOverFake::accountPassword));

        runTask(model->logIn());

        EXPECT_EQ(m_router.sessions.size(), row.startsSession ? 1 : 0);
        const std::optional<PendingAuthStep> step = PendingAuthStore::load();
        if (row.startsSession) {
            EXPECT_TRUE(m_router.path.isEmpty());
            EXPECT_FALSE(step);
        } else {
            // The opened route and the saved step must carry the same challenge id and the same
            // masked address.
            const QString challengeId = authText(SignInOverFake::challengeId);
            const QString sentTo = u"d\u2022\u2022\u2022@orvanta.example"_s;
            EXPECT_EQ(m_router.path, QList {AuthRoute::loginCodeFor(challengeId, sentTo)});
            EXPECT_EQ(step, (PendingAuthStep {PendingAuthStep::LoginCode {challengeId, sentTo}}));
        }
        EXPECT_EQ(model->error(), std::nullopt);
    }
}

TEST_F(AuthViewModelTest, ARefusedSignInShowsWhyAndKeepsWhatWasTyped)
{
    // The rows share one model, so each also shows that its own error replaces the one before. The
    // wrong password differs from that of the other rows in nothing but its capital O.
    const struct
    {
        const char *name;
        const char *email;
        QString password;
        // Empty leaves the answer to the fake's own accounts; a value is scripted in place of that
        // answer.
        std::optional<Fake::Answer> answer;
        QString error;
    } cases[] = {
            {"the locked account", SignInOverFake::lockedAccount, u"orvanta-demo"_s, std::nullopt,
             u"This account is locked. Reset your password to sign in again."_s},
            {"a wrong password", SignInOverFake::codeAccount, u"Orvanta-demo"_s, std::nullopt,
             u"Incorrect e-mail or password."_s},
            {"neither a session nor a challenge", SignInOverFake::quickAccount, u"orvanta-demo"_s,
             Fake::Answer::json({{"mfaRequired", false}}),
             u"We could not sign you in. Try again."_s},
            // The network layer sends a request again when its connection drops, so this one
            // drops every later request too: it comes last.
            {"no answer", SignInOverFake::quickAccount, u"orvanta-demo"_s,
             Fake::Answer {.dropConnection = true},
             u"No response from server. Check your connection."_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // A dropped connection has to repeat, or the automatic second attempt would get the fake's
        // usual answer and sign in. Other answers are used up by their own row, so they do not
        // reach the next one.
        if (row.answer)
            m_over.fake.script("POST", passwordLoginPath, *row.answer,
                               row.answer->dropConnection ? FakeService::Repeat::Always
                                                          : FakeService::Repeat::Once);
        m_model->setEmail(authText(row.email));
        m_model->setPassword(row.password);

        runTask(m_model->logIn());

        EXPECT_EQ(m_model->error(), row.error);
        EXPECT_EQ(m_model->email(), authText(row.email));
        EXPECT_EQ(m_model->password(), row.password);
        EXPECT_FALSE(m_model->isLoading());
    }
    // Checked once after the loop, since a session, route or saved step from any of the rows would
    // still be there.
    EXPECT_TRUE(m_router.sessions.isEmpty());
    EXPECT_TRUE(m_router.path.isEmpty());
    EXPECT_FALSE(PendingAuthStore::load());
}

TEST_F(AuthViewModelTest, ASignUpOpensTheConfirmationScreenAndHoldsTheAccountForTheSignInAfterIt)
{
    // The password has a space at each end to show that the sign-up, like the sign-in, sends it
    // untrimmed.
    fillSignUp(*m_model, newAccount, u" secret "_s);
    runTask(m_model->signUp());

    EXPECT_EQ(m_model->error(), std::nullopt);
    EXPECT_EQ(m_analytics.client().events(),
              (QStringList {u"signup_started"_s, u"signup_completed"_s}));
    // The whole property map is compared, so an event that also carried the address or a name
    // would fail here.
    for (const auto &capture : m_analytics.client().captures)
        EXPECT_EQ(capture.properties, (QMap<QString, QString> {{u"method"_s, u"email"_s}}));
    // Comparing the whole body catches extra fields as well as missing ones. The last two values
    // come from the install source in newModel.
    EXPECT_EQ(m_over.lastRequest(signupPath).jsonBody(),
              (nlohmann::json {{"email", "new@orvanta.example"},
                               {"password", " secret "},
                               {"first_name", "Maya"},
                               {"last_name", "Lindqvist"},
                               {"product", "lumbry"},
                               {"attributionToken", "attr-7f3a"},
                               {"storefrontCountry", "AU"}}));
    EXPECT_EQ(m_router.path, QList {AuthRoute::verifyEmailFor(newAccount)});
    // The step is saved along with the opened route, so that the confirmation can still be
    // completed by a new model after a restart.
    EXPECT_EQ(PendingAuthStore::load(),
              (PendingAuthStep {PendingAuthStep::VerifyEmail {newAccount}}));
    EXPECT_EQ(m_model->pendingVerificationEmail(), newAccount);
    EXPECT_TRUE(m_model->hasPendingPassword());
}

TEST_F(AuthViewModelTest, ARefusedSignUpShowsWhyAndOpensNothing)
{
    // The fake already knows this address, so the sign-up is refused without any scripted answer.
    fillSignUp(*m_model, authText(SignInOverFake::quickAccount), u"secret"_s);
    runTask(m_model->signUp());

    EXPECT_EQ(m_model->error(), u"An account with this e-mail already exists."_s);
    // The started event goes out before the result is known, so a refusal leaves it without a
    // signup_completed after it.
    EXPECT_EQ(m_analytics.client().events(), QStringList {u"signup_started"_s});
    EXPECT_TRUE(m_router.path.isEmpty());
    EXPECT_FALSE(m_model->pendingVerificationEmail());
    EXPECT_FALSE(m_model->hasPendingPassword());
}

TEST_F(AuthViewModelTest, AConfirmationSignsInWithTheAccountJustMadeAndCountsOnlyAFreshOne)
{
    // Each row signs up an account of its own: the service takes an address once.
    const struct
    {
        const char *name;
        QString email;
        QString code;
        bool counted;
    } cases[] = {
            {"freshly confirmed", newAccount, freshCode, true},
            {"confirmed before", u"again@orvanta.example"_s, confirmedBeforeCode, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Emptied for each row so that a size of 1 below means a session from this row's
        // confirmation.
        m_router.sessions.clear();
        const auto model = newModel();
        fillSignUp(*model, row.email, u" secret "_s);
        runTask(model->signUp());

        model->setVerificationCode(row.code);
        // One call sends two requests: the confirmation, and then a sign-in with the e-mail and
        // password held since the sign-up.
        runTask(model->verifyEmail());

        EXPECT_EQ(model->error(), std::nullopt);
        EXPECT_EQ(m_over.lastRequest(passwordLoginPath).jsonBody(),
                  (nlohmann::json {{"email", row.email.toStdString()}, {"password", " secret "}}));
        EXPECT_EQ(m_router.sessions.size(), 1);
        EXPECT_FALSE(model->hasPendingPassword()) << "the password is gone once used";
        // The recorder keeps the events of both rows, so just the last one is compared. For the
        // code confirmed before, it must be something other than verification_completed.
        EXPECT_EQ(m_analytics.client().events().last() == u"verification_completed"_s, row.counted);
    }
}

TEST_F(AuthViewModelTest, ASignInOfItsOwnLeavesTheHeldPasswordBehind)
{
    fillSignUp(*m_model, newAccount, u"secret"_s);
    runTask(m_model->signUp());
    ASSERT_TRUE(m_model->hasPendingPassword());

    // This is a different account from the one just signed up. Signing in to it drops the password
    // held for the new account, so a later confirmation cannot use it.
    m_model->setEmail(authText(SignInOverFake::quickAccount));
    m_model->setPassword(authText(SignInOverFake::accountPassword));
    runTask(m_model->logIn());
    EXPECT_EQ(m_router.sessions.size(), 1);
    EXPECT_FALSE(m_model->hasPendingPassword());
}

TEST_F(AuthViewModelTest, OnceConfirmedNothingIsSentAgainUntilTheNextSignUp)
{
    fillSignUp(*m_model, newAccount, u"secret"_s);
    runTask(m_model->signUp());
    m_model->setVerificationCode(freshCode);
    runTask(m_model->verifyEmail());
    // The confirmation has already succeeded, so this second call returns without a request and
    // the count stays at 1.
    runTask(m_model->verifyEmail());
    EXPECT_EQ(m_over.fake.requestCount("POST", verifyEmailPath), 1u);

    // Another sign-up opens a new confirmation, which lets verifyEmail send again: the count goes
    // from 1 to 2.
    fillSignUp(*m_model, u"next@orvanta.example"_s, u"secret"_s);
    runTask(m_model->signUp());
    runTask(m_model->verifyEmail());
    EXPECT_EQ(m_over.fake.requestCount("POST", verifyEmailPath), 2u);
}

TEST_F(AuthViewModelTest, ARefusedConfirmationCanBeTriedAgainWithThePasswordStillHeld)
{
    fillSignUp(*m_model, newAccount, u"secret"_s);
    runTask(m_model->signUp());

    m_model->setVerificationCode(invalidCode);
    runTask(m_model->verifyEmail());
    EXPECT_EQ(m_model->error(), u"That code is not valid or has expired."_s);
    // The password must survive a refusal, because the next accepted code needs it to sign in
    // without asking the user to type it again.
    EXPECT_TRUE(m_model->hasPendingPassword());
    EXPECT_TRUE(m_router.sessions.isEmpty());

    m_model->setVerificationCode(freshCode);
    runTask(m_model->verifyEmail());
    EXPECT_EQ(m_model->error(), std::nullopt);
    EXPECT_EQ(m_router.sessions.size(), 1);
}

TEST_F(AuthViewModelTest, AfterARestartAConfirmationLandsOnSignInWithTheNoticeAndTheEmail)
{
    fillSignUp(*m_model, newAccount, u"secret"_s);
    runTask(m_model->signUp());
    // Stands for the restart: the held password goes with the model, while the saved step stays in
    // the preferences.
    m_model.reset();

    const auto restarted = newModel();
    // The new model is given a code but no address. The e-mail it shows in the end has to come
    // from what the sign-up left outside the old model.
    restarted->setVerificationCode(freshCode);
    runTask(restarted->verifyEmail());

    EXPECT_EQ(m_router.path, QList {AuthRoute::of(AuthRoute::login)});
    EXPECT_EQ(restarted->notice(), u"Email verified. Sign in to finish setting up."_s);
    EXPECT_EQ(restarted->email(), newAccount);
    EXPECT_EQ(restarted->error(), std::nullopt);
    EXPECT_TRUE(m_router.sessions.isEmpty());
    // Without a held password there is nothing to sign in with, so no attempt is made and the user
    // is sent to the sign-in screen.
    EXPECT_EQ(m_over.fake.requestCount("POST", passwordLoginPath), 0u);
    EXPECT_FALSE(PendingAuthStore::load()) << "the step is done";
}

TEST_F(AuthViewModelTest, AFailedSignInAfterAConfirmationLandsOnSignInWithoutAnError)
{
    fillSignUp(*m_model, newAccount, u"secret"_s);
    runTask(m_model->signUp());
    // Meets the sign-in that follows the confirmation; the confirmation itself still gets the
    // fake's usual answer.
    m_over.fake.script("POST", passwordLoginPath,
                       Fake::Answer::json({{"detail", "Try later."}}, 503));

    // Empties the field so that the address found there afterwards must have been put back by the
    // model.
    m_model->setEmail({});
    m_model->setVerificationCode(freshCode);
    runTask(m_model->verifyEmail());

    // The confirmation did succeed, so the failed sign-in behind it shows as a notice and its "Try
    // later." never appears as an error.
    EXPECT_EQ(m_model->error(), std::nullopt);
    EXPECT_EQ(m_model->notice(), u"Email verified. Sign in to finish setting up."_s);
    EXPECT_EQ(m_model->email(), newAccount);
    EXPECT_EQ(m_router.path, QList {AuthRoute::of(AuthRoute::login)});
    // The held password is used for one attempt and dropped even when that attempt fails.
    EXPECT_FALSE(m_model->hasPendingPassword());
}

TEST_F(AuthViewModelTest, ANewPasswordReturnsToSignInAndARefusedOneKeepsWhatWasTyped)
{
    // Starts two screens deep, so that the return to a single sign-in route can be told from
    // closing just the top screen.
    m_router.path
            = {AuthRoute::of(AuthRoute::passwordReset), AuthRoute::newPasswordWith(u"553190"_s)};
    m_model->setPassword(u"n3w pass"_s);

    // True means that the request was made, not that it was accepted: the refusal is told by the
    // error. False is kept for calls that send nothing.
    EXPECT_TRUE(runTask(m_model->confirmPasswordReset(invalidCode)));
    EXPECT_EQ(m_model->error(), u"That reset link has expired. Ask for a new one."_s);
    EXPECT_EQ(m_model->password(), u"n3w pass"_s);
    EXPECT_EQ(m_router.path.size(), 2);

    EXPECT_TRUE(runTask(m_model->confirmPasswordReset(u"553190"_s)));
    EXPECT_EQ(m_over.lastRequest("accounts/password/reset/verified/").jsonBody(),
              (nlohmann::json {{"code", "553190"}, {"password", "n3w pass"}}));
    EXPECT_EQ(m_model->error(), std::nullopt);
    // The new password leaves the field once it is accepted, so the user types it again to sign
    // in.
    EXPECT_TRUE(m_model->password().isEmpty());
    EXPECT_EQ(m_model->notice(), u"Password updated. Sign in with your new password."_s);
    EXPECT_EQ(m_router.path, QList {AuthRoute::of(AuthRoute::login)});
}

TEST_F(AuthViewModelTest, AResetEmailAndANewVerificationEmailAreAskedFor)
{
    m_model->setEmail(u"maya@example.com"_s);
    QSignalSpy sent(m_model.get(), &AuthViewModel::passwordResetSentChanged);
    EXPECT_TRUE(runTask(m_model->requestPasswordReset()));
    EXPECT_TRUE(m_model->passwordResetSent());
    EXPECT_EQ(sent.count(), 1);
    EXPECT_EQ(m_over.lastRequest("accounts/password/reset/").jsonBody(),
              (nlohmann::json {{"email", "maya@example.com"}}));

    EXPECT_TRUE(runTask(m_model->resendVerification(newAccount)));
    EXPECT_EQ(m_over.lastRequest("accounts/signup/resend/").jsonBody(),
              (nlohmann::json {{"email", "new@orvanta.example"}}));
    EXPECT_EQ(m_model->error(), std::nullopt);
}

// A blank field stops either reset step before anything is sent, and says why.
TEST_F(AuthViewModelTest, ABlankResetStepGivesFalseAndSendsNothing)
{
    m_model->setEmail(u" \t"_s);
    EXPECT_FALSE(runTask(m_model->requestPasswordReset()));
    EXPECT_EQ(m_model->error(), u"Please fill in all fields."_s);
    EXPECT_FALSE(m_model->passwordResetSent());

    // Removes the first error, so that the same text found below must have been set by
    // confirmPasswordReset.
    m_model->clearScreenMessages();
    m_model->setPassword(u"  "_s);
    EXPECT_FALSE(runTask(m_model->confirmPasswordReset(u"553190"_s)));
    EXPECT_EQ(m_model->error(), u"Please fill in all fields."_s);
    EXPECT_EQ(m_model->password(), u"  "_s);
    EXPECT_TRUE(m_over.fake.requests().empty());
}

TEST_F(AuthViewModelTest, AnOperationWhileAnotherRunsGivesFalseAndSendsNothing)
{
    // Both fields are filled, so the false results below come from the running sign-in and not
    // from the blank-field check.
    m_model->setEmail(authText(SignInOverFake::quickAccount));
    m_model->setPassword(authText(SignInOverFake::accountPassword));
    m_over.holdNext(passwordLoginPath, Fake::Answer::json(signedInAnswer));
    auto signingIn = m_model->logIn();

    EXPECT_FALSE(runTask(m_model->requestPasswordReset()));
    EXPECT_FALSE(runTask(m_model->resendVerification(newAccount)));
    EXPECT_FALSE(runTask(m_model->confirmPasswordReset(u"553190"_s)));
    EXPECT_FALSE(m_model->passwordResetSent());

    m_over.releaseHeld();
    runTask(std::move(signingIn));
    // The log covers every path, so the one request in it is the sign-in and none of the three
    // refused calls sent anything.
    EXPECT_EQ(m_over.fake.requests().size(), 1u);
}

} // namespace
