/*
 * Takes the adding of a passkey from the list request, through a password or an e-mailed code, to
 * the key ceremony, the registration and the mark on the computer. A scripted fake service and a
 * fake key stand at the far ends, while the fixture keeps both, together with the phases seen
 * during the mark. Tests run the model's coroutines to their end, then compare its state with the
 * requests the fake received. A load has to come before a proof can be sent, because a new model
 * starts in Loading and leaves it only once the list answers.
 */
#include "ViewModels/Passkeys/PasskeyAddViewModel.h"

#include "Models/PasskeyCeremonyError.h"
#include "Services/PasskeyService.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/FakePasskeyCeremony.h"
#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace PasskeyAddViewModelTests {

using Phase = PasskeyAddViewModel::Phase;

// The options request carries the proof and the register request carries the credential, so the
// tests look at their bodies separately.
constexpr auto listPath = "auth/passkeys/";
constexpr auto optionsPath = "auth/passkeys/register/options/";
constexpr auto registerPath = "auth/passkeys/register/";
constexpr auto codePath = "auth/passkeys/register/code/";

// The error text matches no message expected below. A test that finds the right message therefore
// shows that the model chose it by the code and did not copy the answer's words.
Fake::Answer refusal(const char *code, int status = 400)
{
    return Fake::Answer::json({{"code", code}, {"error", "The service's own words."}}, status);
}

class PasskeyAddViewModelTest : public ::testing::Test
{
protected:
    // Replaces what m_watched points at, so the mark callback reads the phase of the newest model.
    // The callbacks read the fixture when they are called, which lets a test change m_deviceName
    // up to that moment.
    std::shared_ptr<PasskeyAddViewModel> newModel()
    {
        auto model = PasskeyAddViewModel::create({
                .service = m_service,
                .ceremony = m_ceremony,
                .deviceName = [this]() -> QCoro::Task<QString> { co_return m_deviceName; },
                .recordDevicePasskey = [this]() -> QCoro::Task<> {
                    // What the model shows while the mark is written.
                    m_recordedWhile.append(m_watched->phase());
                    // Makes the lambda a coroutine. Without it the body would be a plain function
                    // that returns no task.
                    co_return;
                },
        });
        // A plain pointer, because an owning one would keep the model alive and the last test
        // could not see it expire.
        m_watched = model.get();
        return model;
    }

    // Answers the list as an account that proves itself with an e-mailed code.
    void asksForCode()
    {
        m_fake.fake.script("GET", listPath,
                           Fake::Answer::json({{"enabled", true}, {"requiresCode", true}}),
                           FakeService::Repeat::Always);
    }

    // Loaded, with a sent code typed in full.
    void readyWithCode(const QString &code)
    {
        // The order matters: sendCode is refused outside Proof, so the load comes first, and a
        // sent code empties the field, so the typing comes last. Returns nothing because
        // ASSERT_TRUE needs a void function.
        asksForCode();
        runTask(m_model->load({}));
        ASSERT_TRUE(runTask(m_model->sendCode()));
        // Sending starts a cooldown of 60, which would turn away a second sendCode before it
        // reached the service.
        m_model->setResendCooldown(0);
        m_model->setCode(code);
    }

    nlohmann::json lastBody(const char *path) const
    {
        return m_fake.lastRequest("POST", path).jsonBody();
    }

    // Declared first and so destroyed last. The service pointer below is built on an empty
    // shared_ptr: it counts no owners and deletes nothing, and would dangle if the fake went
    // before it.
    ServiceOverFake<PasskeyService> m_fake;
    // Owned by the fake, which outlives the model.
    const std::shared_ptr<PasskeyService> m_service {std::shared_ptr<PasskeyService>(),
                                                     &m_fake.service()};
    const std::shared_ptr<TestSupport::FakePasskeyCeremony> m_ceremony
            = std::make_shared<TestSupport::FakePasskeyCeremony>();
    QString m_deviceName = u"Ada's laptop"_s;
    // Gets one entry for each write of the mark, so an empty list also proves that no mark was
    // written.
    QList<Phase> m_recordedWhile;
    // The model last made, alive while a registration holds it.
    PasskeyAddViewModel *m_watched = nullptr;
    // Has to stay last. Its initializer calls newModel, which reads the service and the ceremony
    // and sets m_watched; declared above m_watched, it would have that pointer reset to null right
    // afterwards.
    std::shared_ptr<PasskeyAddViewModel> m_model = newModel();
};

// Nothing is scripted, so the fake's own answers apply: an account with passkeys on that proves
// itself with its password.
TEST_F(PasskeyAddViewModelTest, APasswordProofRegistersTheKeysCredentialAndMarksTheComputer)
{
    runTask(m_model->load({}));
    ASSERT_EQ(m_model->phase(), Phase::Proof);
    EXPECT_FALSE(m_model->asksForCode());
    EXPECT_FALSE(m_model->canSubmit());
    // The space at the end belongs to the password and has to reach the service, unlike the spaces
    // around a computer's name.
    m_model->setPassword(u"correct horse "_s);
    ASSERT_TRUE(m_model->canSubmit());

    runTask(m_model->create());

    EXPECT_EQ(lastBody(optionsPath), (nlohmann::json {{"currentPassword", "correct horse "}}));
    const nlohmann::json sent = lastBody(registerPath);
    EXPECT_EQ(sent["name"], "Ada's laptop");
    // c0ffee01 in base64url, with no padding.
    EXPECT_EQ(sent["credential"]["id"], "wP_uAQ");
    EXPECT_EQ(sent["credential"]["rawId"], "wP_uAQ");
    EXPECT_EQ(sent["credential"]["authenticatorAttachment"], "cross-platform");
    ASSERT_TRUE(m_model->created());
    EXPECT_EQ(m_model->created()->id, u"pk_2a91c7"_s);
    // Success erases the password, whereas a failed try keeps it.
    EXPECT_EQ(m_model->password(), QString());
    EXPECT_EQ(m_model->error(), std::nullopt);
    // The computer is marked before the screen says so.
    EXPECT_EQ(m_recordedWhile, QList<Phase> {Phase::Creating});
    EXPECT_EQ(m_model->phase(), Phase::Done);
}

TEST_F(PasskeyAddViewModelTest, TheComputersNameIsCutToEightyCharactersThenTrimmed)
{
    // One space, 78 letters, one space and a z make 81 characters, and 19 more make 100. The cut
    // at 80 drops the z and what follows, then trimming takes both spaces and leaves 78 letters.
    // Trimming first would free a place and let the z into the name.
    const QString eightyOne = u" "_s + u"k"_s.repeated(78) + u" "_s + u"z"_s;
    struct Case
    {
        const char *name;
        QString deviceName;
        std::optional<QString> registered;
    };
    // Each of these emoji takes two UTF-16 units, so a cut by QString length would keep 40 of them
    // where 80 are expected.
    const Case cases[] = {
            {"spaces around", u"  Ada's laptop \n"_s, u"Ada's laptop"_s},
            {"100 characters: the first 80, trimmed", eightyOne + u"y"_s.repeated(19),
             u"k"_s.repeated(78)},
            {"80 emoji are 80 characters", u"\U0001F511"_s.repeated(90),
             u"\U0001F511"_s.repeated(80)},
            {"only spaces: no name", u"   "_s, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_deviceName = c.deviceName;
        // The model of the case before has ended in Done, so each case starts from a new one.
        m_model = newModel();
        runTask(m_model->load({}));
        m_model->setPassword(u"pw"_s);
        runTask(m_model->create());
        ASSERT_EQ(m_model->phase(), Phase::Done);
        const nlohmann::json sent = lastBody(registerPath);
        // A name that trims to nothing is left out of the body altogether, not sent as null or as
        // empty text.
        if (c.registered)
            EXPECT_EQ(sent["name"], c.registered->toStdString());
        else
            EXPECT_FALSE(sent.contains("name"));
    }
}

TEST_F(PasskeyAddViewModelTest, AKeyWithoutAnAttachmentSendsNone)
{
    // std::get throws if the ceremony holds an error, so this relies on the fake starting out with
    // a registration.
    std::get<PasskeyRegistration>(m_ceremony->registration).attachment.reset();
    runTask(m_model->load({}));
    m_model->setPassword(u"pw"_s);
    runTask(m_model->create());
    EXPECT_FALSE(lastBody(registerPath)["credential"].contains("authenticatorAttachment"));
}

TEST_F(PasskeyAddViewModelTest, TheCodeFieldKeepsDecimalDigitsOfAnyScriptAsAsciiUpToSix)
{
    struct Case
    {
        const char *name;
        QString typed;
        QString stored;
    };
    // The two digits beyond the basic plane are surrogate pairs, so the text has to be read by
    // code point. The fraction and the Roman numeral have numeric values but are not decimal
    // digits, which leaves 1 and 2 of that text.
    const Case cases[] = {
            {"groups with a space and a dash", u"12 3-456"_s, u"123456"_s},
            {"a seventh digit", u"1234567"_s, u"123456"_s},
            {"letters alone", u"abcdef"_s, QString()},
            {"Arabic-Indic digits", u"\u0661\u0662\u0663\u0664\u0665\u0666"_s, u"123456"_s},
            {"digits beyond the basic plane", u"\U0001D7CF\U0001D7D0"_s, u"12"_s},
            {"a vulgar fraction and a Roman numeral are no digits", u"\u00BD1\u216B2"_s, u"12"_s},
            {"full-width digits", u"\uFF19\uFF18"_s, u"98"_s},
    };
    // One model serves all the cases, still unloaded: setCode replaces the whole field and works
    // in any phase tried here, Loading included.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_model->setCode(c.typed);
        EXPECT_EQ(m_model->code(), c.stored);
    }
}

TEST_F(PasskeyAddViewModelTest, OnlyANewCodeClearsTheError)
{
    readyWithCode(u"000000"_s);
    runTask(m_model->create());
    ASSERT_TRUE(m_model->error());

    // The refusal has already emptied the field, so this is no change and the message stays.
    m_model->setCode(QString());
    EXPECT_TRUE(m_model->error()) << "the same, empty, code";
    m_model->setCode(u"12"_s);
    EXPECT_EQ(m_model->error(), std::nullopt);
}

TEST_F(PasskeyAddViewModelTest, ACodeProofNeedsASentCodeOfSixDigitsInProof)
{
    asksForCode();
    runTask(m_model->load({}));
    m_model->setCode(u"123456"_s);
    EXPECT_FALSE(m_model->canSubmit()) << "no code was sent";
    // Calling create without a valid proof returns quietly; the request count shows that it
    // stopped before the service.
    runTask(m_model->create());
    EXPECT_EQ(m_fake.fake.requestCount("POST", optionsPath), 0u);

    ASSERT_TRUE(runTask(m_model->sendCode()));
    m_model->setCode(u"12345"_s);
    EXPECT_FALSE(m_model->canSubmit());
    m_model->setCode(u"123456"_s);
    EXPECT_TRUE(m_model->canSubmit());
    runTask(m_model->create());
    EXPECT_EQ(lastBody(optionsPath), (nlohmann::json {{"code", "123456"}}));
    EXPECT_EQ(m_model->phase(), Phase::Done);
    // The registration used the code up, so the model no longer counts one as sent.
    EXPECT_FALSE(m_model->codeWasSent());
}

TEST_F(PasskeyAddViewModelTest, ASentCodeWritesItsStateInOrderAndStartsTheCooldown)
{
    asksForCode();
    runTask(m_model->load({}));
    QStringList writes;
    // The inner lambda outlives this call, so it copies the name and refers only to the list,
    // which lives as long as the test.
    const auto note = [&](const char *name) {
        return [&writes, name] {
            writes.append(QString::fromLatin1(name));
        };
    };
    QObject::connect(m_model.get(), &PasskeyAddViewModel::codeWasSentChanged, note("sent"));
    QObject::connect(m_model.get(), &PasskeyAddViewModel::errorChanged, note("error"));
    QObject::connect(m_model.get(), &PasskeyAddViewModel::resendCooldownChanged, note("cooldown"));
    QObject::connect(m_model.get(), &PasskeyAddViewModel::phaseChanged, note("phase"));
    // A leftover that the sending has to clear.
    m_model->setCode(u"99"_s);

    EXPECT_TRUE(runTask(m_model->sendCode()));

    // The first phase change leaves Proof and the last returns to it, so the form comes back with
    // the sent flag and the cooldown already set. No error entry appears, as there was no error to
    // clear.
    EXPECT_EQ(writes, (QStringList {u"phase"_s, u"sent"_s, u"cooldown"_s, u"phase"_s}));
    EXPECT_EQ(m_model->phase(), Phase::Proof);
    EXPECT_TRUE(m_model->codeWasSent());
    EXPECT_EQ(m_model->code(), QString());
    EXPECT_EQ(m_model->resendCooldown(), 60);
    EXPECT_EQ(m_fake.fake.requestCount("POST", codePath), 1u);
}

TEST_F(PasskeyAddViewModelTest, NoCodeIsAskedForDuringTheCooldownOrOutsideProof)
{
    asksForCode();
    EXPECT_FALSE(runTask(m_model->sendCode())) << "still loading";
    runTask(m_model->load({}));
    // Set by hand with no code sent, so the cooldown alone is what blocks the next call.
    m_model->setResendCooldown(5);
    EXPECT_FALSE(runTask(m_model->sendCode()));
    EXPECT_EQ(m_fake.fake.requestCount("POST", codePath), 0u);
    EXPECT_FALSE(m_model->codeWasSent());
    EXPECT_EQ(m_model->resendCooldown(), 5);
    EXPECT_EQ(m_model->phase(), Phase::Proof);
}

TEST_F(PasskeyAddViewModelTest, ARefusedCodeEmailKeepsWhatWasThere)
{
    readyWithCode(u"123456"_s);
    // Meets the second sending, since readyWithCode has already had its first one accepted.
    m_fake.fake.script("POST", codePath, refusal("passkey_code_resend_too_soon", 429));

    EXPECT_FALSE(runTask(m_model->sendCode()));

    EXPECT_EQ(m_model->error(), u"Wait a minute before asking for another code."_s);
    EXPECT_EQ(m_model->phase(), Phase::Proof);
    EXPECT_TRUE(m_model->codeWasSent());
    EXPECT_EQ(m_model->code(), u"123456"_s);
}

TEST_F(PasskeyAddViewModelTest, ARefusedCodeEmptiesTheFieldAndAnExpiredOneAsksForANewCode)
{
    struct Case
    {
        QString code;
        QString message;
        bool stillSent;
    };
    // The fake service refuses these codes by their service codes.
    const Case cases[] = {
            {u"000000"_s, u"That code is not right. Check the email and try again."_s, true},
            {u"111111"_s, u"That code has expired. Send a new code and try again."_s, false},
            {u"222222"_s, u"Too many wrong tries. Send a new code and try again."_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        m_model = newModel();
        // Works on m_model, so the new model has to be in place before this call.
        readyWithCode(c.code);
        runTask(m_model->create());
        EXPECT_EQ(m_model->phase(), Phase::Proof);
        EXPECT_EQ(m_model->error(), c.message);
        EXPECT_EQ(m_model->code(), QString());
        // A wrong code can be typed again from the same email, while an expired one or too many
        // tries need a new sending.
        EXPECT_EQ(m_model->codeWasSent(), c.stillSent);
        // The code is refused at the options request, before the key is asked for anything.
        EXPECT_TRUE(m_ceremony->created.isEmpty());
    }
}

TEST_F(PasskeyAddViewModelTest, ACancelledKeyAfterTheOptionsSpendsTheCodeAndSaysNothing)
{
    // The service has accepted the code by the time the key is cancelled, so the code is spent
    // although no passkey came of it. Cancelling is the user's own choice and shows no message.
    m_ceremony->registration = PasskeyCeremonyError::cancelled();
    readyWithCode(u"123456"_s);

    runTask(m_model->create());

    EXPECT_EQ(m_model->phase(), Phase::Proof);
    EXPECT_EQ(m_model->error(), std::nullopt);
    EXPECT_EQ(m_model->code(), QString());
    EXPECT_FALSE(m_model->codeWasSent());
    EXPECT_FALSE(m_model->canSubmit());
    EXPECT_FALSE(m_model->created());
}

TEST_F(PasskeyAddViewModelTest, AFailedRegistrationKeepsThePasswordForTheNextTry)
{
    struct Case
    {
        const char *name;
        std::function<void()> fail;
        QString message;
    };
    // The three cases fail at successive steps: the options request, the register request and the
    // key itself. The first needs no setup because the fake refuses that password on its own.
    const Case cases[] = {
            {"a wrong password", [] {},
             u"That is not your current password. Check it and try again."_s},
            {"a refused registration",
             [this] { m_fake.fake.script("POST", registerPath, refusal("too_many_passkeys")); },
             u"You have reached the limit of passkeys. Remove one to add another."_s},
            {"a failing key", [this] { m_ceremony->registration = PasskeyCeremonyError::failed(); },
             *PasskeyCeremonyError::failed().message()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_model = newModel();
        runTask(m_model->load({}));
        // The expected message tells which case is running, and only the first one types the
        // password that the fake refuses.
        const QString typed
                = c.message.startsWith(u"That is not"_s) ? u"wrong-password"_s : u"secret"_s;
        m_model->setPassword(typed);
        c.fail();
        runTask(m_model->create());
        EXPECT_EQ(m_model->phase(), Phase::Proof);
        EXPECT_EQ(m_model->error(), c.message);
        EXPECT_EQ(m_model->password(), typed);
        EXPECT_FALSE(m_model->created());
        EXPECT_TRUE(m_model->canSubmit()) << "pressing again sends the same password";
        EXPECT_TRUE(m_recordedWhile.isEmpty());
        // Puts back the registration of a fresh fake, so a failing key does not carry over into
        // another case.
        m_ceremony->registration = TestSupport::FakePasskeyCeremony().registration;
    }
}

TEST_F(PasskeyAddViewModelTest, TheListDecidesTheProofAndWhetherPasskeysAreOffered)
{
    m_fake.fake.script("GET", listPath, Fake::Answer::json({{"enabled", false}}));
    runTask(m_model->load({}));
    EXPECT_EQ(m_model->phase(), Phase::Unavailable);

    // Unavailable is not final: a later list that offers passkeys opens the form.
    m_fake.fake.script("GET", listPath,
                       Fake::Answer::json({{"enabled", true}, {"requiresCode", true}}));
    runTask(m_model->load({}));
    EXPECT_EQ(m_model->phase(), Phase::Proof);
    EXPECT_TRUE(m_model->asksForCode());
}

TEST_F(PasskeyAddViewModelTest, AFailedListShowsItsMessageOverTheFormItHad)
{
    // With no list to decide the proof, the model falls back to its password form instead of
    // staying in Loading.
    m_fake.fake.script("GET", listPath, refusal("passkeys_unavailable", 503));
    runTask(m_model->load({}));
    EXPECT_EQ(m_model->phase(), Phase::Proof);
    EXPECT_FALSE(m_model->asksForCode());
    EXPECT_EQ(m_model->error(), u"Passkeys are not available right now."_s);
}

TEST_F(PasskeyAddViewModelTest, ALoadStoppedWithItsScreenWritesNothing)
{
    Async::CancellationScope screen;
    // If this answer were applied the phase would become Unavailable, so finding Loading at the
    // end proves that it was dropped.
    Fake::Answer held = Fake::Answer::json({{"enabled", false}});
    held.held = true;
    m_fake.fake.script("GET", listPath, held);
    auto loading = m_model->load(screen.token());
    // Waits until the request has reached the fake, so that the cancel strikes a load already
    // under way.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_fake.fake.heldCount() == 1; }));
    screen.cancel();
    runTask(std::move(loading));
    EXPECT_EQ(m_model->phase(), Phase::Loading);
    EXPECT_EQ(m_model->error(), std::nullopt);
}

TEST_F(PasskeyAddViewModelTest, ARegistrationUnderWayKeepsItsModelAliveAndFinishes)
{
    TestSupport::Gate key;
    m_ceremony->hold = &key;
    runTask(m_model->load({}));
    m_model->setPassword(u"pw"_s);
    // A QCoro task starts running when it is called, so create gets as far as the closed gate
    // without runTask.
    auto creating = m_model->create();
    const std::weak_ptr<PasskeyAddViewModel> model = m_model;
    ASSERT_TRUE(TestSupport::runUntil([&] { return key.waiting() == 1; }));
    // Drops the fixture's owning pointer, leaving the registration under way as the model's only
    // owner.
    m_model.reset();
    ASSERT_FALSE(model.expired());

    key.open();
    // The mark callback reads m_watched here, which is valid only because the coroutine still
    // holds the model.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_recordedWhile.isEmpty(); }));
    runTask(std::move(creating));
    EXPECT_TRUE(model.expired());
}

} // namespace PasskeyAddViewModelTests
