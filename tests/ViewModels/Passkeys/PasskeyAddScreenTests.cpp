/*
 * Checks the screen for adding a passkey on two levels. The layout test maps plain state values to
 * what the screen shows, without a service or a screen. The other tests build real screens through
 * ScreenWiring, with a real PasskeyService over a scripted fake and a fake key ceremony. There,
 * requests finish asynchronously, so a test acts, runs until the model reaches the expected state
 * and only then checks the screen.
 */
#include "ViewModels/Passkeys/PasskeyAddScreen.h"

#include "Services/PasskeyService.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/FakePasskeyCeremony.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/ScreenWiring.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace PasskeyAddScreenTests {

using Phase = PasskeyAddViewModel::Phase;
using Body = PasskeyAddScreen::Body;
using AddAction = PasskeyAddScreen::Action;

TEST(PasskeyAddScreenLayoutTest, EachStateShowsItsBodyAndItsOneButton)
{
    // The state values are positional: the phase, whether a code is needed instead of a password,
    // whether that code was sent, whether the typed proof is complete, and the seconds left before
    // another code may be sent. Fields that a row leaves out take the defaults of State and
    // Layout.
    struct Case
    {
        const char *name;
        PasskeyAddScreen::State state;
        PasskeyAddScreen::Layout layout;
    };
    using S = PasskeyAddScreen::State;
    using L = PasskeyAddScreen::Layout;
    // Some rules run across the rows. A busy button stays enabled, but Return no longer acts. The
    // resend link is hidden while seconds remain, as with 42 or 30, and is enabled only in the
    // Proof phase with none left. During Loading, SendingCode or Creating it may show, but
    // disabled. Once a code is spent, the body falls back to the invitation even though the phase
    // is still Creating, and its button is enabled without being busy.
    const Case cases[] = {
            {"loading", S {Phase::Loading},
             L {.body = Body::Progress,
                .action = AddAction::CreatePasskey,
                .showsResendLink = true}},
            {"password, nothing typed", S {Phase::Proof},
             L {.body = Body::PasswordForm,
                .action = AddAction::CreatePasskey,
                .showsResendLink = true,
                .resendLinkEnabled = true}},
            {"password typed", S {Phase::Proof, false, false, true},
             L {.body = Body::PasswordForm,
                .action = AddAction::CreatePasskey,
                .actionEnabled = true,
                .returnActs = true,
                .showsResendLink = true,
                .resendLinkEnabled = true}},
            {"creating with the password", S {Phase::Creating},
             L {.body = Body::PasswordForm,
                .action = AddAction::CreatePasskey,
                .actionBusy = true,
                .actionEnabled = true,
                .showsResendLink = true}},
            {"code not sent", S {Phase::Proof, true},
             L {.body = Body::CodeInvitation,
                .action = AddAction::EmailCode,
                .actionEnabled = true,
                .returnActs = true,
                .showsResendLink = true,
                .resendLinkEnabled = true}},
            {"sending the first code", S {Phase::SendingCode, true},
             L {.body = Body::CodeInvitation,
                .action = AddAction::EmailCode,
                .actionBusy = true,
                .actionEnabled = true,
                .showsResendLink = true}},
            {"code sent, five digits, counting down", S {Phase::Proof, true, true, false, 42},
             L {.body = Body::CodeForm, .action = AddAction::CreatePasskey}},
            {"code sent, six digits", S {Phase::Proof, true, true, true, 0},
             L {.body = Body::CodeForm,
                .action = AddAction::CreatePasskey,
                .actionEnabled = true,
                .returnActs = true,
                .showsResendLink = true,
                .resendLinkEnabled = true}},
            {"sending a new code", S {Phase::SendingCode, true, true},
             L {.body = Body::CodeForm,
                .action = AddAction::CreatePasskey,
                .showsResendLink = true}},
            {"creating before the options answer", S {Phase::Creating, true, true},
             L {.body = Body::CodeForm,
                .action = AddAction::CreatePasskey,
                .actionBusy = true,
                .actionEnabled = true,
                .showsResendLink = true}},
            {"creating once the code is spent", S {Phase::Creating, true, false, false, 30},
             L {.body = Body::CodeInvitation,
                .action = AddAction::EmailCode,
                .actionEnabled = true}},
            {"a cancelled key during the cooldown", S {Phase::Proof, true, false, false, 30},
             L {.body = Body::CodeInvitation,
                .action = AddAction::EmailCode,
                .actionEnabled = true}},
            {"done", S {Phase::Done},
             L {.action = AddAction::Done,
                .actionEnabled = true,
                .returnActs = true,
                .showsResendLink = true}},
            {"unavailable", S {Phase::Unavailable}, L {.showsResendLink = true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const L layout = PasskeyAddScreen::layoutFor(c.state);
        // Comparing field by field lets a failure name the part that differs. A field added to
        // Layout goes unchecked until it gets a line here.
        EXPECT_EQ(layout.body, c.layout.body);
        EXPECT_EQ(layout.action, c.layout.action);
        EXPECT_EQ(layout.actionBusy, c.layout.actionBusy);
        EXPECT_EQ(layout.actionEnabled, c.layout.actionEnabled);
        EXPECT_EQ(layout.returnActs, c.layout.returnActs);
        EXPECT_EQ(layout.showsResendLink, c.layout.showsResendLink);
        EXPECT_EQ(layout.resendLinkEnabled, c.layout.resendLinkEnabled);
    }
}

class PasskeyAddScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The installed function captures this fixture, so every test installs its own before it
        // makes a screen.
        ScreenWiring<PasskeyAddScreen>::install([this] {
            // The service pointer is built from an empty owner, so it never deletes the service,
            // however many copies the model makes. The device name and the recording step finish
            // at once, which leaves the service's requests as what a test waits for.
            return PasskeyAddScreen::Dependencies {[this](std::shared_ptr<SecurityKeyPrompt>) {
                // Owned by the fake, which outlives every screen.
                const std::shared_ptr<PasskeyService> service {std::shared_ptr<PasskeyService>(),
                                                               &m_fake.service()};
                return PasskeyAddScreen::Parts {
                        PasskeyAddViewModel::create({
                                .service = service,
                                .ceremony = std::make_shared<TestSupport::FakePasskeyCeremony>(),
                                .deviceName = []() -> QCoro::Task<QString> { co_return u"Box"_s; },
                                .recordDevicePasskey = []() -> QCoro::Task<> { co_return; },
                        }),
                        [this] {
                            // Stands in for closing the key dialog, so a test can count how often
                            // the screen asks for that.
                            ++m_cancels;
                        }};
            }};
        });
    }

    ServiceOverFake<PasskeyService> m_fake;
    int m_cancels = 0;
};

TEST_F(PasskeyAddScreenTest, ASentCodeCountsItsCooldownDownOnceASecondUntilTheLinkReturns)
{
    // Requiring a code puts the screen on the code path. The script has to be in place before
    // appear() asks for the passkey state.
    m_fake.fake.script("GET", "auth/passkeys/",
                       Fake::Answer::json({{"enabled", true}, {"requiresCode", true}}));
    auto screen = std::make_unique<PasskeyAddScreen>();
    screen->appear();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->model()->phase() == Phase::Proof; }));
    EXPECT_FALSE(screen->countdown().isTicking());

    // No code has been sent yet, so the button's action is to email one rather than to create the
    // passkey.
    screen->act();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->model()->codeWasSent(); }));
    EXPECT_EQ(screen->model()->resendCooldown(), 60);
    EXPECT_TRUE(screen->countdown().isTicking());
    EXPECT_FALSE(screen->showsResendLink());

    // Ticking by hand lets the minute pass without waiting. This tick and the 59 in the loop make
    // up the 60 seconds.
    screen->countdown().tick();
    EXPECT_EQ(screen->model()->resendCooldown(), 59);
    for (int second = 0; second < 59; ++second)
        screen->countdown().tick();
    EXPECT_EQ(screen->model()->resendCooldown(), 0);
    EXPECT_TRUE(screen->showsResendLink());
    EXPECT_TRUE(screen->resendLinkEnabled());

    // A new code starts the count again.
    screen->sendCode();
    // The cooldown was 0 before sendCode(), so waiting for 60 shows that the new request was
    // answered and not that an old value remained.
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->model()->resendCooldown() == 60; }));
    EXPECT_TRUE(screen->countdown().isTicking());
    EXPECT_EQ(screen->countdown().remaining(), 60);
}

TEST_F(PasskeyAddScreenTest, ReturnActsOnlyWhereItPressesTheButtonAndDoneFinishesOnce)
{
    PasskeyAddScreen screen;
    int finished = 0;
    QObject::connect(&screen, &PasskeyAddScreen::finished, [&] { ++finished; });
    screen.appear();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen.model()->phase() == Phase::Proof; }));

    // The password is still empty, so the button is disabled and Return must not start a
    // registration.
    screen.submit();
    EXPECT_EQ(m_fake.fake.requestCount("POST", "auth/passkeys/register/options/"), 0u);
    screen.model()->setPassword(u"pw"_s);
    screen.submit();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen.model()->phase() == Phase::Done; }));
    // Creating the passkey doesn't close the screen by itself. The user first sees the done state,
    // and the next submit() presses Done.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(screen.createdPasskey().isValid());

    screen.submit();
    EXPECT_EQ(finished, 1);
}

TEST_F(PasskeyAddScreenTest, AScreenThatGoesEndsItsKeyDialog)
{
    {
        // The screen never appears and has no ceremony running, so the one cancel comes from its
        // destruction alone.
        PasskeyAddScreen screen;
    }
    EXPECT_EQ(m_cancels, 1);
}

} // namespace PasskeyAddScreenTests
