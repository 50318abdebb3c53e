/*
 * Checks how sideways scrolling and the arrow keys turn pages, first as bare gesture arithmetic
 * and then through real events sent to a window. The tracker test feeds deltas straight into
 * step(). The catcher tests use sendEvent(), which delivers an event before it returns, so the
 * results can be read right away. A signal spy shows which steps were asked for, and a second
 * event filter shows which events the catcher let through.
 */
#include "ViewModels/Onboarding/IntroSwipeCatcher.h"

#include "ViewModels/Onboarding/IntroSwipeTracker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Delta
{
    double x;
    double y;
};

// The rows fix the threshold at 40: 20 + 19.5 = 39.5 gives nothing and a further 0.5 turns the
// page. Movement is summed over the whole gesture. After {0, -30} and {45, -20} the sums are 45
// across and 50 vertical, so no step comes, although the last delta alone is mostly horizontal.
// Going back and forth leaves 30 - 30 + 39 = 39, where adding absolute distances would give 99.
TEST(IntroSwipeTrackerTest, OneGestureTurnsAtMostOnePageOnceItIsHorizontalEnough)
{
    struct Case
    {
        const char *name;
        std::vector<Delta> deltas;
        bool inverted;
        // One entry per delta, so a row also fixes at which delta the step comes.
        std::vector<std::optional<int>> steps;
    };
    const Case cases[] = {
            {"fingers to the left reach the threshold: next page",
             {{20, 0}, {19.5, 0}, {0.5, 0}},
             false,
             {std::nullopt, std::nullopt, 1}},
            {"fingers to the right: previous page", {{-40, 0}}, false, {-1}},
            {"natural scrolling reverses the deltas", {{-40, 0}}, true, {1}},
            {"a long swipe still turns one page",
             {{30, 0}, {30, 0}, {30, 0}, {-90, 0}},
             false,
             {std::nullopt, 1, std::nullopt, std::nullopt}},
            {"below the threshold", {{20, 0}, {19, 0}}, false, {std::nullopt, std::nullopt}},
            {"as much vertical as horizontal", {{45, 45}}, false, {std::nullopt}},
            {"vertical drift counts against the whole gesture",
             {{0, -30}, {45, -20}},
             false,
             {std::nullopt, std::nullopt}},
            {"going back and forth cancels out",
             {{30, 0}, {-30, 0}, {39, 0}},
             false,
             {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        IntroSwipeTracker tracker;
        std::vector<std::optional<int>> steps;
        for (const Delta delta : testCase.deltas)
            steps.push_back(tracker.step(delta.x, delta.y, testCase.inverted));
        EXPECT_EQ(steps, testCase.steps);
    }
}

// Sees what reaches the window after the catcher, which filters first because it is installed
// last.
class PassedOn : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel)
            ++count;
        return false;
    }

    int count = 0;
};

class IntroSwipeCatcherTest : public ::testing::Test
{
protected:
    IntroSwipeCatcherTest()
    {
        // Swapping these two calls would make m_passedOn count the keys that the catcher consumes.
        m_window.installEventFilter(&m_passedOn);
        m_catcher.setWindow(&m_window);
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWindow *window = nullptr)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(window ? window : &m_window, &event);
    }

    void scroll(Qt::ScrollPhase phase, Delta delta, bool inverted = false,
                QWindow *window = nullptr)
    {
        const QPoint pixels(int(delta.x), int(delta.y));
        // The angle delta is twice the pixel delta, which shows that pixels are what counts: read
        // as angles, the 30 pixels in the momentum test would be 60 and turn a page.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), pixels, pixels * 2, Qt::NoButton,
                          Qt::NoModifier, phase, inverted);
        QCoreApplication::sendEvent(window ? window : &m_window, &event);
    }

    std::vector<int> steps() const
    {
        std::vector<int> steps;
        for (const QList<QVariant> &arguments : m_steps)
            steps.push_back(arguments.at(0).toInt());
        return steps;
    }

    QWindow m_window;
    PassedOn m_passedOn;
    IntroSwipeCatcher m_catcher;
    QSignalSpy m_steps {&m_catcher, &IntroSwipeCatcher::stepped};
};

TEST_F(IntroSwipeCatcherTest, PlainArrowKeysStepAndAreConsumed)
{
    press(Qt::Key_Left);
    press(Qt::Key_Right);
    // Arrow keys arrive with the keypad flag on some platforms.
    press(Qt::Key_Right, Qt::KeypadModifier);
    EXPECT_EQ(steps(), (std::vector<int> {-1, 1, 1}));
    EXPECT_EQ(m_passedOn.count, 0);
}

TEST_F(IntroSwipeCatcherTest, ModifiedArrowsAndOtherKeysPassUntouched)
{
    for (const Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        press(Qt::Key_Right, modifier);
    press(Qt::Key_Space);
    press(Qt::Key_Up);
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(m_passedOn.count, 6);
}

TEST_F(IntroSwipeCatcherTest, AGestureStepsOnceAndANewGestureStepsAgain)
{
    scroll(Qt::ScrollBegin, {0, 0});
    scroll(Qt::ScrollUpdate, {25, 0});
    scroll(Qt::ScrollUpdate, {25, 0});
    scroll(Qt::ScrollUpdate, {60, 0});
    scroll(Qt::ScrollEnd, {0, 0});
    EXPECT_EQ(steps(), (std::vector<int> {1}));

    // The delta of the begin event counts too: -10 and -35 make -45, which the inversion turns
    // into 45, while 35 alone would fall short of 40.
    scroll(Qt::ScrollBegin, {-10, 0}, true);
    scroll(Qt::ScrollUpdate, {-35, 0}, true);
    EXPECT_EQ(steps(), (std::vector<int> {1, 1}));
    EXPECT_EQ(m_passedOn.count, 7) << "the items under the pointer still get every scroll";
}

TEST_F(IntroSwipeCatcherTest, MomentumAndPhaselessScrollsNeverStep)
{
    scroll(Qt::ScrollBegin, {0, 0});
    scroll(Qt::ScrollUpdate, {30, 0});
    // Added to the 30 from the fingers, this 60 would pass the threshold, and so would each
    // phaseless 120 by itself.
    scroll(Qt::ScrollMomentum, {60, 0});
    scroll(Qt::NoScrollPhase, {120, 0});
    scroll(Qt::NoScrollPhase, {120, 0});
    EXPECT_TRUE(steps().empty());
}

TEST_F(IntroSwipeCatcherTest, OnlyTheWatchedWindowPages)
{
    QWindow settings;
    press(Qt::Key_Right, Qt::NoModifier, &settings);
    scroll(Qt::ScrollBegin, {0, 0}, false, &settings);
    scroll(Qt::ScrollUpdate, {80, 0}, false, &settings);
    EXPECT_TRUE(steps().empty());

    QWindow next;
    m_catcher.setWindow(&next);
    press(Qt::Key_Right);
    EXPECT_TRUE(steps().empty()) << "the earlier window is no longer watched";
    // The counting filter sits on the first window only, so this 1 is the key just sent there and
    // nothing sent to the settings window.
    EXPECT_EQ(m_passedOn.count, 1);
    press(Qt::Key_Left, Qt::NoModifier, &next);
    EXPECT_EQ(steps(), (std::vector<int> {-1}));
}

} // namespace
