/*
 * Checks how computerName chooses between the PrettyHostname property on D-Bus and the host name
 * passed in, and that a silent service does not hold it up for long. Each test opens a client
 * connection to a private bus, and publishService puts the service on it through a second
 * connection. computerName runs on the test's thread and blocks it, so the thread the service
 * lives on decides whether the property read can be answered.
 */
#include "Platform/ComputerName.h"

#include "TestSupport/PrivateBus.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The hostname service's one property that the computer's name is read from.
class FakeHostnameService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.hostname1")
    Q_PROPERTY(QString PrettyHostname READ prettyHostname)

public:
    QString prettyHostname() const
    {
        // The property is read on the service's thread while the test changes it from its own, so
        // both sides take the mutex.
        const QMutexLocker lock(&m_mutex);
        return m_prettyHostname;
    }
    void setPrettyHostname(const QString &name)
    {
        const QMutexLocker lock(&m_mutex);
        m_prettyHostname = name;
    }

private:
    mutable QMutex m_mutex;
    QString m_prettyHostname;
};

// A private bus of the test's own in place of the system bus.
class ComputerNameTest : public ::testing::Test
{
protected:
    // One bus serves the whole suite; the tests open and close their own connections to it. If it
    // has no address, the first assertion in SetUp fails.
    static void SetUpTestSuite()
    {
        s_bus = std::make_unique<TestSupport::PrivateBus>();
        s_address = s_bus->address();
    }

    static void TearDownTestSuite() { s_bus.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(s_address.isEmpty()) << "no private bus: is dbus-daemon installed?";
        // A QDBusConnection cannot be built without a connection name, so the pointer lets the
        // fixture put it off until the address has been checked.
        m_client = std::make_unique<QDBusConnection>(
                QDBusConnection::connectToBus(s_address, u"computer-name-client"_s));
        ASSERT_TRUE(m_client->isConnected());
    }

    void TearDown() override
    {
        // The thread ends first: quit() stops its event loop, the finished signal then has the
        // service deleted on that thread, and wait() returns after that. Destroying a QThread that
        // still runs would abort the program.
        if (m_serviceThread) {
            m_serviceThread->quit();
            m_serviceThread->wait();
        }
        QDBusConnection::disconnectFromBus(u"computer-name-service"_s);
        // A connection stays open as long as a QDBusConnection refers to it, so the client's own
        // reference goes before the disconnect.
        m_client.reset();
        QDBusConnection::disconnectFromBus(u"computer-name-client"_s);
    }

    // Puts the hostname service on the bus, answering from its own thread unless `answers` is
    // false: then it lives on this thread, which a blocking call keeps from answering.
    FakeHostnameService *publishService(bool answers = true)
    {
        auto service = new FakeHostnameService;
        if (answers) {
            m_serviceThread = std::make_unique<QThread>();
            // moveToThread refuses an object that has a parent, so the service has none here and
            // is deleted through the finished signal instead.
            service->moveToThread(m_serviceThread.get());
            QObject::connect(m_serviceThread.get(), &QThread::finished, service,
                             &QObject::deleteLater);
            m_serviceThread->start();
        } else {
            // No thread's end deletes the service in this case, so m_owner does, when the fixture
            // is destroyed after TearDown.
            service->setParent(&m_owner);
        }
        auto bus = QDBusConnection::connectToBus(s_address, u"computer-name-service"_s);
        // The object is registered ahead of the name, so a client that sees the service on the bus
        // also finds its property there.
        EXPECT_TRUE(bus.registerObject(u"/org/freedesktop/hostname1"_s, service,
                                       QDBusConnection::ExportAllProperties));
        EXPECT_TRUE(bus.registerService(u"org.freedesktop.hostname1"_s));
        return service;
    }

    const QDBusConnection &client() const { return *m_client; }

private:
    static inline std::unique_ptr<TestSupport::PrivateBus> s_bus;
    static inline QString s_address;
    std::unique_ptr<QDBusConnection> m_client;
    std::unique_ptr<QThread> m_serviceThread;
    QObject m_owner;
};

TEST_F(ComputerNameTest, ThePrettyNameComesFirstThenTheHostName)
{
    struct Case
    {
        const char *name;
        QString prettyHostname;
        QString hostName;
        std::optional<QString> computerName;
    };
    // The rows share one service and change its property between calls, so an answer remembered
    // from an earlier row would show up as a failure.
    const Case cases[] = {
            {"the pretty name", u"Ana’s laptop"_s, u"ana-x1"_s, u"Ana’s laptop"_s},
            {"the pretty name, trimmed", u"  Ana’s laptop\n"_s, u"ana-x1"_s, u"Ana’s laptop"_s},
            {"no pretty name", u""_s, u"ana-x1"_s, u"ana-x1"_s},
            {"a blank pretty name", u" \t "_s, u" ana-x1 "_s, u"ana-x1"_s},
            {"both blank", u" "_s, u"  "_s, std::nullopt},
    };
    FakeHostnameService *service = publishService();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        service->setPrettyHostname(row.prettyHostname);
        EXPECT_EQ(computerName(client(), row.hostName), row.computerName);
    }
}

TEST_F(ComputerNameTest, WithoutTheHostnameServiceTheHostNameIsUsed)
{
    // Nothing is published in this test, so the property cannot be read and the argument decides
    // alone; when that is empty too, there is no name to give.
    EXPECT_EQ(computerName(client(), u"ana-x1"_s), u"ana-x1"_s);
    EXPECT_EQ(computerName(client(), u""_s), std::nullopt);
}

TEST_F(ComputerNameTest, AServiceThatDoesNotAnswerIsWaitedForBriefly)
{
    // The name has an owner on the bus, so the call is delivered and not refused. The owner's
    // thread is this one, blocked inside computerName, so no reply comes and just a time-out can
    // end the wait.
    publishService(false);

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(computerName(client(), u"ana-x1"_s), u"ana-x1"_s);
    // It gives up after half a second, long before the bus's own 25-second time-out.
    EXPECT_LT(elapsed.elapsed(), 12'000);
}

} // namespace

#include "ComputerNameTests.moc"
