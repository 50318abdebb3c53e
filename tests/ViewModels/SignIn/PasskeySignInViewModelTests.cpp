/*
 * Drives a passkey sign-in from the options request to the start of the session, with a fake
 * service answering the requests and a fake ceremony in place of the key dialog. An attempt
 * fetches options, hands them to the ceremony, posts the assertion it gets back and then runs two
 * callbacks, one recording the passkey and one starting the session. The fixture writes both
 * callbacks to a single list, so their order can be checked as well as their absence. Failures are
 * injected at each of the three stages, and request counts show how far an attempt got.
 */
#include "ViewModels/SignIn/PasskeySignInViewModel.h"

#include "Models/PasskeyCeremonyError.h"
#include "Networking/APIError.h"
#include "Platform/JsonBody.h"
#include "Services/PasskeyPromptHistoryStore.h"
#include "Services/PasskeyService.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/FakePasskeyCeremony.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using FailureKind = PasskeyFailureKind;

namespace {

constexpr auto optionsPath = "auth/passkeys/authenticate/options/";
constexpr auto signInPath = "auth/passkeys/authenticate/";

class PasskeySignInViewModelTest : public ::testing::Test
{
protected:
    // The callbacks capture the fixture, so a model made here must not run once the fixture is
    // gone. Both append to the same list, as two separate lists could not show which came first.
    std::shared_ptr<PasskeySignInViewModel> newModel()
    {
        return PasskeySignInViewModel::create({
                .service = m_service,
                .ceremony = m_ceremony,
                .recordDevicePasskey
                = [this](const QString &userID) { m_events.append(u"record "_s + userID); },
                .signIn =
                        [this](const LoginResponse &response) {
                            m_events.append(u"session "_s + response.accessToken);
                        },
        });
    }

    std::size_t sentTo(const char *path) const { return m_fake.fake.requestCount("POST", path); }

    // Members are built in the order they stand: m_service points into this fake, and the
    // initialiser of m_model calls newModel(), which reads m_service and m_ceremony. m_service has
    // an empty owner, so dropping its last copy deletes nothing.
    ServiceOverFake<PasskeyService> m_fake;
    // Owned by the fake, which outlives the model.
    const std::shared_ptr<PasskeyService> m_service {std::shared_ptr<PasskeyService>(),
                                                     &m_fake.service()};
    const std::shared_ptr<TestSupport::FakePasskeyCeremony> m_ceremony
            = std::make_shared<TestSupport::FakePasskeyCeremony>();
    QStringList m_events;
    const std::shared_ptr<PasskeySignInViewModel> m_model = newModel();
};

TEST_F(PasskeySignInViewModelTest, ASignInRecordsTheDevicesPasskeyBeforeTheSessionStarts)
{
    QSignalSpy working(m_model.get(), &PasskeySignInViewModel::isWorkingChanged);

    EXPECT_TRUE(runTask(m_model->signInWithPasskey()));

    ASSERT_EQ(m_ceremony->asserted.size(), 1);
    EXPECT_EQ(m_ceremony->asserted[0],
              (PasskeyRequestOptions {u"Zr8fK1nQ6wYtA3uLm0cE5g"_s, u"app.orvanta.example"_s}));
    const auto sent = m_fake.lastRequest("POST", signInPath).jsonBody();
    EXPECT_EQ(sent["sessionId"], "pks_4e7d0b82");
    // Compared as parsed JSON, so spacing and key order do not matter.
    EXPECT_EQ(sent["credential"],
              nlohmann::json::parse(std::get<PasskeyAssertion>(m_ceremony->assertion)
                                            .jsonObject()
                                            .toJson()
                                            .toStdString()));
    // The demo user of the fake service signs in.
    EXPECT_EQ(m_events,
              (QStringList {u"record 3f6b1d2e-8a47-4c59-b0e3-91d7c2a5f864"_s,
                            u"session demo-access-3b9e6f10c2a84d57"_s}));
    EXPECT_FALSE(m_model->isWorking());
    // One change switches the flag on and the other switches it off.
    EXPECT_EQ(working.count(), 2);
    EXPECT_EQ(m_model->error(), std::nullopt);
}

TEST_F(PasskeySignInViewModelTest, ASecondTapWhileAnAttemptRunsGivesFalseAndChangesNothing)
{
    // Keeps the first attempt inside the ceremony until it is opened. Declared before the task, so
    // it outlives it.
    TestSupport::Gate sheet;
    m_ceremony->hold = &sheet;
    auto first = m_model->signInWithPasskey();
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_ceremony->asserted.size() == 1; }));
    // Attached only after the first attempt has reached the ceremony, so that attempt's own switch
    // to working is not counted and the refused tap must leave the count at 0.
    QSignalSpy working(m_model.get(), &PasskeySignInViewModel::isWorkingChanged);

    EXPECT_FALSE(runTask(m_model->signInWithPasskey()));
    EXPECT_EQ(working.count(), 0);
    EXPECT_EQ(sentTo(optionsPath), 1u);

    sheet.open();
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_EQ(m_ceremony->asserted.size(), 1);
    EXPECT_EQ(sentTo(signInPath), 1u);
}

TEST_F(PasskeySignInViewModelTest, EachFailureEndsInItsSentenceAndNothingAfterIt)
{
    // The general sentence is expected for a 401 without a text, while a 401 carrying a detail
    // gives the passkey sentence instead.
    const QString unauthorized = APIError::unauthorized().errorDescription();
    const struct
    {
        const char *name;
        // An empty options, ceremony or signIn leaves that stage to succeed or unreached; an empty
        // error means that no sentence is shown, as after a dismissal.
        std::optional<Fake::Answer> options;
        std::optional<PasskeyCeremonyError> ceremony;
        std::optional<Fake::Answer> signIn;
        std::optional<QString> error;
        int ceremonies;
        std::size_t signIns;
    } cases[] = {
            {"the key dialog dismissed",
             {},
             PasskeyCeremonyError::cancelled(),
             {},
             std::nullopt,
             1,
             0},
            {"no passkey on the key",
             {},
             PasskeyCeremonyError::from({.domain = u"libfido2"_s,
                                         .code = 46,
                                         .reason = u"FIDO_ERR_NO_CREDENTIALS"_s,
                                         .kind = FailureKind::noPasskey}),
             {},
             u"There is no passkey for this site on this device."_s,
             1,
             0},
            {"passkeys switched off",
             Fake::Answer::json({{"code", "passkeys_unavailable"}}, 503),
             {},
             {},
             u"Passkeys are not available right now."_s,
             0,
             0},
            {"a passkey the service does not accept",
             {},
             {},
             Fake::Answer::json({{"detail", "Credential pk_2a91c7 is unknown."}}, 401),
             u"We could not sign you in with that passkey."_s,
             1,
             1},
            {"a 401 without a text",
             {},
             {},
             Fake::Answer {.status = 401, .contentType = {}},
             unauthorized,
             1,
             1},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Scripted answers are used once, and each case reaches every route it scripts.
        if (testCase.options)
            m_fake.fake.script("POST", optionsPath, *testCase.options);
        if (testCase.signIn)
            m_fake.fake.script("POST", signInPath, *testCase.signIn);
        // The assertion stays set between cases, so a case without a ceremony error has to restore
        // the default. Otherwise the fourth case would still meet the missing passkey of the
        // second and never send its sign-in.
        if (testCase.ceremony)
            m_ceremony->assertion = *testCase.ceremony;
        else
            m_ceremony->assertion = TestSupport::FakePasskeyCeremony().assertion;
        m_ceremony->asserted.clear();
        // The fake counts requests over the whole loop, so each case is judged by the difference:
        // the last one starts at 1 and ends at 2, which gives 1.
        const std::size_t signInsBefore = sentTo(signInPath);

        // The same model throughout: the sentence of one attempt goes when the next starts.
        EXPECT_FALSE(runTask(m_model->signInWithPasskey()));

        EXPECT_EQ(m_model->error(), testCase.error);
        EXPECT_FALSE(m_model->isWorking());
        EXPECT_EQ(m_ceremony->asserted.size(), testCase.ceremonies);
        EXPECT_EQ(sentTo(signInPath) - signInsBefore, testCase.signIns);
        // The list is never cleared, so a callback from an earlier case would show here too.
        EXPECT_TRUE(m_events.isEmpty());
    }
}

TEST(PasskeySignInViewModel, TheDefaultRecordMarksThisComputerAsHoldingTheUsersPasskey)
{
    const TestSupport::ScopedPreferences preferences;
    // Stops the test before anything is recorded if the scoped preferences could not be set up.
    ASSERT_TRUE(preferences.isValid());
    PasskeySignInViewModel::recordDevicePasskeyAction(u"usr_8f2c41d7"_s);
    // A newly built store finds the mark, so it lives outside any one store object, and it is kept
    // per user: the other ID stays unmarked.
    EXPECT_TRUE(PasskeyPromptHistoryStore().history(u"usr_8f2c41d7"_s).deviceHasPasskey);
    EXPECT_FALSE(PasskeyPromptHistoryStore().history(u"usr_other"_s).deviceHasPasskey);
}

} // namespace
