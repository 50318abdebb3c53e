/*
 * Drives the landing screen as a user would: its buttons, the glow behind it, the consent line's
 * links, keyboard and screen-reader order, and the entry for a handoff code. `load` puts the
 * screen up at a chosen height, and `clickAndWait` lets its parts finish moving before anything is
 * checked. Saved codes are read back from the preferences, and opened pages from handlers that
 * stand in for the desktop's.
 */
#include "SignInViewTest.h"

#include "Platform/UserDefaults.h"
#include "Services/HandoffCodeStore.h"
#include "Services/HandoffRedeemer.h"
#include "Shared/MakerPages.h"
#include "TestSupport/DesktopUrlHandlers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/SignIn/TermsConsent.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Adds to the sign-in fixture a redeemer that cannot reach a service, and the waits that this
// screen's moving layout needs.
class LandingViewTest : public SignInViewTest
{
protected:
    void SetUp() override
    {
        // Runs first, so the redeemer below is built over the preferences as the base setup leaves
        // them.
        SignInViewTest::SetUp();
        // Without a client none is installed: one over this test's preferences, redeeming nothing.
        HandoffRedeemer::setShared(std::make_shared<HandoffRedeemer>(
                HandoffCodeStore(UserDefaults::standard()), nullptr));
    }
    // The width stays at 520 and only the height varies, because the height decides whether the
    // open code entry pushes the product aside.
    QQuickItem *load(int height) { return loadScreen(u"LandingView"_s, {520, height}); }
    // Clicks `name`, then waits until the screen has finished moving its parts.
    void clickAndWait(const QString &name)
    {
        m_view.click(name);
        waitUntilStill();
    }
    void waitUntilStill()
    {
        const QQuickItem *view = m_view.find(u"landing-view"_s);
        // A failed assertion here leaves only this helper; the calling test goes on and records
        // the failure.
        ASSERT_TRUE(
                TestSupport::runUntil([view] { return !view->property("isChanging").toBool(); }));
    }
};

TEST_F(LandingViewTest, TheButtonsOpenTheirScreensAndTheAppleButtonSignsUp)
{
    ASSERT_TRUE(load(820));
    EXPECT_TRUE(m_view.isShown(u"landing-hero"_s));
    EXPECT_TRUE(m_view.isShown(u"landing-claims"_s));
    EXPECT_TRUE(m_view.text(u"landing-consent"_s).contains(u"By tapping Sign in with Apple"_s));
    screenshotAll(u"LandingView"_s);

    m_view.click(u"landing-get-started"_s);
    EXPECT_EQ(m_router.path, QList {AuthRoute::of(AuthRoute::signup)});
    // Emptied so that the next check sees only the route the second button adds.
    m_router.path.clear();
    m_view.click(u"landing-sign-in"_s);
    EXPECT_EQ(m_router.path, QList {AuthRoute::of(AuthRoute::login)});

    m_view.click(u"web-apple-sign-in"_s);
    // Asserted before `back()` is used, which needs at least one session.
    ASSERT_EQ(m_webSessions.size(), 1);
    EXPECT_TRUE(m_webSessions.back()->starts.back().page.query().contains(u"intent=sign_up"_s));
}

// The screen stands in a column of form width, as the sign-in flow places it; its glow is the
// window's.
TEST_F(LandingViewTest, TheGlowFadesOutAcrossTheWindowWithoutAnEdgeAtTheColumn)
{
    const auto sidebar = std::make_shared<SidebarState>();
    SidebarState::setShared(sidebar);
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Rectangle {
            property AuthViewModel model
            anchors.fill: parent
            color: Theme.palette.surface
            ScreenColumn {
                anchors.fill: parent
                formWidth: 520
                LandingView {
                    anchors.fill: parent
                    authViewModel: model
                }
            }
        })",
                                  {{u"model"_s, withModel().value(u"authViewModel"_s)}},
                                  {1200, 820}));
    // The layout depends on the measured sidebar, so the picture is taken only after that has
    // settled.
    ASSERT_TRUE(TestSupport::runUntil([&] { return sidebar->isMeasured(); }));
    m_view.settle();
    // With these numbers the column starts at x = 340 and the sampled row is y = 246.
    const int columnEdge = (1200 - 520) / 2;
    const int glowHeight = int(820 * 0.3);
    for (const QStringView scheme : {u"light", u"dark"}) {
        SCOPED_TRACE(scheme.toString().toStdString());
        useScheme(scheme);
        const QImage shot = m_view.screenshot(u"LandingView-wide-"_s + scheme);
        // Samples x = 338 and x = 342, just either side of the column's edge. A glow cut off there
        // would make the two differ by more than the small step allowed.
        const QColor outside = shot.pixelColor(columnEdge - 2, glowHeight);
        const QColor inside = shot.pixelColor(columnEdge + 2, glowHeight);
        EXPECT_LE(std::abs(outside.green() - inside.green()), 2)
                << outside.name().toStdString() << " against " << inside.name().toStdString();
        // The corner at the bottom left serves as plain background. The sample outside the column
        // must differ from it, or the first check would also pass with no glow at all.
        EXPECT_NE(outside.rgb(), shot.pixelColor(2, shot.height() - 2).rgb())
                << "the glow stops at the column";
    }
    m_view.clear();
}

// The landing and sign-up screens carry the same consent line.
TEST_F(LandingViewTest, AConsentLinkOpensOnlyAnHttpsPageInTheBrowser)
{
    for (const auto &[type, consent] : {std::pair {u"LandingView"_s, u"landing-consent"_s},
                                        std::pair {u"SignUpView"_s, u"sign-up-consent"_s}}) {
        SCOPED_TRACE(type.toStdString());
        ASSERT_TRUE(loadScreen(type, {520, 820}));
        QQuickItem *line = m_view.find(consent);
        ASSERT_TRUE(line);
        // Handlers take http and file as well as https, so a link opened by mistake would be
        // recorded and fail the comparison.
        TestSupport::DesktopUrlHandlers handlers({u"https"_s, u"http"_s, u"file"_s});

        // Emits the line's signal by name with three links in turn. Only the first, the https
        // terms page, may be opened.
        for (const QString &link : {MakerPages::termsPageURL().toString(),
                                    u"http://orvanta.example/terms"_s, u"file:///etc/passwd"_s})
            QMetaObject::invokeMethod(line, "linkActivated", Q_ARG(QString, link));

        EXPECT_EQ(handlers.opened, QList {MakerPages::termsPageURL()});
    }
}

// Tab walks the landing screen in reading order, every control with its ring, the consent's two
// links included; Space on a link opens its page as a click does, and each link is named after
// its page. Backtab walks back.
TEST_F(LandingViewTest, TabReachesEveryControlAndTheConsentLinks)
{
    ASSERT_TRUE(load(820));
    m_view.activate();
    ASSERT_TRUE(m_view.waitFor(u"landing-consent-link-1"_s));
    const QStringList expected {u"handoff-prompt"_s,         u"landing-get-started"_s,
                                u"landing-sign-in"_s,        u"web-apple-sign-in"_s,
                                u"landing-consent-link-0"_s, u"landing-consent-link-1"_s};
    QStringList reached;
    for (qsizetype press = 0; press < expected.size(); ++press) {
        // Forgotten before each press, so that after the loop only the announcement of the last
        // stop is left.
        m_view.screenReader().forget();
        m_view.press(Qt::Key_Tab);
        const QStringList ringed = m_view.ringedControls();
        ASSERT_EQ(ringed.size(), 1) << ringed.join(u", "_s).toStdString();
        reached << ringed.first();
    }
    EXPECT_EQ(reached, expected);
    // The last stop is heard as the link it is, not as a push button.
    EXPECT_EQ(m_view.screenReader().said(), QStringList {u"focus Link: Privacy Policy"_s});
    screenshotBothSchemes(u"LandingView-privacy-link-focused"_s);
    // Each ring stands over its own link, from its first letter to its last.
    for (const QString &link : {u"landing-consent-link-0"_s, u"landing-consent-link-1"_s}) {
        SCOPED_TRACE(link.toStdString());
        const QQuickItem *stop = m_view.find(link);
        QQuickItem *sentence = m_view.find(u"landing-consent"_s);
        const qreal middle = stop->y() + stop->height() / 2;
        QStringList ends;
        // Probes just inside both ends of the ring. A stop at x = 100 with a width of 80 is probed
        // at 102 and 177, and both points must hit the same link.
        for (const qreal x : {stop->x() + 2, stop->x() + stop->width() - 3}) {
            QString at;
            QMetaObject::invokeMethod(sentence, "linkAt", Q_RETURN_ARG(QString, at),
                                      Q_ARG(qreal, x), Q_ARG(qreal, middle));
            ends << at;
        }
        EXPECT_FALSE(ends.front().isEmpty());
        EXPECT_EQ(ends.back(), ends.front());
    }
    EXPECT_EQ(m_view.accessibleName(u"landing-consent-link-0"_s), u"Terms of Use"_s);
    EXPECT_EQ(m_view.accessibleName(u"landing-consent-link-1"_s), u"Privacy Policy"_s);
    // A reader hears the line in its order, each word once, each page as the stop Tab reaches:
    // never the text's own link beside it, which Qt Quick would keep showing after the line is
    // gone.
    EXPECT_EQ(m_view.heardName(u"landing-consent-words-0"_s),
              u"By tapping Sign in with Apple you accept our"_s);
    EXPECT_EQ(m_view.heardName(u"landing-consent-words-1"_s), u"and"_s);
    EXPECT_EQ(m_view.heardName(u"landing-consent-words"_s), u"."_s);
    // Counts the nodes with exactly this name in the whole accessibility tree below `node`. It is
    // a `std::function` because the lambda calls itself.
    const std::function<int(QAccessibleInterface *, const QString &)> named
            = [&](QAccessibleInterface *node, const QString &name) {
                  int count = node->text(QAccessible::Name) == name ? 1 : 0;
                  for (int child = 0; child < node->childCount(); ++child)
                      count += named(node->child(child), name);
                  return count;
              };
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&m_view.window());
    // One match means the link is heard as the Tab stop alone and not a second time from the
    // sentence's own text.
    EXPECT_EQ(named(window, u"Terms of Use"_s), 1);
    EXPECT_EQ(named(window, u"Privacy Policy"_s), 1);

    TestSupport::DesktopUrlHandlers handlers({u"https"_s});
    // The keyboard still rests on the last stop of the loop, the privacy link, so Space opens that
    // page first.
    m_view.press(Qt::Key_Space);
    EXPECT_EQ(handlers.opened, QList {MakerPages::privacyPageURL()});
    m_view.screenReader().forget();
    m_view.press(Qt::Key_Backtab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"landing-consent-link-0"_s});
    EXPECT_EQ(m_view.screenReader().said(), QStringList {u"focus Link: Terms of Use"_s});
    m_view.press(Qt::Key_Space);
    // The extra brackets keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(handlers.opened, (QList {MakerPages::privacyPageURL(), MakerPages::termsPageURL()}));
}

// On a short window the open code entry takes the product's place; 700 points is tall enough.
TEST_F(LandingViewTest, TheOpenCodeEntryMovesTheProductAsideOnlyOnAShortWindow)
{
    // The two heights lie on either side of the line: 699 is short, 700 is not.
    const struct
    {
        int height;
        bool compact;
    } cases[] = {{699, true}, {700, false}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.height);
        QQuickItem *view = load(row.height);
        ASSERT_TRUE(view);
        EXPECT_TRUE(m_view.isShown(u"landing-hero"_s));
        clickAndWait(u"handoff-prompt"_s);
        EXPECT_TRUE(view->property("isEnteringCode").toBool());
        // On the short window the hero and the claims must be hidden, on the taller one they stay.
        EXPECT_EQ(m_view.isShown(u"landing-hero"_s), !row.compact);
        EXPECT_EQ(m_view.isShown(u"landing-claims"_s), !row.compact);
        if (row.compact) {
            screenshotAll(u"LandingView-entering-code"_s);
            // Resizing across the line with the entry open switches the layout both ways.
            view->setHeight(700);
            waitUntilStill();
            EXPECT_TRUE(m_view.isShown(u"landing-hero"_s));
            view->setHeight(699);
            waitUntilStill();
            EXPECT_FALSE(m_view.isShown(u"landing-hero"_s));
        }
        // Leaving the entry brings the product back at either height.
        clickAndWait(u"handoff-not-now"_s);
        EXPECT_TRUE(m_view.isShown(u"landing-hero"_s));
    }
}

TEST_F(LandingViewTest, AValidCodeIsKeptForAfterTheSignInAndAnInvalidOneIsExplained)
{
    ASSERT_TRUE(load(820));
    clickAndWait(u"handoff-prompt"_s);
    // Without its hyphen this would be six characters, yet it is refused, and the field keeps it
    // as typed so the user can correct it.
    m_view.type(u"handoff-code"_s, u"ab-cd12"_s);
    clickAndWait(u"handoff-save"_s);
    EXPECT_EQ(m_view.text(u"text-field-error"_s),
              u"That code does not look right. It has 6 letters and numbers."_s);
    EXPECT_EQ(m_view.text(u"text-field-input"_s), u"ab-cd12"_s);
    screenshotAll(u"LandingView-invalid-code"_s);

    // One more character is enough to take the error away, before the code is saved again.
    m_view.type(u"handoff-code"_s, u"x"_s);
    EXPECT_FALSE(m_view.isShown(u"text-field-error"_s));
    waitUntilStill();
    clickAndWait(u"handoff-not-now"_s);
    clickAndWait(u"handoff-prompt"_s);
    // The refused text does not come back when the entry is opened again.
    EXPECT_EQ(m_view.text(u"text-field-input"_s), QString());

    // Outer spaces are dropped, letters are raised, and O and L are read as 0 and 1, so " 7kq2ol "
    // is stored as "7KQ201".
    m_view.type(u"handoff-code"_s, u" 7kq2ol "_s);
    clickAndWait(u"handoff-save"_s);
    EXPECT_TRUE(m_view.isShown(u"handoff-saved"_s));
    EXPECT_FALSE(m_view.isShown(u"handoff-prompt"_s));
    EXPECT_EQ(UserDefaults::standard()->string(u"pendingHandoffCode"_s),
              std::optional(u"7KQ201"_s));
}

} // namespace
