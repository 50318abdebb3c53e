#include "Platform/PortalDesktopAppearance.h"

#include "TestSupport/RunTask.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServer>
#include <QDBusVariant>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString appearance = u"org.freedesktop.appearance"_s;
const QString colorScheme = u"color-scheme"_s;

// The settings interface of a desktop portal, as far as the appearance needs it. An old portal
// has only Read, which wraps the value in a second variant.
class FakePortalSettings
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    bool hasReadOne = true;
    // None: the portal does not know the key.
    std::optional<QVariant> colorScheme;

public Q_SLOTS:
    QDBusVariant ReadOne(const QString &settingsNamespace, const QString &key)
    {
        if (!hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, u"no ReadOne"_s);
            return {};
        }
        return lookUp(settingsNamespace, key);
    }
    QDBusVariant Read(const QString &settingsNamespace, const QString &key)
    {
        const QDBusVariant value = lookUp(settingsNamespace, key);
        return QDBusVariant(QVariant::fromValue(value));
    }

Q_SIGNALS:
    void SettingChanged(const QString &settingsNamespace, const QString &key,
                        const QDBusVariant &value);

private:
    QDBusVariant lookUp(const QString &settingsNamespace, const QString &key)
    {
        if (settingsNamespace != appearance || key != u"color-scheme"_s || !colorScheme) {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"no such setting"_s);
            return {};
        }
        return QDBusVariant(*colorScheme);
    }
};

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
                             m_portalSide->registerObject(
                                     portalPath, &m_portal,
                                     QDBusConnection::ExportAllSlots
                                             | QDBusConnection::ExportAllSignals);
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
        QDBusMessage call
                = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s, portalPath,
                                                 u"org.freedesktop.portal.Settings"_s, u"Read"_s);
        call << u"drain"_s << u"drain"_s;
        QDBusPendingCallWatcher watcher(m_client.asyncCall(call));
        ASSERT_TRUE(TestSupport::runUntil([&] { return watcher.isFinished(); }));
        QCoreApplication::processEvents();
    }

    void announce(const QString &settingsNamespace, const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
                portalPath, u"org.freedesktop.portal.Settings"_s, u"SettingChanged"_s);
        signal << settingsNamespace << key << QVariant::fromValue(QDBusVariant(value));
        ASSERT_TRUE(m_portalSide->send(signal));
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

#include "PortalDesktopAppearanceTests.moc"
