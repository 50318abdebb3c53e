#include "Views/Components/ConfettiShower.h"

#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/Theme.h"
#include "Views/DisplayTime.h"
#include "Views/ViewHarness.h"

#include <QQuickItem>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runUntil;

namespace {

TEST(ConfettiShowerTest, everyPieceStaysWithinItsBoundsAndFallsFromAboveToBelowTheOverlay)
{
    QRandomGenerator random(20240611);
    const QList<ConfettiParticle> particles = ConfettiShower::makeParticles(4000, random);
    ASSERT_EQ(particles.size(), 4000);
    const qsizetype colourCount
            = ConfettiShower::colors(Palette::forScheme(Palette::ColorScheme::light)).size();
    std::set<int> coloursSeen;
    const double overlayHeight = 600;
    for (const ConfettiParticle &particle : particles) {
        EXPECT_GE(particle.xFraction, 0.04);
        EXPECT_LE(particle.xFraction, 0.96);
        EXPECT_GE(particle.delay, 0);
        EXPECT_LE(particle.delay, 0.75);
        EXPECT_GE(particle.duration, 2.0);
        EXPECT_LE(particle.duration, 3.6);
        EXPECT_GE(particle.width, 7);
        EXPECT_LE(particle.width, 13);
        EXPECT_GE(particle.finalRotation, -540);
        EXPECT_LE(particle.finalRotation, 540);
        ASSERT_GE(particle.colorIndex, 0);
        ASSERT_LT(particle.colorIndex, colourCount);
        coloursSeen.insert(particle.colorIndex);
        // However it is turned, no part of a piece shows before or after its fall, and it has
        // faded out exactly when the fall ends.
        const double reach = std::hypot(particle.width, particle.height()) / 2;
        EXPECT_LT(ConfettiShower::startY() + reach, 0);
        EXPECT_GT(ConfettiShower::endY(overlayHeight) - reach, overlayHeight);
        EXPECT_DOUBLE_EQ(particle.fadeDelay() + particle.fadeDuration(),
                         particle.delay + particle.duration);
    }
    EXPECT_EQ(qsizetype(coloursSeen.size()), colourCount);
}

TEST(ConfettiShowerTest, aShowerOfNoneOrFewerHasNoPieces)
{
    QRandomGenerator random(7);
    EXPECT_TRUE(ConfettiShower::makeParticles(0, random).isEmpty());
    EXPECT_TRUE(ConfettiShower::makeParticles(-3, random).isEmpty());
}

// The overlay over a screen that shows it while `showing` is true and stops when told the
// overlay is done, as the check-in, challenge and goal screens do; the screen, which a reader
// hears by its name, has a control of its own under it, and another stands for a sheet that
// comes over the screen.
const QByteArray screen = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        id: screen
        anchors.fill: parent
        property bool showing: true
        property int dismissals: 0
        property int displayTime: 3500
        property int xpEarned: 20
        property int coinsEarned: 5
        property real topInset: 0
        color: Theme.palette.surface
        Accessible.role: Accessible.Pane
        Accessible.name: "Home"
        DialogButton { objectName: "screen-control"; text: "Send" }
        DialogButton { objectName: "sheet-control"; y: 60; text: "Not now" }
        Loader {
            anchors.fill: parent
            active: screen.showing
            sourceComponent: ConfettiOverlay {
                title: qsTr("Checked in!")
                icon: "checkmark.seal.fill"
                xpEarned: screen.xpEarned
                coinsEarned: screen.coinsEarned
                topInset: screen.topInset
                displayTime: screen.displayTime
                onDismissed: {
                    screen.dismissals += 1
                    screen.showing = false
                }
            }
        }
    })";

class ConfettiOverlayTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
    }

    void TearDown() override
    {
        UserDefaults::standard()->remove(u"appColorScheme"_s);
        Theme::shared()->update();
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    QQuickItem *loadScreen(const QVariantMap &properties = {})
    {
        return m_view.loadSource(screen, properties, {480, 520});
    }

    int dismissals(QQuickItem *view) const { return view->property("dismissals").toInt(); }

    // Whether a piece of confetti is falling through the overlay, inside its edges.
    bool aPieceShows() const
    {
        const QQuickItem *overlay = m_view.find(u"confetti-overlay"_s);
        const QList<QQuickItem *> items = overlay->childItems();
        return std::ranges::any_of(items, [overlay](const QQuickItem *item) {
            return item->objectName() == u"confetti-piece"_s && item->y() > 0
                    && item->y() + item->height() < overlay->height();
        });
    }

    void screenshotBothSchemes(const QString &name)
    {
        for (const QStringView scheme : {u"light", u"dark"}) {
            ASSERT_TRUE(UserDefaults::standard()->set(u"appColorScheme"_s, scheme.toString()));
            Theme::shared()->update();
            m_view.settle();
            m_view.screenshot(name + u"-"_s + scheme.toString());
        }
    }

    TestSupport::DisplayTime m_displayTime;
    TestSupport::ViewHarness m_view;
};

// Each reward earned shows as a pill, and the overlay is heard by its title and those rewards.
TEST_F(ConfettiOverlayTest, showsARewardPillForEachRewardEarned)
{
    struct Case
    {
        int xp;
        int coins;
        bool row;
        bool xpPill;
        bool coinPill;
        QString heard;
    };
    const Case cases[] = {
            {0, 0, false, false, false, u"Checked in!"_s},
            {-4, -1, false, false, false, u"Checked in!"_s},
            {0, 5, true, false, true, u"Checked in!, +5 coins"_s},
            {20, 0, true, true, false, u"Checked in!, +20 XP"_s},
            {20, 5, true, true, true, u"Checked in!, +20 XP, +5 coins"_s},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testing::Message() << testCase.xp << " XP, " << testCase.coins << " coins");
        ASSERT_TRUE(loadScreen({{u"xpEarned"_s, testCase.xp}, {u"coinsEarned"_s, testCase.coins}}));
        EXPECT_EQ(m_view.find(u"confetti-rewards"_s)->isVisible(), testCase.row);
        EXPECT_EQ(m_view.find(u"confetti-xp"_s)->isVisible(), testCase.xpPill);
        EXPECT_EQ(m_view.find(u"confetti-coins"_s)->isVisible(), testCase.coinPill);
        EXPECT_TRUE(m_view.find(u"confetti-title"_s)->isVisible());
        EXPECT_TRUE(m_view.find(u"confetti-hint"_s)->isVisible());
        EXPECT_EQ(m_view.heardName(u"confetti-overlay"_s), testCase.heard);
    }
}

TEST_F(ConfettiOverlayTest, theExperiencePillStandsLeftOfTheCoinPillInEitherLanguage)
{
    ASSERT_TRUE(loadScreen());
    const QQuickItem *xp = m_view.find(u"confetti-xp"_s);
    const QQuickItem *coins = m_view.find(u"confetti-coins"_s);
    EXPECT_LT(xp->mapToScene({}).x(), coins->mapToScene({}).x());
    EXPECT_EQ(xp->property("text").toString(), u"+20 XP"_s);
    EXPECT_EQ(coins->property("text").toString(), u"+5 coins"_s);
    EXPECT_EQ(m_view.text(u"confetti-hint"_s), u"Tap anywhere to continue"_s);
    ASSERT_TRUE(runUntil([this] { return aPieceShows(); }));
    screenshotBothSchemes(u"ConfettiOverlay-en"_s);

    storeChoice(u"es"_s);
    m_view.settle();
    EXPECT_EQ(coins->property("text").toString(), u"+5 monedas"_s);
    EXPECT_EQ(m_view.text(u"confetti-hint"_s), u"Haz clic en cualquier lugar para continuar"_s);
    screenshotBothSchemes(u"ConfettiOverlay-es"_s);
}

TEST_F(ConfettiOverlayTest, theCardKeepsItsDistanceBelowTheWindowsTopInset)
{
    for (const double inset : {0.0, 28.0}) {
        SCOPED_TRACE(inset);
        ASSERT_TRUE(loadScreen({{u"topInset"_s, inset}}));
        const QQuickItem *card = m_view.find(u"confetti-card"_s);
        EXPECT_EQ(card->mapToScene({}).y(), inset + 60);
        EXPECT_NEAR(card->mapToScene({}).x() + card->width() / 2, 240, 1);
    }
}

// What floats over a screen to tell of something earned hides what it stands on: over a red
// screen, the inside of its card shows no red.
TEST_F(ConfettiOverlayTest, floatingCardsHideTheScreenUnderThem)
{
    const struct
    {
        const char *name;
        const char *item;
        const char *card;
    } cases[] = {
            {"celebration", R"(ConfettiOverlay { anchors.fill: parent; title: "Checked in!" })",
             "confetti-card"},
            {"banner", R"(BudgetXPBanner { width: parent.width; xp: 20 })",
             "budget-xp-banner-card"},
    };
    for (const auto &[name, item, cardName] : cases) {
        for (const QStringView scheme : {u"light", u"dark"}) {
            SCOPED_TRACE(QString(QString::fromLatin1(name) + u' ' + scheme).toStdString());
            ASSERT_TRUE(UserDefaults::standard()->set(u"appColorScheme"_s, scheme.toString()));
            Theme::shared()->update();
            const QByteArray source = "import QtQuick\nimport Pelfin\nRectangle {\n"
                                      "anchors.fill: parent\ncolor: \"red\"\n"
                    + QByteArray(item) + "\n}";
            ASSERT_TRUE(m_view.loadSource(source, {}, {480, 520}));
            m_view.settle();
            const QQuickItem *card = m_view.find(QString::fromLatin1(cardName));
            ASSERT_TRUE(card);
            const QImage shot = m_view.screenshot(u"FloatingCard-"_s + QString::fromLatin1(name)
                                                  + u'-' + scheme);
            const QPoint inside = card->mapToScene(QPointF(10, card->height() / 2)).toPoint();
            const QColor seen = shot.pixelColor(inside);
            EXPECT_LT(seen.red() - seen.green(), 10) << seen.name().toStdString();
        }
    }
}

TEST_F(ConfettiOverlayTest, withoutAClickItDismissesItselfOnceItsDisplayTimeIsUp)
{
    QQuickItem *view = loadScreen({{u"displayTime"_s, 800}});
    ASSERT_TRUE(view);
    m_displayTime.advance(799ms);
    EXPECT_EQ(dismissals(view), 0);
    m_displayTime.advance(1ms);
    EXPECT_EQ(dismissals(view), 1);
    EXPECT_FALSE(m_view.find(u"confetti-overlay"_s)) << "the screen removed it";
    m_displayTime.advance(1h);
    EXPECT_EQ(dismissals(view), 1);
}

TEST_F(ConfettiOverlayTest, aClickDismissesAtOnceAndTheDisplayTimeNeverClosesTheNextOne)
{
    QQuickItem *view = loadScreen();
    ASSERT_TRUE(view);
    m_view.click(u"confetti-dismiss-area"_s);
    ASSERT_EQ(dismissals(view), 1);
    EXPECT_FALSE(view->property("showing").toBool());

    // The screen celebrates again before the first overlay's time is over: that time passing
    // must not close the new one, whose own time ends later.
    m_displayTime.advance(2s);
    view->setProperty("showing", true);
    m_view.settle();
    m_displayTime.advance(1500ms);
    EXPECT_EQ(dismissals(view), 1);
    EXPECT_TRUE(view->property("showing").toBool());
    m_displayTime.advance(2s);
    EXPECT_EQ(dismissals(view), 2);
}

// While it shows, the overlay holds the keyboard and a screen reader hears it as a button saying
// what it celebrates. Once dismissed, by a key or its time, the keyboard is back where it was,
// ring and all, or on the first control of the screen that held it, never left on nothing; taken
// away by its screen (a sheet covers it), the keyboard waits for what comes. Either way a reader
// hears nothing in between: not the screen the overlay stood in, named as the keyboard passes
// through it.
TEST_F(ConfettiOverlayTest, itHoldsTheKeyboardWhileItShowsAndHandsItOnUnheardAsItGoes)
{
    const struct
    {
        const char *name;
        // Whether the screen itself, rather than its control, has the keyboard as it comes.
        bool screenHeld;
        std::function<void(QQuickItem *screen)> go;
        QString landing;
        bool ringed;
        QString heard;
    } cases[] = {
            {"dismissed by Space", false, [this](QQuickItem *) { m_view.press(Qt::Key_Space); },
             u"screen-control"_s, true, u"focus Button: Send"_s},
            {"its time up", false, [this](QQuickItem *) { m_displayTime.advance(3500ms); },
             u"screen-control"_s, true, u"focus Button: Send"_s},
            {"its time up over the screen that held the keyboard", true,
             [this](QQuickItem *) { m_displayTime.advance(3500ms); }, u"screen-control"_s, false,
             u"focus Button: Send"_s},
            {"covered by a sheet", false,
             [this](QQuickItem *view) {
                 view->setProperty("showing", false);
                 m_view.settle();
                 m_view.find(u"sheet-control"_s)->forceActiveFocus();
             },
             u"sheet-control"_s, false, u"focus Button: Not now"_s},
    };
    for (const auto &[name, screenHeld, go, landing, ringed, heard] : cases) {
        SCOPED_TRACE(name);
        QQuickItem *view = loadScreen({{u"showing"_s, false}});
        ASSERT_TRUE(view);
        m_view.activate();
        if (screenHeld) {
            view->forceActiveFocus();
        } else {
            m_view.press(Qt::Key_Tab);
            ASSERT_EQ(m_view.ringedControls(), QStringList {u"screen-control"_s});
        }

        m_view.screenReader().forget();
        view->setProperty("showing", true);
        m_view.settle();
        EXPECT_TRUE(m_view.find(u"confetti-overlay"_s)->hasActiveFocus());
        EXPECT_EQ(m_view.screenReader().said(),
                  QStringList {u"focus Button: Checked in!, +20 XP, +5 coins"_s});

        m_view.screenReader().forget();
        go(view);
        EXPECT_FALSE(view->property("showing").toBool());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(runUntil([&] { return !m_view.screenReader().said().isEmpty(); }));
        EXPECT_EQ(m_view.screenReader().said(), QStringList {heard});
        ASSERT_TRUE(m_view.window().activeFocusItem());
        EXPECT_EQ(m_view.window().activeFocusItem()->objectName(), landing);
        EXPECT_EQ(m_view.ringedControls(), ringed ? QStringList {landing} : QStringList());
    }
}

TEST_F(ConfettiOverlayTest, escapeDismissesLikeAClick)
{
    QQuickItem *view = loadScreen();
    ASSERT_TRUE(view);
    QTest::keyClick(&m_view.window(), Qt::Key_Escape);
    m_view.settle();
    EXPECT_EQ(dismissals(view), 1);
}

} // namespace
