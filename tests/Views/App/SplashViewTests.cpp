#include "ViewModels/App/RootViewModel.h"
#include "Views/App/SplashScene.h"
#include "Views/ViewTest.h"

#include <QAnimationDriver>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Animation time that moves only when the test says so, so every frame of the splash can be
// looked at exactly where it falls.
class SteppedAnimationClock : public QAnimationDriver
{
public:
    SteppedAnimationClock() { install(); }
    ~SteppedAnimationClock() override { uninstall(); }

    // Moves time on in frame-sized steps, letting the window render between them.
    void advanceBy(std::chrono::milliseconds by, const std::function<void()> &frame)
    {
        const qint64 end = m_elapsed + by.count();
        while (m_elapsed < end) {
            m_elapsed = std::min(end, m_elapsed + 16);
            QAnimationDriver::advance();
            frame();
        }
    }

    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

class SplashViewTest : public ViewTest
{
protected:
    QQuickItem *loadSplash(QSize size)
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            SplashView { anchors.fill: parent }
        )",
                                 {}, size);
    }

    void advance(std::chrono::milliseconds by)
    {
        m_clock.advanceBy(by, [this] { m_view.settle(); });
    }

    QQuickItem *item(const QString &name)
    {
        QQuickItem *found = m_view.find(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    double emblemShown() { return item(u"splash-emblem-mask"_s)->height(); }
    double wordmarkOpacity() { return item(u"splash-wordmark"_s)->opacity(); }
    double leafScale(const SplashLeaf &leaf) { return item(leaf.name.toString())->scale(); }

    SteppedAnimationClock m_clock;
};

TEST_F(SplashViewTest, StartsEmptyThenGrowsBloomsAndNamesItself)
{
    ASSERT_TRUE(loadSplash({480, 480}));
    EXPECT_EQ(emblemShown(), 0);
    EXPECT_EQ(wordmarkOpacity(), 0);
    for (const SplashLeaf &leaf : SplashScene::leafTable())
        EXPECT_DOUBLE_EQ(leafScale(leaf), 0.01) << leaf.name.toString().toStdString();
    m_view.screenshot(u"splash-first-frame"_s);

    // Half-way through the growth: the emblem is partly revealed and no leaf has started.
    advance(550ms);
    EXPECT_GT(emblemShown(), 0);
    EXPECT_LT(emblemShown(), SplashScene::canvasHeight);
    for (const SplashLeaf &leaf : SplashScene::leafTable())
        EXPECT_DOUBLE_EQ(leafScale(leaf), 0.01) << leaf.name.toString().toStdString();

    // Leaves pop on their own delays: the earliest is under way, the latest still waits.
    advance(450ms);
    const auto &table = SplashScene::leafTable();
    const auto [earliest, latest]
            = std::minmax_element(table.begin(), table.end(),
                                  [](const auto &a, const auto &b) { return a.delay < b.delay; });
    EXPECT_GT(leafScale(*earliest), 0.01);
    EXPECT_DOUBLE_EQ(leafScale(*latest), 0.01);
    EXPECT_EQ(wordmarkOpacity(), 0);

    // The wordmark fades in after 1.7 s, and the last leaf has settled within a pop of the
    // time the root lets the splash go.
    advance(RootViewModel::splashDuration - 1000ms + SplashScene::popDuration);
    EXPECT_EQ(emblemShown(), SplashScene::canvasHeight);
    EXPECT_EQ(wordmarkOpacity(), 1);
    for (const SplashLeaf &leaf : table)
        EXPECT_DOUBLE_EQ(leafScale(leaf), 1) << leaf.name.toString().toStdString();
    screenshotBothSchemes(u"splash"_s);
}

TEST_F(SplashViewTest, TheCanvasKeepsItsSizeAndStaysCentredInAnyWindow)
{
    for (const QSize window : {QSize(300, 380), QSize(1400, 900)}) {
        SCOPED_TRACE(window.width());
        ASSERT_TRUE(loadSplash(window));
        advance(3s);
        QQuickItem *canvas = item(u"splash-canvas"_s);
        EXPECT_DOUBLE_EQ(canvas->width(), SplashScene::canvasWidth);
        EXPECT_DOUBLE_EQ(canvas->height(), SplashScene::canvasHeight);
        const QPointF centre
                = canvas->mapToScene(QPointF(canvas->width() / 2, canvas->height() / 2));
        EXPECT_NEAR(centre.x(), window.width() / 2.0, 1.0);
        // The wordmark sits below the canvas, so the pair (not the canvas) is centred.
        QQuickItem *wordmark = item(u"splash-wordmark"_s);
        const double top = canvas->mapToScene({0, 0}).y();
        const double bottom = wordmark->mapToScene({0, wordmark->height()}).y();
        EXPECT_NEAR((top + bottom) / 2, window.height() / 2.0, 1.0);
        m_view.screenshot(u"splash-window-"_s + QString::number(window.width()));
    }
}

TEST(SplashSceneTest, LeavesFillInFromTheBottomUpInEvenSteps)
{
    std::vector<SplashLeaf> byHeight(SplashScene::leafTable().begin(),
                                     SplashScene::leafTable().end());
    std::sort(byHeight.begin(), byHeight.end(),
              [](const auto &a, const auto &b) { return a.cy > b.cy; });
    for (size_t i = 0; i < byHeight.size(); ++i) {
        SCOPED_TRACE(byHeight[i].name.toString().toStdString());
        EXPECT_EQ(byHeight[i].delay, 850ms + 45ms * int(i));
        EXPECT_GT(byHeight[i].w, 0);
        EXPECT_LE(byHeight[i].w, 0.0821);
    }
}

TEST(SplashSceneTest, ALeafPopsPastItsSizeAndSettlesOnIt)
{
    EXPECT_EQ(SplashScene::popProgress(-1), 0);
    EXPECT_EQ(SplashScene::popProgress(0), 0);

    double peak = 0;
    double previous = 0;
    for (int ms = 1; ms < SplashScene::popDuration.count(); ++ms) {
        previous = SplashScene::popProgress(ms / 1000.0);
        peak = std::max(peak, previous);
    }
    // A spring damped to a little over half of critical overshoots by about an eighth.
    EXPECT_NEAR(peak, 1.126, 0.01);
    // No visible jump where the spring is declared settled.
    EXPECT_NEAR(previous, 1, 0.002);
    EXPECT_EQ(SplashScene::popProgress(SplashScene::popDuration.count() / 1000.0), 1);
    EXPECT_EQ(SplashScene::popProgress(10), 1);
}

} // namespace
