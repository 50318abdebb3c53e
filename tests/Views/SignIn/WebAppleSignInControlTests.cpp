#include "SignInViewTest.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto appCodePath = "auth/external/apple/app-code/";

class WebAppleSignInControlTest : public SignInViewTest
{
protected:
    QString failureLine() const { return m_view.text(u"web-apple-sign-in-failure"_s); }
    bool isEnabled() const { return m_view.find(u"web-apple-sign-in"_s)->isEnabled(); }
};

TEST_F(WebAppleSignInControlTest, AReturnWithAnotherStateSendsNothingAndSaysItDidNotComplete)
{
    ASSERT_TRUE(m_view.load(u"WebAppleSignInControl"_s, {}, {420, 200}));
    screenshotAll(u"WebAppleSignInControl"_s);
    m_view.click(u"web-apple-sign-in"_s);
    ASSERT_EQ(m_webSessions.size(), 1);
    EXPECT_FALSE(isEnabled());
    EXPECT_TRUE(m_view.find(u"web-apple-sign-in-spinner"_s)->isVisible());
    EXPECT_TRUE(m_webSessions.back()->starts.back().page.query().contains(u"intent=sign_in"_s));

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
    m_webSessions.back()->answer(WebAuthenticationSession::Result::cancelled());
    m_view.settle();
    EXPECT_EQ(failureLine(), QString());
    EXPECT_TRUE(isEnabled());
}

TEST_F(WebAppleSignInControlTest, TheLandingScreensButtonAsksForASignUp)
{
    ASSERT_TRUE(m_view.loadSource("import Pelfin\nWebAppleSignInControl { forSignUp: true }\n", {},
                                  {420, 200}));
    m_view.click(u"web-apple-sign-in"_s);
    ASSERT_EQ(m_webSessions.size(), 1);
    EXPECT_TRUE(m_webSessions.back()->starts.back().page.query().contains(u"intent=sign_up"_s));
}

} // namespace
