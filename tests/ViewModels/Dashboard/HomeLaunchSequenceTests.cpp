/*
 * Runs home's launch sequence with steps that note their names in one list, then compares that
 * list with the expected order. Two steps are immediate and come first, three loads are awaited
 * one after another, and the daily prompt's decision comes last. One test ends the run early
 * through the callback that says the screen has gone; the other holds two loads at gates to look
 * at the list midway.
 */
#include "ViewModels/Dashboard/HomeLaunchSequence.h"

#include "TestSupport/Gate.h"
#include "TestSupport/RunTask.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// A sequence whose steps write their names into `done`; a load waits on `gates` under its name
// when one is there.
struct RecordedLaunch
{
    QStringList done;
    QMap<QString, std::shared_ptr<TestSupport::Gate>> gates;

    std::function<void()> step(const QString &name)
    {
        return [this, name] {
            done << name;
        };
    }

    std::function<QCoro::Task<>()> load(const QString &name)
    {
        return [this, name]() -> QCoro::Task<> {
            // value() gives a null pointer for a name without a gate, so that load finishes
            // without waiting.
            if (const auto gate = gates.value(name))
                co_await *gate;
            done << name;
        };
    }

    HomeLaunchSequence sequence()
    {
        return {.takeRouterRequests = step(u"router"_s),
                .stepJoin = step(u"join"_s),
                .loadCurrency = load(u"currency"_s),
                .loadHome = load(u"home"_s),
                .loadInbox = load(u"inbox"_s),
                .decideDailyPrompt = step(u"prompt"_s)};
    }
};

// The screen may go while any load is under way: what follows that load never runs.
TEST(HomeLaunchSequenceTest, RunsItsStepsInOrderAndNoneAfterTheScreenHasGone)
{
    const struct
    {
        const char *goneAfter;
        QStringList done;
    } cases[] = {
            {"", {u"router"_s, u"join"_s, u"currency"_s, u"home"_s, u"inbox"_s, u"prompt"_s}},
            {"currency", {u"router"_s, u"join"_s, u"currency"_s}},
            {"home", {u"router"_s, u"join"_s, u"currency"_s, u"home"_s}},
            {"inbox", {u"router"_s, u"join"_s, u"currency"_s, u"home"_s, u"inbox"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.goneAfter);
        RecordedLaunch launch;
        const QString goneAfter = QString::fromLatin1(c.goneAfter);
        // The callback turns true once the named load has written its name, so the list must end
        // there: gone after home, neither inbox nor prompt follows.
        runTask(HomeLaunchSequence::run(launch.sequence(), [&] {
            return !goneAfter.isEmpty() && launch.done.contains(goneAfter);
        }));
        EXPECT_EQ(launch.done, c.done);
    }
}

TEST(HomeLaunchSequenceTest, EachLoadWaitsForTheOneBeforeWhileTheImmediateStepsHaveRun)
{
    RecordedLaunch launch;
    for (const auto &name : {u"currency"_s, u"home"_s})
        launch.gates.insert(name, std::make_shared<TestSupport::Gate>());
    auto running = HomeLaunchSequence::run(launch.sequence(), [] { return false; });
    // The task has already run up to the first gate before anything awaits it.
    EXPECT_EQ(launch.done, (QStringList {u"router"_s, u"join"_s}));

    launch.gates.value(u"currency"_s)->open();
    // Home is still behind its own gate, so opening currency's adds one name.
    EXPECT_EQ(launch.done, (QStringList {u"router"_s, u"join"_s, u"currency"_s}));
    launch.gates.value(u"home"_s)->open();
    runTask(std::move(running));
    EXPECT_EQ(launch.done.mid(3), (QStringList {u"home"_s, u"inbox"_s, u"prompt"_s}));
}

} // namespace
