#include "Platform/PortalFileChooser.h"

#include "TestSupport/FakeFileChooser.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/RunTask.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace PortalFileChooserTests {

using Choice = FileChooser::Choice;
using Outcome = FileChooser::Choice::Outcome;

const QString portalName = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString requestInterface = u"org.freedesktop.portal.Request"_s;
const FileChooser::SaveRequest saveRequest {.title = u"Save Transactions"_s,
                                            .suggestedName = u"statement.csv"_s,
                                            .parentWindow = u"x11:3a00007"_s};

QVariantMap optionsOf(const QDBusMessage &call)
{
    return qdbus_cast<QVariantMap>(call.arguments().at(2));
}

// The portal's side of the bus: makes a request for every SaveFile, named by the caller's token
// as portals since 0.9 name it or where an older one puts it, and closes a request when asked.
class FileChooserStandIn : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == u"SaveFile"_s) {
            calls.append(message);
            if (refusal) {
                connection.send(message.createErrorReply(*refusal, u"scripted"_s));
                return true;
            }
            caller = message.service();
            // Named by the caller's token ("1_42/pelfin_save_3"), or as an older portal likes.
            const QString name = namesByToken
                    ? QString(caller.mid(1).replace(u'.', u'_') + u'/'
                              + optionsOf(message).value(u"handle_token"_s).toString())
                    : QString(u"old/"_s + QString::number(calls.size()));
            request = u"/org/freedesktop/portal/desktop/request/"_s + name;
            const QDBusMessage reply
                    = message.createReply(QVariant::fromValue(QDBusObjectPath(request)));
            if (holdReplies)
                held.append(reply);
            else
                connection.send(reply);
            return true;
        }
        if (message.interface() == requestInterface && message.member() == u"Close"_s) {
            closed.append(message.path());
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

    bool namesByToken = true;
    // The error the portal answers SaveFile with.
    std::optional<QString> refusal;
    // When set, replies wait in `held` until the test sends them.
    bool holdReplies = false;

    QList<QDBusMessage> calls;
    QList<QDBusMessage> held;
    // The caller and the path of the last request.
    QString caller;
    QString request;
    QStringList closed;
};

class PortalFileChooserTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_bus = std::make_unique<TestSupport::PrivateBus>(); }
    static void TearDownTestSuite() { s_bus.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(s_bus->address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(m_portalBus.isConnected());
        ASSERT_TRUE(m_callerBus.isConnected());
    }
    void TearDown() override
    {
        for (const QString &name : {u"portal"_s, u"caller"_s, u"impostor"_s})
            QDBusConnection::disconnectFromBus(name);
    }

    void startPortal()
    {
        ASSERT_TRUE(
                m_portalBus.registerVirtualObject(portalPath, &portal, QDBusConnection::SubPath));
        ASSERT_TRUE(m_portalBus.registerService(portalName));
    }

    // Starts a question and waits until the portal has it.
    QCoro::Task<Choice> ask(Async::CancellationToken token = {})
    {
        const qsizetype asked = portal.calls.size();
        auto asking = chooser.chooseSaveFile(saveRequest, std::move(token));
        EXPECT_TRUE(runUntil([&] { return portal.calls.size() > asked; }));
        return asking;
    }

    // The Response a request gets, sent by `from` (the portal's connection unless given).
    static void respond(const QDBusConnection &from, const QString &to, const QString &path,
                        uint code, const QVariantMap &results)
    {
        QDBusMessage response
                = QDBusMessage::createTargetedSignal(to, path, requestInterface, u"Response"_s);
        response << code << results;
        ASSERT_TRUE(from.send(response));
    }
    void respond(uint code, const QVariantMap &results)
    {
        respond(m_portalBus, portal.caller, portal.request, code, results);
    }

    // Once the caller has the answer to a call to `peer`, it has everything `peer` sent before.
    void drainFrom(const QDBusConnection &peer)
    {
        QDBusPendingCallWatcher ping(m_callerBus.asyncCall(QDBusMessage::createMethodCall(
                peer.baseService(), u"/"_s, u"org.freedesktop.DBus.Peer"_s, u"Ping"_s)));
        ASSERT_TRUE(runUntil([&] { return ping.isFinished(); }));
        QCoreApplication::processEvents();
    }

    static inline std::unique_ptr<TestSupport::PrivateBus> s_bus;
    QDBusConnection m_portalBus = QDBusConnection::connectToBus(s_bus->address(), u"portal"_s);
    QDBusConnection m_callerBus = QDBusConnection::connectToBus(s_bus->address(), u"caller"_s);
    FileChooserStandIn portal;
    PortalFileChooser chooser {m_callerBus};
};

TEST_F(PortalFileChooserTest, ThePortalsResponseBecomesTheChoice)
{
    const auto uris = [](const QStringList &list) {
        return QVariantMap {{u"uris"_s, list}};
    };
    const struct
    {
        const char *name;
        bool namesByToken;
        uint code;
        QVariantMap results;
        Choice choice;
    } cases[] = {
            {"a file chosen",
             true,
             0,
             uris({u"file:///home/maya/Documents/statement.csv"_s}),
             {Outcome::chosen, u"/home/maya/Documents/statement.csv"_s}},
            {"a name with spaces",
             true,
             0,
             uris({u"file:///home/maya/My%20Files/a%20b.csv"_s}),
             {Outcome::chosen, u"/home/maya/My Files/a b.csv"_s}},
            {"a file chosen in an older portal",
             false,
             0,
             uris({u"file:///tmp/statement.csv"_s}),
             {Outcome::chosen, u"/tmp/statement.csv"_s}},
            {"the chooser closed", true, 1, {}, {Outcome::cancelled, {}}},
            {"the chooser ended otherwise", true, 2, {}, {Outcome::failed, {}}},
            {"a code of no meaning", true, 7, {}, {Outcome::failed, {}}},
            {"success without a file", true, 0, {}, {Outcome::failed, {}}},
            {"success with a web address",
             true,
             0,
             uris({u"https://orvanta.example/a.csv"_s}),
             {Outcome::failed, {}}},
            {"success with two files",
             true,
             0,
             uris({u"file:///tmp/a.csv"_s, u"file:///tmp/b.csv"_s}),
             {Outcome::failed, {}}},
    };
    startPortal();
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        portal.namesByToken = row.namesByToken;
        auto asking = ask();
        respond(row.code, row.results);
        EXPECT_EQ(runTask(std::move(asking)), row.choice);
    }
}

TEST_F(PortalFileChooserTest, TheQuestionCarriesTheTitleTheNameAndTheWindow)
{
    startPortal();
    for (int times = 0; times < 2; ++times) {
        auto asking = ask();
        respond(1, {});
        runTask(std::move(asking));
    }
    ASSERT_EQ(portal.calls.size(), 2);
    const QDBusMessage &call = portal.calls.constFirst();
    EXPECT_EQ(call.path(), portalPath);
    EXPECT_EQ(call.interface(), u"org.freedesktop.portal.FileChooser"_s);
    ASSERT_EQ(call.signature(), u"ssa{sv}"_s);
    EXPECT_EQ(call.arguments().at(0).toString(), u"x11:3a00007"_s);
    EXPECT_EQ(call.arguments().at(1).toString(), u"Save Transactions"_s);
    const QVariantMap options = optionsOf(call);
    EXPECT_EQ(options.value(u"current_name"_s).toString(), u"statement.csv"_s);
    EXPECT_EQ(options.value(u"modal"_s), QVariant(true));
    // Each request its own token.
    const QString token = options.value(u"handle_token"_s).toString();
    EXPECT_FALSE(token.isEmpty());
    EXPECT_NE(optionsOf(portal.calls.at(1)).value(u"handle_token"_s).toString(), token);
}

TEST_F(PortalFileChooserTest, OnlyThePortalsAnswerToThisRequestCounts)
{
    startPortal();
    QDBusConnection impostor = QDBusConnection::connectToBus(s_bus->address(), u"impostor"_s);
    ASSERT_TRUE(impostor.isConnected());
    const QVariantMap elsewhere {{u"uris"_s, QStringList {u"file:///etc/cron.d/pelfin"_s}}};

    auto asking = ask();
    respond(impostor, portal.caller, portal.request, 0, elsewhere);
    respond(m_portalBus, portal.caller, portal.request + u"_other"_s, 0, elsewhere);
    drainFrom(impostor);
    drainFrom(m_portalBus);
    EXPECT_FALSE(asking.isReady());

    respond(0, {{u"uris"_s, QStringList {u"file:///tmp/statement.csv"_s}}});
    EXPECT_EQ(runTask(std::move(asking)), (Choice {Outcome::chosen, u"/tmp/statement.csv"_s}));
}

TEST_F(PortalFileChooserTest, WithoutAPortalToTakeTheQuestionNoChooserIsAvailable)
{
    const Choice unavailable {Outcome::unavailable, {}};
    // Nobody owns the portal's name on this bus.
    EXPECT_EQ(runTask(chooser.chooseSaveFile(saveRequest, {})), unavailable);

    portal.refusal = u"org.freedesktop.DBus.Error.UnknownMethod"_s;
    startPortal();
    EXPECT_EQ(runTask(chooser.chooseSaveFile(saveRequest, {})), unavailable);
    EXPECT_EQ(portal.calls.size(), 1);

    const QDBusConnection noBus
            = QDBusConnection::connectToBus(u"unix:path=/nonexistent"_s, u"no-bus"_s);
    ASSERT_FALSE(noBus.isConnected());
    PortalFileChooser busless {noBus};
    EXPECT_EQ(runTask(busless.chooseSaveFile(saveRequest, {})), unavailable);
    QDBusConnection::disconnectFromBus(u"no-bus"_s);
}

TEST_F(PortalFileChooserTest, APortalThatLeavesBeforeItAnswersHasFailed)
{
    startPortal();
    auto asking = ask();
    ASSERT_TRUE(m_portalBus.unregisterService(portalName));
    EXPECT_EQ(runTask(std::move(asking)), (Choice {Outcome::failed, {}}));
}

TEST_F(PortalFileChooserTest, AWithdrawnQuestionEndsAtOnceAndClosesTheChooser)
{
    const Choice cancelled {Outcome::cancelled, {}};
    startPortal();
    {
        SCOPED_TRACE("while the chooser is open");
        Async::CancellationScope scope;
        auto asking = ask(scope.token());
        scope.cancel();
        EXPECT_TRUE(asking.isReady());
        EXPECT_EQ(runTask(std::move(asking)), cancelled);
        ASSERT_TRUE(runUntil([&] { return !portal.closed.isEmpty(); }));
        EXPECT_EQ(portal.closed, QStringList {portal.request});
    }
    {
        SCOPED_TRACE("before the portal said where the request is");
        portal.closed.clear();
        portal.holdReplies = true;
        Async::CancellationScope scope;
        auto asking = ask(scope.token());
        scope.cancel();
        EXPECT_TRUE(asking.isReady());
        EXPECT_EQ(runTask(std::move(asking)), cancelled);
        ASSERT_EQ(portal.held.size(), 1);
        ASSERT_TRUE(m_portalBus.send(portal.held.takeFirst()));
        ASSERT_TRUE(runUntil([&] { return !portal.closed.isEmpty(); }));
        EXPECT_EQ(portal.closed, QStringList {portal.request});
    }
    {
        SCOPED_TRACE("before it was asked");
        Async::CancellationScope scope;
        scope.cancel();
        EXPECT_EQ(runTask(chooser.chooseSaveFile(saveRequest, scope.token())), cancelled);
        EXPECT_EQ(portal.calls.size(), 2) << "a withdrawn question was still asked";
    }
}

} // namespace PortalFileChooserTests
