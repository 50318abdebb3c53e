/*
 * Drives the web form of Apple sign-in through a fake browser session and checks what the control
 * shows and sends. A press starts a session in m_webSessions; the test then plays the browser by
 * returning an address, answering with a result, or leaving the session waiting. After each ending
 * the button must be enabled again, and the failure line must tell an ending that needs explaining
 * from one the user chose.
 */
#include "SignInViewTest.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A request counted here means that a code from the browser was sent on to the server.
constexpr auto appCodePath = "auth/external/apple/app-code/";

class WebAppleSignInControlTest : public SignInViewTest
{
protected:
    // The control as wide as the screen's column makes it.
    void load(const QByteArray &source = "import Pelfin\nWebAppleSignInControl {}\n")
    {
        QQuickItem *control = m_view.loadSource(source, {}, {420, 200});
        // A fatal assertion leaves only this helper, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(control);
        control->setWidth(420);
        m_view.settle();
    }
    QString failureLine() const { return m_view.text(u"web-apple-sign-in-failure"_s); }
    bool isEnabled() const { return m_view.find(u"web-apple-sign-in"_s)->isEnabled(); }
};

TEST_F(WebAppleSignInControlTest, AReturnWithAnotherStateSendsNothingAndSaysItDidNotComplete)
{
    ASSERT_NO_FATAL_FAILURE(load());
    screenshotAll(u"WebAppleSignInControl"_s);
    m_view.click(u"web-apple-sign-in"_s);
    ASSERT_EQ(m_webSessions.size(), 1);
    // The button stays disabled while the page is open, so a second press does not start another
    // session beside the first.
    EXPECT_FALSE(isEnabled());
    EXPECT_TRUE(m_view.find(u"web-apple-sign-in-spinner"_s)->isVisible());
    EXPECT_TRUE(m_webSessions.back()->starts.back().page.query().contains(u"intent=sign_in"_s));

    // The address has a code, but its state is not the one this attempt started with. The control
    // must drop the code: no POST goes out and the router receives no session.
    m_webSessions.back()->returnWith(u"lumbry://apple-sign-in?state=forged&code=c1"_s);
    m_view.settle();
    EXPECT_EQ(failureLine(), u"That did not complete. Please try again."_s);
    EXPECT_TRUE(isEnabled());
    EXPECT_EQ(m_over->fake.requestCount("POST", appCodePath), 0u);
    EXPECT_TRUE(m_router.sessions.isEmpty());
    screenshotAll(u"WebAppleSignInControl-failed"_s);

    // A new press clears the line; closing the page shows nothing.
    m_view.click(u"web-apple-sign-in"_s);
    EXPECT_EQ(failureLine(), QString());
    // Closing the page is the user's own choice, so it ends the attempt without a failure line.
    m_webSessions.back()->answer(WebAuthenticationSession::Result::cancelled());
    m_view.settle();
    EXPECT_EQ(failureLine(), QString());
    EXPECT_TRUE(isEnabled());
}

// Without a browser the press would otherwise end in nothing at all.
TEST_F(WebAppleSignInControlTest, APageNoBrowserTookSaysSoAndOffersItsAddressToCopy)
{
    ASSERT_NO_FATAL_FAILURE(load());
    m_view.click(u"web-apple-sign-in"_s);
    ASSERT_EQ(m_webSessions.size(), 1);
    // The address is kept before the session is answered, to compare it with what the copy button
    // later puts on the clipboard.
    const QUrl page = m_webSessions.back()->starts.back().page;
    m_webSessions.back()->answer(WebAuthenticationSession::Result::notOpened());
    m_view.settle();
    EXPECT_EQ(failureLine(),
              u"No browser opened the sign-in page. Copy its address into a browser."_s);
    EXPECT_TRUE(isEnabled());
    ASSERT_TRUE(m_view.isShown(u"web-apple-sign-in-copy-page"_s));
    screenshotAll(u"WebAppleSignInControl-noBrowser"_s);

    m_view.click(u"web-apple-sign-in-copy-page"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), page.toString());
    // The button's accessible name changes too, so a screen reader can tell that the copy was
    // made.
    EXPECT_EQ(m_view.accessibleName(u"web-apple-sign-in-copy-page"_s), u"Address copied"_s);

    // A new attempt takes away both the message and the button that belonged to the last one.
    m_view.click(u"web-apple-sign-in"_s);
    EXPECT_EQ(failureLine(), QString());
    EXPECT_FALSE(m_view.isShown(u"web-apple-sign-in-copy-page"_s));
}

// The browser does not say when its tab closes: the control offers to stop waiting.
TEST_F(WebAppleSignInControlTest, WhileThePageIsOpenItsWaitCanBeCancelled)
{
    ASSERT_NO_FATAL_FAILURE(load());
    EXPECT_FALSE(m_view.find(u"web-apple-sign-in-waiting"_s)->isVisible());
    m_view.click(u"web-apple-sign-in"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"web-apple-sign-in-waiting"_s)->isVisible());
    // The spinner fades in; the picture shows it once it has.
    ASSERT_TRUE(TestSupport::runUntil([this] {
        // The fade runs on the spinner's contentItem, so the spinner itself can be visible while
        // its picture is still transparent.
        return m_view.find(u"web-apple-sign-in-spinner"_s)
                       ->property("contentItem")
                       .value<QQuickItem *>()
                       ->opacity()
                == 1.0;
    }));
    screenshotAll(u"WebAppleSignInControl-waiting"_s);

    m_view.click(u"web-apple-sign-in-cancel"_s);
    m_view.settle();
    EXPECT_FALSE(m_webSessions.back()->isWaiting());
    EXPECT_FALSE(m_view.find(u"web-apple-sign-in-waiting"_s)->isVisible());
    EXPECT_TRUE(isEnabled());
    EXPECT_EQ(failureLine(), QString());

    // Leaving the screen, or covering it with another, ends the wait the same way.
    m_view.click(u"web-apple-sign-in"_s);
    ASSERT_TRUE(m_webSessions.back()->isWaiting());
    // Hiding the parent hides the button with it, as visibility passes down to child items. This
    // stands in for a screen that was left or covered. Being enabled is separate from being
    // visible, so the button can still be checked.
    m_view.find(u"web-apple-sign-in"_s)->parentItem()->setVisible(false);
    m_view.settle();
    EXPECT_FALSE(m_webSessions.back()->isWaiting());
    EXPECT_TRUE(isEnabled());
    EXPECT_EQ(failureLine(), QString());
}

TEST_F(WebAppleSignInControlTest, TheLandingScreensButtonAsksForASignUp)
{
    // The source differs from the default in one property, which turns the intent in the page's
    // query from sign_in to sign_up.
    ASSERT_NO_FATAL_FAILURE(load("import Pelfin\nWebAppleSignInControl { forSignUp: true }\n"));
    m_view.click(u"web-apple-sign-in"_s);
    ASSERT_EQ(m_webSessions.size(), 1);
    EXPECT_TRUE(m_webSessions.back()->starts.back().page.query().contains(u"intent=sign_up"_s));
}

} // namespace
