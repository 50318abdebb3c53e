// The widgets' reloads wait for a pass of the event loop of their own, and go as one.

#include "Platform/QuietWidgetCenter.h"
#include "TestSupport/RunTask.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using TestSupport::runUntil;

namespace {

// An event that posts itself again as it is delivered, as the events a landing posts keep the
// loop from waiting until they have all come.
class PostedChain : public QObject
{
public:
    explicit PostedChain(int length)
        : m_remaining(length)
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    int remaining() const { return m_remaining; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (--m_remaining > 0)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }

private:
    int m_remaining;
};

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

// Passes of the loop: the waits it announces.
bool runPasses(int count)
{
    int passes = 0;
    const QMetaObject::Connection counting
            = QObject::connect(QAbstractEventDispatcher::instance(),
                               &QAbstractEventDispatcher::aboutToBlock, [&] { ++passes; });
    const bool ran = runUntil([&] { return passes >= count; });
    QObject::disconnect(counting);
    return ran;
}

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
