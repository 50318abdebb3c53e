/*
 * Drives the change-password form from typed text to stored tokens, first with a service whose
 * answers the test releases by hand, then with the real service over an in-process fake. The form
 * checks its fields before anything is sent, sends one request at a time, and gives the new token
 * pair to a callback after asking a second callback whether the user is still signed in. Holding
 * the answer back lets a test look at the loading state, sign out or destroy the form in between.
 * The fixture owns the service and both callbacks' data, so these outlast a form made by
 * makeModel().
 */
#include "ViewModels/Account/ChangePasswordViewModel.h"

#include "Networking/APIError.h"
#include "Services/PasswordChanging.h"
#include "Services/PendingAnswers.h"
#include "Services/SignInOverFake.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace ChangePasswordViewModelTests {

// Notes the two passwords before it suspends, so a test can read sent as soon as submit() returns,
// while the request is still open. The request ends when the test answers or fails it through
// answers.
class HeldPasswordChange final : public PasswordChanging
{
public:
    QCoro::Task<SessionTokens> changePassword(const QString &currentPassword,
                                              const QString &newPassword,
                                              Async::CancellationToken token) override
    {
        sent.append({currentPassword, newPassword});
        auto waiting = answers.next(std::move(token));
        co_return co_await waiting;
    }

    TestSupport::PendingAnswers<SessionTokens> answers;
    QList<std::pair<QString, QString>> sent;
};

const SessionTokens newPair {u"access-2"_s, u"refresh-2"_s};

class ChangePasswordViewModelTest : public ::testing::Test
{
protected:
    // Requests a test left open are failed here, so that no coroutine still waits when the
    // fixture's members go.
    void TearDown() override { service->answers.failUnanswered(); }

    std::unique_ptr<ChangePasswordViewModel> makeModel()
    {
        // Both callbacks capture the fixture and not the model. signedIn is read when the model
        // asks, so a test can change it while a request is open.
        return std::make_unique<ChangePasswordViewModel>(
                service, [this](const SessionTokens &tokens) { stored.append(tokens); },
                [this] { return signedIn; });
    }

    void type(ChangePasswordViewModel &model, const QString &current, const QString &replacement,
              const QString &confirmation)
    {
        model.setCurrentPassword(current);
        model.setNewPassword(replacement);
        model.setConfirmPassword(confirmation);
    }

    std::shared_ptr<HeldPasswordChange> service = std::make_shared<HeldPasswordChange>();
    QList<SessionTokens> stored;
    bool signedIn = true;
};

TEST_F(ChangePasswordViewModelTest, ChecksInOrderAndSendsNothingThatFails)
{
    // Each of these emoji takes two UTF-16 units, so the string's size is 14 although it holds
    // seven characters. A check on size() would let it through.
    const QString sevenEmoji = u"\U0001F600"_s.repeated(7);
    struct Case
    {
        const char *name;
        QString current, replacement, confirmation;
        std::optional<QString> error;
    };
    const QString tooShort = u"New password must be at least 8 characters."_s;
    // The first case breaks every rule and expects only the message about the current password,
    // which fixes that check as the first. The length check ignores the spaces at the edges: the
    // padded text is 13 long and counts as 7. The confirmation is compared untrimmed, so
    // "secret123 " and "secret123" differ.
    const Case cases[] = {
            {"a current password of spaces, every field wrong", u"   "_s, u"x"_s, u"y"_s,
             u"Enter your current password."_s},
            {"a tab and a no-break space are trimmed", u"\t\u00A0"_s, u"longenough"_s,
             u"longenough"_s, u"Enter your current password."_s},
            {"seven characters in spaces", u"old"_s, u"   1234567   "_s, u"   1234567   "_s,
             tooShort},
            {"seven emoji", u"old"_s, sevenEmoji, sevenEmoji, tooShort},
            {"seven letters with combining accents", u"old"_s, u"e\u0301"_s.repeated(7),
             u"e\u0301"_s.repeated(7), tooShort},
            {"different confirmation", u"old"_s, u"12345678"_s, u"12345679"_s,
             u"Passwords don't match."_s},
            {"an edge space only in the new password", u"old"_s, u"secret123 "_s, u"secret123"_s,
             u"Passwords don't match."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto model = makeModel();
        type(*model, c.current, c.replacement, c.confirmation);
        // This returns although nobody answers the service, because a form that fails its checks
        // ends before it sends a request.
        runTask(model->changePassword());
        EXPECT_EQ(model->error(), c.error);
        EXPECT_FALSE(model->isLoading());
        EXPECT_EQ(model->currentPassword(), c.current) << "the typed text stays";
    }
    EXPECT_TRUE(service->sent.isEmpty());
}

TEST_F(ChangePasswordViewModelTest, PasswordsThatPassAreSentAsTyped)
{
    struct Case
    {
        const char *name;
        QString current, replacement;
    };
    // The trimming for the length check removes spaces but not a line break: "1234567\n" counts as
    // 8 and passes. Trimming serves the checks alone, so " old " must reach the service with both
    // its spaces.
    const Case cases[] = {
            {"eight emoji", u"old"_s, u"\U0001F600"_s.repeated(8)},
            {"exactly eight", u" old "_s, u"12345678"_s},
            {"a trailing line break counts", u"old"_s, u"1234567\n"_s},
            {"edge spaces stay", u"old "_s, u"secret123 "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one service, so the list is emptied for sent.at(0) to be this case's
        // request.
        service->sent.clear();
        auto model = makeModel();
        type(*model, c.current, c.replacement, c.replacement);
        model->submit();
        EXPECT_EQ(model->error(), std::nullopt);
        EXPECT_TRUE(model->isLoading());
        model->submit();
        ASSERT_EQ(service->sent.size(), 1) << "no second change while one runs";
        EXPECT_EQ(service->sent.at(0), std::make_pair(c.current, c.replacement));
        // Ends the open request before this case's model goes, so that the next case starts with
        // none waiting.
        service->answers.failUnanswered();
    }
}

TEST_F(ChangePasswordViewModelTest, StoresThePairBeforeReportingSuccess)
{
    auto model = makeModel();
    type(*model, u"old"_s, u"12345678"_s, u"12345678"_s);
    // The slot runs directly inside the signal's emission, so it sees stored as it is at that
    // moment. The flag turns false if success is announced while the list is still empty, which
    // would let a listener act before the new tokens are in place.
    bool succeededWhenStored = true;
    QObject::connect(model.get(), &ChangePasswordViewModel::didSucceedChanged, model.get(),
                     [&] { succeededWhenStored = !stored.isEmpty(); });
    model->submit();
    service->answers.answer(0, newPair);
    EXPECT_EQ(stored, QList {newPair});
    EXPECT_TRUE(succeededWhenStored);
    EXPECT_TRUE(model->didSucceed());
    EXPECT_FALSE(model->isLoading());
}

TEST_F(ChangePasswordViewModelTest, AnAnswerAfterSignOutStoresNothing)
{
    auto model = makeModel();
    type(*model, u"old"_s, u"12345678"_s, u"12345678"_s);
    model->submit();
    // The sign-out falls between the request and its answer, so the model has to ask again once
    // the answer is there; a check made only before sending would store tokens for a user who has
    // left. The outcome is silent: neither success nor an error.
    signedIn = false;
    service->answers.answer(0, newPair);
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_FALSE(model->didSucceed());
    EXPECT_EQ(model->error(), std::nullopt);
    EXPECT_FALSE(model->isLoading());
}

TEST_F(ChangePasswordViewModelTest, APairAnsweredAfterTheFormWentIsStillStored)
{
    auto model = makeModel();
    type(*model, u"old"_s, u"12345678"_s, u"12345678"_s);
    model->submit();
    // The form goes while its request is open. Storing the pair must therefore depend on nothing
    // that the model owns, since the coroutine goes on after the model is destroyed.
    model.reset();
    service->answers.answer(0, newPair);
    EXPECT_EQ(stored, QList {newPair}) << "the old pair no longer works";
}

TEST_F(ChangePasswordViewModelTest, FailureTextsByKind)
{
    const QString generic = u"Could not update password. Try again."_s;
    struct Case
    {
        const char *name;
        APIError error;
        QString text;
    };
    // A text from the service is shown only if it isn't empty. Field messages are joined by key
    // and not in the order given: currentPassword sorts before newPassword, so "Wrong." comes
    // first. A custom error's own text isn't shown in this form.
    const Case cases[] = {
            {"a refusal with a text", APIError::serverError(400, u"Too weak."_s), u"Too weak."_s},
            {"a refusal with an empty text", APIError::serverError(400, u""_s), generic},
            {"a refusal without a text", APIError::serverError(500, std::nullopt), generic},
            {"field messages in key order",
             APIError::invalidFields(
                     {{u"newPassword"_s, u"Too common."_s}, {u"currentPassword"_s, u"Wrong."_s}}),
             u"Wrong. Too common."_s},
            {"no field messages", APIError::invalidFields({}), generic},
            {"unauthorized", APIError::unauthorized(), generic},
            {"not found", APIError::notFound(), generic},
            {"no answer", APIError::noResponse(), generic},
            {"a custom text", APIError::custom(u"Update the app."_s), generic},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangePasswordViewModel::failureMessage(c.error), c.text);
    }
    // An exception that is no APIError must be accepted as well, and its what() text must not
    // reach the screen.
    EXPECT_EQ(ChangePasswordViewModel::failureMessage(std::runtime_error("disk")), generic);
}

// Against the in-process fake service, through the real authentication service and token store.
class ChangePasswordOverFakeTest : public ::testing::Test
{
protected:
    // Declared before over, so it is in place when the service and token store are made and goes
    // only after they are gone.
    TestSupport::ScopedPreferences preferences;
    SignInOverFake over;
};

TEST_F(ChangePasswordOverFakeTest, TheServiceGetsTheTypedTextsAndTheStoreTheNewPair)
{
    ChangePasswordViewModel model(
            over.service,
            [this](const SessionTokens &tokens) {
                over.tokens->storeSession(tokens.access, tokens.refresh);
            },
            [] { return true; });
    model.setCurrentPassword(u"orvanta-demo"_s);
    model.setNewPassword(u"secret123 "_s);
    model.setConfirmPassword(u"secret123 "_s);
    runTask(model.changePassword());
    ASSERT_TRUE(model.didSucceed()) << model.errorText().toStdString();
    // The trailing space must survive into the JSON, and the confirmation isn't part of the
    // request.
    EXPECT_EQ(
            over.lastRequest("auth/password/change/").jsonBody(),
            (nlohmann::json {{"currentPassword", "orvanta-demo"}, {"newPassword", "secret123 "}}));
    // The test sets neither of these tokens itself, so finding them in the store shows that the
    // pair went from the fake's answer through the callback.
    EXPECT_EQ(over.tokens->accessToken(), u"demo-access-after-change-9d41e7b2"_s);
    EXPECT_EQ(over.tokens->refreshToken(), u"demo-refresh-after-change-2f86c0a3"_s);
}

TEST_F(ChangePasswordOverFakeTest, TheServicesRefusalsAreShown)
{
    struct Case
    {
        const char *name;
        QString current, replacement, text;
    };
    // Both new passwords have at least eight characters ("password123" has 11) and match their
    // confirmation, so they pass the form's own checks and the refusal can come only from the
    // service.
    const Case cases[] = {
            {"a wrong current password", u"wrong-password"_s, u"12345678"_s,
             u"Your current password is incorrect."_s},
            {"a common new password", u"orvanta-demo"_s, u"password123"_s,
             u"This password is too common."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChangePasswordViewModel model(
                over.service, [](const SessionTokens &) { FAIL() << "nothing to store"; },
                [] { return true; });
        model.setCurrentPassword(c.current);
        model.setNewPassword(c.replacement);
        model.setConfirmPassword(c.replacement);
        runTask(model.changePassword());
        EXPECT_EQ(model.errorText(), c.text);
        EXPECT_FALSE(model.didSucceed());
        EXPECT_EQ(model.newPassword(), c.replacement);
    }
}

} // namespace ChangePasswordViewModelTests
