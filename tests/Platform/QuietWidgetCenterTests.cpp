// The widgets' reloads wait for a pass of the event loop of their own, and go as one.

#include "Platform/QuietWidgetCenter.h"
#include "TestSupport/LoopPasses.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <memory>

using TestSupport::PostedChain;
using TestSupport::runPasses;
using TestSupport::runUntil;

namespace {

// Notes what was still to come each time it is asked to reload.
class ReloadLog final : public WidgetCenter
{
public:
    explicit ReloadLog(const PostedChain &chain)
        : m_chain(chain)
    { }

    void reloadAllTimelines() override { chainLeftAtReloads.append(m_chain.remaining()); }

    QList<int> chainLeftAtReloads;

private:
    const PostedChain &m_chain;
};

} // namespace

TEST(QuietWidgetCenterTest, TheReloadsAskedAmidPostedEventsReachTheCenterOnceAfterThem)
{
    PostedChain chain(50);
    const auto log = std::make_shared<ReloadLog>(chain);
    QuietWidgetCenter center(log);
    for (int ask = 0; ask < 3; ++ask)
        center.reloadAllTimelines();
    EXPECT_TRUE(log->chainLeftAtReloads.isEmpty()) << "asked at once, in the asking pass";

    ASSERT_TRUE(runUntil([&] { return !log->chainLeftAtReloads.isEmpty(); }));
    ASSERT_TRUE(runPasses(3));
    EXPECT_EQ(log->chainLeftAtReloads, QList<int> {0})
            << "one reload for the three, once the posted events stopped coming";

    center.reloadAllTimelines();
    ASSERT_TRUE(runUntil([&] { return log->chainLeftAtReloads.size() == 2; }))
            << "a later ask reloads again";
}

TEST(QuietWidgetCenterTest, ACenterGoneBeforeItsPassReloadsNothing)
{
    PostedChain chain(5);
    const auto log = std::make_shared<ReloadLog>(chain);
    {
        QuietWidgetCenter center(log);
        center.reloadAllTimelines();
    }
    ASSERT_TRUE(runPasses(3));
    EXPECT_TRUE(log->chainLeftAtReloads.isEmpty());
}
