/*
 * Checks that the shared WidgetCenter sends its reload request over the session bus without
 * waiting for an answer, and that an absent host leaves no warning behind. The fixture plays the
 * host on a second, named connection to a private bus, while the center uses the process's own
 * session connection. Both ends live on the test's thread, so a request is counted only once
 * runUntil() lets that thread handle it. SetUp() first makes sure that both connections meet on
 * the same bus.
 */
#include "Platform/WidgetCenter.h"

#include "TestSupport/PrivateSessionBus.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/WarningCapture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

// Stands in for the widget host on the bus: counts the reload requests it receives.
class WidgetHostStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.pelfin.WidgetHost")

public:
    int reloads = 0;

public Q_SLOTS:
    void ReloadAllTimelines() { ++reloads; }
};

class WidgetCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(TestSupport::PrivateSessionBus::address().isEmpty())
                << "dbus-daemon did not start a session bus";
        ASSERT_TRUE(m_hostBus.isConnected()) << m_hostBus.lastError().message().toStdString();
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
        // Looks up the host connection's unique name through the other connection, which finds it
        // when both reached the same daemon.
        ASSERT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                m_hostBus.baseService()))
                << "the process opened its session bus before this suite could move it";
    }

    // connectToBus() hands back an existing connection of the same name, so the name is given up
    // here for the next test to open its own.
    void TearDown() override { QDBusConnection::disconnectFromBus(m_hostBus.name()); }

    void startHost()
    {
        // The object comes before the name, so a caller that sees the name also finds the object.
        ASSERT_TRUE(m_hostBus.registerObject(u"/WidgetHost"_s, &m_host,
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_hostBus.registerService(u"app.pelfin.Pelfin.WidgetHost"_s));
    }

    // Every message the center sent before has been answered once a later call of the same
    // connection is: the bus keeps their order.
    static void awaitEarlierAnswers()
    {
        const auto ping = QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
                u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                u"org.freedesktop.DBus.Peer"_s, u"Ping"_s));
        QDBusPendingCallWatcher watcher(ping);
        ASSERT_TRUE(runUntil([&] { return watcher.isFinished(); }));
    }

    QDBusConnection m_hostBus = QDBusConnection::connectToBus(
            TestSupport::PrivateSessionBus::address(), u"widget-host"_s);
    WidgetHostStandIn m_host;
};

TEST_F(WidgetCenterTest, AsksTheRunningHostWithoutWaitingForIt)
{
    startHost();

    QElapsedTimer elapsed;
    elapsed.start();
    WidgetCenter::shared()->reloadAllTimelines();
    // A blocking call would wait for this thread's host until the bus's own 25-second time-out.
    EXPECT_LT(elapsed.elapsed(), 12'000);
    EXPECT_EQ(m_host.reloads, 0) << "the request is on its way, not awaited";
    ASSERT_TRUE(runUntil([&] { return m_host.reloads == 1; }));

    {
        TestSupport::RecordingWidgetCenter recorder;
        WidgetCenter::shared()->reloadAllTimelines();
        // The recorder takes this request; the host's count going from 1 to just 2 below shows
        // that it never went to the bus.
        EXPECT_EQ(recorder.reloads, 1);
    }
    WidgetCenter::shared()->reloadAllTimelines();
    ASSERT_TRUE(runUntil([&] { return m_host.reloads == 2; }))
            << "removing the recorder brings the bus client back";
}

TEST_F(WidgetCenterTest, WithoutAHostOnTheBusNothingHappensAndNothingIsLogged)
{
    TestSupport::WarningCapture warnings;
    WidgetCenter::shared()->reloadAllTimelines();
    // Without this wait the test could end before the bus's error answer arrives, and miss a
    // warning logged for it.
    awaitEarlierAnswers();
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.all();
}

} // namespace

#include "WidgetCenterTests.moc"
