/*
 * Checks the email-disclosure consent sheet from the user's clicks down to the requests that leave
 * for the server, which a fake records and answers. SetUp installs the sheet's dependencies first,
 * and show() then loads the view and waits out its loader. The tests script or hold answers on
 * m_client.fake, click by object name, and compare both what the sheet shows and what was sent.
 * Scripts must be in place before the request they are meant for, so a test sets them ahead of
 * show() or of the click.
 */
#include "Views/ViewTest.h"

#include "Services/CDRDisclosureService.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Onboarding/CDRDisclosureConsent.h"
#include "ViewModels/ScreenWiring.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace CDRDisclosureConsentViewTests {

class CDRDisclosureConsentViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The factory makes a new service whenever it is called, but over the same m_client, so
        // what a test scripts on the fake reaches whichever view is loaded.
        ScreenWiring<CDRDisclosureConsent>::install([this] {
            return CDRDisclosureConsent::Dependencies {
                    std::make_shared<CDRDisclosureService>(m_client.client())};
        });
    }

    void TearDown() override
    {
        // The view goes first, while m_client, through which its service sends, still exists;
        // members are destroyed only after TearDown.
        m_view.clear();
        ViewTest::TearDown();
    }

    QQuickItem *show()
    {
        QQuickItem *view = m_view.load(u"CDRDisclosureConsentView"_s, {}, {460, 640});
        if (view)
            runUntil([&] { return !m_view.isShown(u"full-screen-loader"_s); });
        m_view.settle();
        return view;
    }

    // The disclosure is read from the same path by GET, so the method is what tells an answer from
    // a read.
    std::vector<Fake::RecordedRequest> answers() const
    {
        return m_client.fake.requestsTo("POST", "notifications/cdr-email-disclosure/");
    }

    ClientOverFake m_client;
};

TEST_F(CDRDisclosureConsentViewTest, DecliningWithoutATickSendsNoAndCloses)
{
    QQuickItem *view = show();
    ASSERT_TRUE(view);
    // The signal is named by string because the view is known here only as a QQuickItem, a type
    // without closeRequested.
    QSignalSpy closes(view, SIGNAL(closeRequested()));
    EXPECT_EQ(m_view.text(u"cdr-disclosure-title"_s), u"Get your money summary by email"_s);
    EXPECT_FALSE(m_view.find(u"cdr-disclosure-turn-on"_s)->isEnabled());
    screenshotBothSchemes(u"CDRDisclosureConsent"_s);

    m_view.click(u"cdr-disclosure-decline"_s);
    // The answer goes out asynchronously, so the recorded requests are read only once the sheet
    // has asked to close.
    ASSERT_TRUE(runUntil([&] { return closes.size() == 1; }));
    const auto sent = answers();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().jsonBody(), (nlohmann::json {{"granted", false}}));
}

// A live switch of language words the whole sheet anew: the service's disclosure, read again in
// the new language, and the sheet's own texts; the tick stays where the user put it.
TEST_F(CDRDisclosureConsentViewTest, ASwitchOfLanguageWordsTheWholeSheetAnewAndKeepsTheTick)
{
    ASSERT_TRUE(show());
    // Ticking enables the turn-on button, so its enabled state stands for the tick in the checks
    // below.
    m_view.click(u"cdr-disclosure-agreement"_s);
    ASSERT_TRUE(m_view.find(u"cdr-disclosure-turn-on"_s)->isEnabled());

    useLanguage(u"es"_s);
    ASSERT_TRUE(runUntil([&] {
        return m_view.text(u"cdr-disclosure-title"_s)
                == u"Recibe tu resumen de dinero por correo"_s;
    }));
    m_view.settle();
    // The sheet already read the disclosure when it opened; the last read is the one the switch
    // caused.
    const auto reads = m_client.fake.requestsTo("GET", "notifications/cdr-email-disclosure/");
    EXPECT_EQ(reads.back().header("Accept-Language"), "es");
    EXPECT_EQ(m_view.text(u"cdr-disclosure-turn-on"_s), u"Activar correo"_s);
    EXPECT_TRUE(m_view.find(u"cdr-disclosure-turn-on"_s)->isEnabled()) << "still ticked";
    m_view.screenshot(u"CDRDisclosureConsent-switched-es"_s);
}

TEST_F(CDRDisclosureConsentViewTest, AFailedAnswerKeepsTheSheetOpenWithItsBanner)
{
    // Only the POST is scripted to fail, so the disclosure itself still loads.
    m_client.fake.script("POST", "notifications/cdr-email-disclosure/",
                         Fake::Answer::json({{"detail", "Server error"}}, 500));
    QQuickItem *view = show();
    ASSERT_TRUE(view);
    QSignalSpy closes(view, SIGNAL(closeRequested()));
    m_view.click(u"cdr-disclosure-agreement"_s);
    ASSERT_TRUE(m_view.find(u"cdr-disclosure-turn-on"_s)->isEnabled());
    m_view.click(u"cdr-disclosure-turn-on"_s);
    // Wait for the banner before looking at the spy: an empty spy means that the sheet stayed open
    // only after the failure has arrived.
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"cdr-disclosure-error"_s); }));

    EXPECT_TRUE(closes.isEmpty());
    EXPECT_EQ(answers().front().jsonBody(), (nlohmann::json {{"granted", true}}));
    EXPECT_TRUE(m_view.find(u"cdr-disclosure-turn-on"_s)->isEnabled());
    EXPECT_TRUE(m_view.find(u"cdr-disclosure-decline"_s)->isEnabled());
    screenshotBothSchemes(u"CDRDisclosureConsent-failed"_s);
    useLanguage(u"es"_s);
    m_view.screenshot(u"CDRDisclosureConsent-failed-es"_s);
}

TEST_F(CDRDisclosureConsentViewTest, AFailedLoadShowsItsTextsAndNoControlsUntilTryAgain)
{
    // The held GET keeps the loader up. The view is loaded directly because show() would wait for
    // that loader to go.
    m_client.holdNext("GET", "notifications/cdr-email-disclosure/");
    ASSERT_TRUE(m_view.load(u"CDRDisclosureConsentView"_s, {}, {460, 640}));
    ASSERT_TRUE(m_client.heldRequest());
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    m_view.screenshot(u"CDRDisclosureConsent-loading"_s);
    // The first view is dropped before the failure is scripted, so the 500 meets the request of
    // the view loaded next.
    m_view.clear();

    m_client.fake.script("GET", "notifications/cdr-email-disclosure/",
                         Fake::Answer::json({{"detail", "Server error"}}, 500));
    ASSERT_TRUE(show());
    EXPECT_TRUE(m_view.isShown(u"cdr-disclosure-load-failure"_s));
    EXPECT_FALSE(m_view.isShown(u"cdr-disclosure-decline"_s));
    screenshotBothSchemes(u"CDRDisclosureConsent-load-failed"_s);

    // With the script gone, the GET that the retry sends gets the fake's usual answer and the
    // controls appear.
    m_client.fake.forgetScripts();
    m_view.click(u"cdr-disclosure-load-failure-retry"_s);
    ASSERT_TRUE(m_view.waitFor(u"cdr-disclosure-decline"_s));
    EXPECT_FALSE(m_view.isShown(u"cdr-disclosure-load-failure"_s));
}

} // namespace CDRDisclosureConsentViewTests
