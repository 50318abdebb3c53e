/*
 * Checks that a window's frame and maximised state carry over from one launch to the next through
 * stored defaults. A launch builds a window and gives it a placement object, which applies the
 * kept frame while it is constructed. Later moves are written once they settle, and hiding the
 * window writes too. The tests share the stored keys, so the fixture clears them first. A frame is
 * kept as four numbers: x, y, width, height.
 */
#include "App/WindowPlacement.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QSize minimum(400, 300);
// The geometry a window still has when no kept frame was applied to it.
const QRect unplaced(0, 0, 1200, 820);

class WindowPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The defaults are opened under a fixed name and may hold values from an earlier test;
        // without the removal a first launch could find a frame already kept.
        ASSERT_TRUE(m_defaults);
        m_defaults->remove(WindowPlacement::frameKey);
        m_defaults->remove(WindowPlacement::maximizedKey);
    }

    // A window as the application makes one, given its kept placement.
    std::unique_ptr<QWindow> launch()
    {
        auto window = std::make_unique<QWindow>();
        window->setMinimumSize(minimum);
        // Minimum and geometry come first, since the placement acts in its constructor: callers
        // check the geometry without showing the window.
        window->setGeometry(unplaced);
        new WindowPlacement(window.get(), m_defaults.get());
        return window;
    }

    const QRect m_usable = QGuiApplication::primaryScreen()->availableGeometry();
    std::unique_ptr<UserDefaults> m_defaults = UserDefaults::open(u"test.windowPlacement"_s);
};

TEST_F(WindowPlacementTest, TheNextLaunchOpensWhereTheWindowWasLeftMaximisedOrNot)
{
    const QRect left(m_usable.left() + 40, m_usable.top() + 30, 600, 450);
    {
        // The inner scope destroys the first window before the second launch, so the frame can
        // only come from the defaults.
        const std::unique_ptr<QWindow> first = launch();
        EXPECT_EQ(first->geometry(), unplaced) << "nothing kept yet";
        first->show();
        first->setGeometry(left);
        // Kept once the change has come to rest, without a close.
        EXPECT_TRUE(TestSupport::runUntil([&] {
            return m_defaults->array(WindowPlacement::frameKey)
                    == QVariantList({left.x(), left.y(), left.width(), left.height()});
        }));
    }
    const std::unique_ptr<QWindow> second = launch();
    EXPECT_EQ(second->geometry(), left);
    EXPECT_EQ(second->windowStates(), Qt::WindowNoState);

    second->show();
    second->setWindowStates(Qt::WindowMaximized);
    // The test runs no events between maximising and hiding, so the value read next must be there
    // as soon as hide returns.
    second->hide();
    EXPECT_EQ(m_defaults->boolValue(WindowPlacement::maximizedKey), true) << "kept at the close";
    const std::unique_ptr<QWindow> third = launch();
    // Left maximised, it comes back as large as it was before it was maximised, and maximised
    // once it shows.
    EXPECT_EQ(third->geometry(), left);
    third->show();
    EXPECT_EQ(third->windowStates(), Qt::WindowMaximized);
}

TEST_F(WindowPlacementTest, AFullScreenWindowKeepsThePlacementItHadBefore)
{
    const QRect left(m_usable.left() + 10, m_usable.top() + 10, 640, 480);
    const std::unique_ptr<QWindow> window = launch();
    window->show();
    window->setGeometry(left);
    // The ordinary frame has to be stored before the window goes full screen; the assertion ends
    // the test if it never is.
    ASSERT_TRUE(TestSupport::runUntil(
            [&] { return m_defaults->array(WindowPlacement::frameKey).has_value(); }));
    window->setWindowStates(Qt::WindowFullScreen);
    window->hide();
    EXPECT_EQ(launch()->geometry(), left);
    // Full screen does not count as maximised.
    EXPECT_EQ(m_defaults->boolValue(WindowPlacement::maximizedKey), false);
}

TEST_F(WindowPlacementTest, AKeptPlacementIsFittedToTodaysScreensAndTheMinimum)
{
    struct Case
    {
        const char *name;
        QVariant kept;
        QRect placed;
    };
    const int x = m_usable.left();
    const int y = m_usable.top();
    // QRect::right() is one less than left plus width, hence the + 1: for an area from 0 that is
    // 1920 wide, right() is 1919 and the window starts at 1919 + 1 - 800 = 1120. The minimum wins
    // over a screen smaller than it, hence expandedTo. A list of the wrong length, a text among
    // the numbers or a zero width leaves the window's own geometry.
    const Case cases[] = {
            {"on a screen that is gone: brought onto the primary",
             QVariantList {x + m_usable.width() + 3000, y + 50, 800, 600},
             {m_usable.right() + 1 - 800, y + 50, 800, 600}},
            {"below the minimum: grown to it",
             QVariantList {x + 20, y + 20, 300, 200},
             {QPoint(x + 20, y + 20), minimum}},
            {"larger than the screen: as large as it",
             QVariantList {x, y, m_usable.width() + 500, m_usable.height() + 500},
             {m_usable.topLeft(), m_usable.size().expandedTo(minimum)}},
            {"three numbers: the window's own", QVariantList {10, 10, 800}, unplaced},
            {"a text among them: the window's own", QVariantList {10, u"10"_s, 800, 600}, unplaced},
            {"no width: the window's own", QVariantList {10, 10, 0, 600}, unplaced},
            {"not a list: the window's own", u"10,10,800,600"_s, unplaced},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(m_defaults->set(WindowPlacement::frameKey, row.kept));
        EXPECT_EQ(launch()->geometry(), row.placed);
        // A placement that could not be used is left as it was until the window moves.
        EXPECT_EQ(m_defaults->value(WindowPlacement::frameKey), row.kept);
    }
}

} // namespace
