/*
 * Tests the passkey button and the security key dialog with a fake ceremony in place of a real
 * key. For the button, a test chooses what the ceremony will answer, clicks, and waits for the
 * recorded assertions, the sessions or the error line. For the dialog, a test plays the ceremony's
 * part: it calls the prompt directly, answers through the view, and checks what the pending task
 * returns. Cancels are counted over a whole test, so later checks include the earlier ones.
 */
#include "SignInViewTest.h"

#include "Models/PasskeyCeremonyError.h"
#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SignIn/SecurityKeyDialogState.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr auto optionsPath = "auth/passkeys/authenticate/options/";

class PasskeySignInControlTest : public SignInViewTest
{
protected:
    void SetUp() override
    {
        SignInViewTest::SetUp();
        // The control is loaded by itself with no extra properties, and a failed load stops here
        // before its width is set.
        QQuickItem *control = m_view.load(u"PasskeySignInControl"_s, {}, {420, 360});
        ASSERT_TRUE(control);
        // As wide as the sign-in screen's column makes it.
        control->setWidth(420);
        m_view.settle();
    }

    QString errorLine() const { return m_view.text(u"passkey-sign-in-error"_s); }
    bool isEnabled() const { return m_view.find(u"passkey-sign-in"_s)->isEnabled(); }
};

TEST_F(PasskeySignInControlTest, ADoublePressRunsOneCeremonyAndSignsIn)
{
    TestSupport::Gate key;
    // The ceremony waits at this gate once it has begun, which keeps the first sign-in unfinished
    // for as long as the second press needs.
    m_ceremony->hold = &key;
    m_view.click(u"passkey-sign-in"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_ceremony->asserted.size() == 1; }));
    m_view.settle();
    EXPECT_FALSE(isEnabled());
    // Pressed while the button is disabled. The counts below must stay at 1 for both the ceremony
    // and the request for its options.
    m_view.click(u"passkey-sign-in"_s);

    key.open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_router.sessions.isEmpty(); }));
    m_view.settle();
    EXPECT_EQ(m_ceremony->asserted.size(), 1);
    EXPECT_EQ(m_passkeys->fake.requestCount("POST", optionsPath), 1u);
    EXPECT_TRUE(isEnabled());
    EXPECT_EQ(errorLine(), QString());
}

TEST_F(PasskeySignInControlTest, ACancelShowsNothingEvenAfterAFailureAndAFailureShowsItsLine)
{
    m_ceremony->assertion = PasskeyCeremonyError::failed();
    m_view.click(u"passkey-sign-in"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !errorLine().isEmpty(); }));
    EXPECT_EQ(errorLine(),
              u"We could not use a passkey on this device. Check that your security key is plugged "
              "in and try again."_s);
    screenshotAll(u"PasskeySignInControl-failed"_s);

    m_ceremony->assertion = PasskeyCeremonyError::cancelled();
    m_view.click(u"passkey-sign-in"_s);
    // The total is 2 because the failed attempt was recorded too. The button may still be enabled
    // just after the click, so waiting for that alone could end before the second ceremony had
    // started.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_ceremony->asserted.size() == 2; }));
    ASSERT_TRUE(TestSupport::runUntil([&] { return isEnabled(); }));
    EXPECT_EQ(errorLine(), QString());
    EXPECT_FALSE(m_view.find(u"passkey-sign-in-error"_s)->isVisible());
    EXPECT_TRUE(m_router.sessions.isEmpty());
}

// The ceremony asks through the dialog; the dialog answers the ceremony.
TEST_F(PasskeySignInControlTest, TheDialogAsksForTheKeyAndItsPinAndItsCancelEndsTheCeremony)
{
    // The fixture holds the dialog as a prompt; the cast reaches its step, which the checks below
    // read.
    auto *dialog = dynamic_cast<SecurityKeyDialogState *>(m_prompt.get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(m_view.find(u"security-key-dialog"_s), nullptr);

    dialog->askToInsertKey();
    ASSERT_TRUE(m_view.waitFor(u"security-key-dialog-message"_s));
    EXPECT_EQ(m_view.text(u"security-key-dialog-message"_s), u"Insert your security key."_s);
    screenshotAll(u"SecurityKeyDialog-insert"_s);

    // The task stays pending while the view is used, and runTask later collects its result.
    auto asking = dialog->askForPin();
    m_view.settle();
    EXPECT_EQ(m_view.text(u"security-key-dialog-message"_s), u"Enter your security key's PIN."_s);
    m_view.type(u"security-key-pin"_s, u"1234"_s);
    m_view.expectNoneReadable(u"security-key-pin"_s, u"1234"_s);
    screenshotAll(u"SecurityKeyDialog-pin"_s);
    m_view.click(u"security-key-continue"_s);
    // Continue hands over the typed PIN as bytes and moves the dialog on to the touch step without
    // closing it.
    EXPECT_EQ(TestSupport::runTask(std::move(asking)), std::optional(QByteArray("1234")));
    EXPECT_EQ(dialog->step(), SecurityKeyDialogState::Step::TouchKey);

    auto askingAgain = dialog->askForPin();
    m_view.settle();
    // The PIN typed before is gone from the field.
    EXPECT_EQ(m_view.text(u"secure-field-input"_s), QString());
    m_view.click(u"security-key-cancel"_s);
    // Cancel completes the pending question with no value, so the caller is not left waiting, and
    // the ceremony is told exactly once.
    EXPECT_EQ(TestSupport::runTask(std::move(askingAgain)), std::nullopt);
    EXPECT_EQ(m_ceremonyCancels, 1);
    EXPECT_EQ(dialog->step(), SecurityKeyDialogState::Step::Closed);
}

// Escape ends the ceremony at any step, also with the focus in the PIN field.
TEST_F(PasskeySignInControlTest, EscapeInTheDialogEndsTheCeremony)
{
    auto *dialog = dynamic_cast<SecurityKeyDialogState *>(m_prompt.get());
    ASSERT_TRUE(dialog);
    dialog->askToTouchKey();
    ASSERT_TRUE(m_view.waitFor(u"security-key-dialog-message"_s));
    EXPECT_EQ(m_view.text(u"security-key-dialog-message"_s), u"Touch your security key."_s);
    QTest::keyClick(&m_view.window(), Qt::Key_Escape);
    m_view.settle();
    EXPECT_EQ(m_ceremonyCancels, 1);
    EXPECT_EQ(dialog->step(), SecurityKeyDialogState::Step::Closed);

    auto asking = dialog->askForPin();
    ASSERT_TRUE(m_view.waitFor(u"security-key-pin"_s));
    // The focus must be in the input itself, otherwise the test would not show that Escape gets
    // past a text field that handles keys of its own.
    ASSERT_TRUE(m_view.find(u"secure-field-input"_s)->hasActiveFocus());
    QTest::keyClick(&m_view.window(), Qt::Key_Escape);
    EXPECT_EQ(TestSupport::runTask(std::move(asking)), std::nullopt);
    // The second cancel of this test, after the one at the touch step.
    EXPECT_EQ(m_ceremonyCancels, 2);
    EXPECT_EQ(dialog->step(), SecurityKeyDialogState::Step::Closed);
}

} // namespace
