#include "Platform/PortalDesktopAppearance.h"

#include "TestSupport/FakePortalSettings.h"
#include "TestSupport/RunTask.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using TestSupport::FakePortalSettings;

const QString appearance = FakePortalSettings::appearance();
const QString colorScheme = FakePortalSettings::colorSchemeKey();

// A portal reached over a private peer-to-peer connection, so no session bus is needed.
class PortalDesktopAppearanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.isConnected());
        QObject::connect(&m_server, &QDBusServer::newConnection, &m_server,
                         [this](const QDBusConnection &connection) {
                             m_portalSide = connection;
                             m_portal.exportOn(*m_portalSide);
                         });
        m_client = QDBusConnection::connectToPeer(m_server.address(), u"portal-test"_s);
        ASSERT_TRUE(m_client.isConnected());
        ASSERT_TRUE(TestSupport::runUntil([this] { return m_portalSide.has_value(); }));
    }
    void TearDown() override { QDBusConnection::disconnectFromPeer(u"portal-test"_s); }

    // Answers arrive in the order they were asked for: once an answer to a later call is in,
    // the appearance has had its own. Twice, since an old portal is asked a second time.
    void drainAnswers()
    {
        drainOnce();
        drainOnce();
    }
    void drainOnce()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
                FakePortalSettings::service(), FakePortalSettings::path(),
                u"org.freedesktop.portal.Settings"_s, u"Read"_s);
        call << u"drain"_s << u"drain"_s;
        QDBusPendingCallWatcher watcher(m_client.asyncCall(call));
        ASSERT_TRUE(TestSupport::runUntil([&] { return watcher.isFinished(); }));
        QCoreApplication::processEvents();
    }

    void announce(const QString &settingsNamespace, const QString &key, const QVariant &value)
    {
        ASSERT_TRUE(FakePortalSettings::announce(*m_portalSide, settingsNamespace, key, value));
    }

    QDBusServer m_server;
    FakePortalSettings m_portal;
    std::optional<QDBusConnection> m_portalSide;
    QDBusConnection m_client {u"unset"_s};
};

TEST_F(PortalDesktopAppearanceTest, onlyAnAskForDarkColoursCountsAsDark)
{
    const struct
    {
        const char *name;
        bool hasReadOne;
        std::optional<QVariant> value;
        bool prefersDark;
    } cases[] = {
            {"prefer dark", true, QVariant(1u), true},
            {"prefer dark from an old portal", false, QVariant(1u), true},
            {"prefer light", true, QVariant(2u), false},
            {"no preference", true, QVariant(0u), false},
            {"no such setting", true, std::nullopt, false},
            {"a value of the wrong type", true, QVariant(u"1"_s), false},
            {"an unknown value", true, QVariant(7u), false},
    };
    for (const auto &[name, hasReadOne, value, prefersDark] : cases) {
        SCOPED_TRACE(name);
        m_portal.hasReadOne = hasReadOne;
        m_portal.colorScheme = value;
        PortalDesktopAppearance desktop(m_client);
        drainAnswers();
        EXPECT_EQ(desktop.prefersDark(), prefersDark);
    }
}

TEST_F(PortalDesktopAppearanceTest, followsTheAppearanceSettingAndNothingElse)
{
    m_portal.colorScheme = 2u;
    PortalDesktopAppearance desktop(m_client);
    drainAnswers();
    QSignalSpy changes(&desktop, &DesktopAppearance::prefersDarkChanged);

    announce(u"org.gnome.desktop.interface"_s, colorScheme, 1u);
    announce(appearance, u"accent-color"_s, 1u);
    announce(appearance, colorScheme, 1u);
    ASSERT_TRUE(TestSupport::runUntil([&] { return desktop.prefersDark(); }));
    EXPECT_EQ(changes.size(), 1);

    announce(appearance, colorScheme, 0u);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !desktop.prefersDark(); }));
}

TEST_F(PortalDesktopAppearanceTest, aChangeHeardBeforeTheFirstAnswerIsNotUndoneByIt)
{
    m_portal.colorScheme = 2u;
    PortalDesktopAppearance desktop(m_client);
    // The signal is sent before the portal has even seen the read.
    announce(appearance, colorScheme, 1u);
    drainAnswers();
    EXPECT_TRUE(desktop.prefersDark());
}

TEST(PortalDesktopAppearanceWithoutBusTest, countsAsLight)
{
    const PortalDesktopAppearance desktop(QDBusConnection(u"no such connection"_s));
    EXPECT_FALSE(desktop.prefersDark());
}

} // namespace
