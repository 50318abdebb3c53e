// The views' engine builds an asynchronous Loader in the background, a piece in each pass of the
// event loop, rather than all at once where the Loader starts.

#include "TestSupport/RunTask.h"
#include "Views/PassIncubation.h"
#include "Views/ViewEngine.h"
#include "Views/ViewHarness.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A Loader whose content is a few hundred items, too many for one slice of a pass, counting the
// items completed so far.
constexpr auto loaderSource = R"(
    import QtQuick
    Loader {
        id: loader
        property int completed: 0
        asynchronous: true
        sourceComponent: Column {
            Repeater {
                model: 300
                Rectangle {
                    width: 10
                    height: 2
                    Component.onCompleted: ++loader.completed
                }
            }
        }
    })";

std::unique_ptr<QObject> createLoader(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData(loaderSource, QUrl(u"qrc:/PassIncubationTest/Loader.qml"_s));
    std::unique_ptr<QObject> loader(component.create());
    EXPECT_NE(loader, nullptr) << component.errorString().toStdString();
    return loader;
}

bool isReady(const QObject &loader)
{
    return loader.property("status").toInt() == 1;
}

class PassIncubationTest : public ::testing::Test
{
protected:
    PassIncubationTest() { TestSupport::ViewHarness::prepareApplication(); }
};

} // namespace

TEST_F(PassIncubationTest, AnAsynchronousLoaderIsBuiltOverSeveralPassesOfTheEventLoop)
{
    QQmlEngine engine;
    ViewEngine::configure(engine);
    const std::unique_ptr<QObject> loader = createLoader(engine);
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(isReady(*loader)) << "built at once, where the Loader started";

    int passes = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     loader.get(), [&] { ++passes; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return isReady(*loader); }));
    EXPECT_GT(passes, 1) << "built in one pass";
    const auto *column = loader->property("item").value<QQuickItem *>();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->childItems().size(), 301) << "every item and the Repeater";
}

// A pass that draws a frame builds nothing: with a frame due at every wake, the build waits for
// the frames to stop.
TEST_F(PassIncubationTest, APassAFrameHasSpentBuildsNothing)
{
    // Work that takes the whole budget in a timer due at every wake, as a frame's is.
    const auto takeTheBudget = [] {
        QElapsedTimer drawing;
        drawing.start();
        while (drawing.elapsed() <= PassIncubation::passBudget.count()) { }
    };
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(std::chrono::milliseconds(1));
    QObject::connect(&frames, &QTimer::timeout, takeTheBudget);
    QQmlEngine engine;
    ViewEngine::configure(engine);
    const std::unique_ptr<QObject> loader = createLoader(engine);
    ASSERT_NE(loader, nullptr);
    frames.start();
    // Both timers due as the loop first waits, the build's first.
    takeTheBudget();
    int passes = 0;
    ASSERT_TRUE(TestSupport::runUntil([&] { return ++passes > 20; }));
    EXPECT_EQ(loader->property("completed").toInt(), 0) << "built in passes frames had spent";

    frames.stop();
    EXPECT_TRUE(TestSupport::runUntil([&] { return isReady(*loader); }));
    EXPECT_EQ(loader->property("completed").toInt(), 300);
}

// An answer's pieces landing one after another keep the loop from waiting: no piece of the build
// runs among them, only once they have all landed.
TEST_F(PassIncubationTest, APassWithEventsStillToComeBuildsNothing)
{
    QQmlEngine engine;
    ViewEngine::configure(engine);
    const std::unique_ptr<QObject> loader = createLoader(engine);
    ASSERT_NE(loader, nullptr);
    int landings = 200;
    int completedWhileLanding = 0;
    std::function<void()> land = [&] {
        completedWhileLanding = loader->property("completed").toInt();
        if (--landings > 0)
            QMetaObject::invokeMethod(loader.get(), land, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(loader.get(), land, Qt::QueuedConnection);
    ASSERT_TRUE(TestSupport::runUntil([&] { return isReady(*loader); }));
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(completedWhileLanding, 0) << "built between two landings";
}

// The controller goes with its engine: a build cut short leaves no slice to come.
TEST_F(PassIncubationTest, AnEngineGoneMidBuildLeavesNothingToRun)
{
    auto engine = std::make_unique<QQmlEngine>();
    ViewEngine::configure(*engine);
    std::unique_ptr<QObject> loader = createLoader(*engine);
    ASSERT_NE(loader, nullptr);
    ASSERT_FALSE(isReady(*loader));
    loader.reset();
    engine.reset();
    // Passes of the loop, in which a slice left behind would run into what is gone.
    int passes = 0;
    EXPECT_TRUE(TestSupport::runUntil([&] { return ++passes > 20; }));
}
