/*
 * Drives the refresh paths of HomeRefresh with steps that record their names, and checks which
 * steps run and in which order. A full refresh reads home, marks the tag totals stale and counts
 * the unread; activation either reloads the inbox or counts the unread, by a flag; connecting a
 * bank checks the connection and then refreshes home. The steps a path should leave alone are
 * supplied as well, so a stray call would show up in the list.
 */
#include "ViewModels/Dashboard/HomeRefresh.h"

#include "TestSupport/Gate.h"
#include "TestSupport/RunTask.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Steps that write their names into `done`; home's refresh waits on `homeGate` when there is one,
// and the bank check fails when told to.
struct RecordedRefresh
{
    QStringList done;
    std::shared_ptr<TestSupport::Gate> homeGate;
    bool bankCheckFails = false;

    std::function<QCoro::Task<>()> read(const QString &name)
    {
        return [this, name]() -> QCoro::Task<> {
            done << name;
            // With no await in the body, co_return is what makes this lambda a coroutine.
            co_return;
        };
    }

    HomeRefresh steps()
    {
        return {.refreshHome = [this]() -> QCoro::Task<> {
                    if (homeGate)
                        co_await *homeGate;
                    done << u"home"_s;
                },
                .markTagTotalsStale = [this] { done << u"stale"_s; },
                .reloadInbox = read(u"inbox"_s),
                .countUnread = read(u"count"_s),
                .checkBankConnection = [this]() -> QCoro::Task<> {
                    // Recorded before the throw, so a failed check still shows as bank in the
                    // list, and home after it proves that the failure does not stop the refresh.
                    done << u"bank"_s;
                    if (bankCheckFails)
                        throw std::runtime_error("no answer");
                    co_return;
                }};
    }
};

TEST(HomeRefreshTest, EachRefreshRunsItsStepsInItsOrder)
{
    const struct
    {
        const char *name;
        std::function<QCoro::Task<>(HomeRefresh)> run;
        bool bankCheckFails;
        QStringList done;
    } cases[] = {
            {"refresh", &HomeRefresh::refresh, false, {u"home"_s, u"stale"_s, u"count"_s}},
            {"activation, inbox open",
             [](HomeRefresh steps) { return HomeRefresh::activation(std::move(steps), true); },
             false,
             {u"inbox"_s}},
            {"activation, inbox closed",
             [](HomeRefresh steps) { return HomeRefresh::activation(std::move(steps), false); },
             false,
             {u"count"_s}},
            {"after connecting a bank",
             &HomeRefresh::afterConnectingBank,
             false,
             {u"bank"_s, u"home"_s}},
            {"after a failed bank check",
             &HomeRefresh::afterConnectingBank,
             true,
             {u"bank"_s, u"home"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each row, since done only grows and the steps write to it through a
        // captured pointer.
        RecordedRefresh recorded;
        recorded.bankCheckFails = c.bankCheckFails;
        runTask(c.run(recorded.steps()));
        EXPECT_EQ(recorded.done, c.done);
    }
}

TEST(HomeRefreshTest, TheTagTotalsGoStaleOnlyOnceHomeHasBeenReadAgain)
{
    RecordedRefresh recorded;
    recorded.homeGate = std::make_shared<TestSupport::Gate>();
    auto refreshing = HomeRefresh::refresh(recorded.steps());
    // Home's refresh is waiting at the gate; a stale entry here would mean the totals were marked
    // before home was read.
    EXPECT_TRUE(recorded.done.isEmpty());
    recorded.homeGate->open();
    runTask(std::move(refreshing));
    EXPECT_EQ(recorded.done, (QStringList {u"home"_s, u"stale"_s, u"count"_s}));
}

} // namespace
