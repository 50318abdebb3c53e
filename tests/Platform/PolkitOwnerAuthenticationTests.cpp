#include "Platform/PolkitOwnerAuthentication.h"

#include "Platform/PolkitAuthorizationResult.h"
#include "Platform/PolkitSubject.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

#include <unistd.h>

using namespace Qt::StringLiterals;
using Outcome = OwnerAuthentication::Outcome;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

const QString polkitAction = u"app.pelfin.Pelfin.unlock"_s;
const PolkitSubject subject {
        u"unix-process"_s,
        {{u"pid"_s, quint32(4242)}, {u"start-time"_s, quint64(987654)}, {u"uid"_s, qint32(1000)}}};

struct ErrorReply
{
    QString name;
};
// What the stand-in answers: a result, an error, or a reply of the wrong shape.
using PolkitAnswer = std::variant<PolkitAuthorizationResult, ErrorReply, QString>;

const ErrorReply notRegistered {u"org.freedesktop.PolicyKit1.Error.Failed"_s};
const ErrorReply cancelledError {u"org.freedesktop.PolicyKit1.Error.Cancelled"_s};

// The authority's side of the bus: answers every check as scripted, or holds it.
class AuthorityStandIn : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == "CheckAuthorization"_L1) {
            checks.append(message);
            if (!holdChecks)
                connection.send(reply(message));
            return true;
        }
        if (message.member() == "CancelCheckAuthorization"_L1) {
            cancellations.append(message.arguments().value(0).toString());
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

    QDBusMessage reply(const QDBusMessage &message) const
    {
        if (const auto *result = std::get_if<PolkitAuthorizationResult>(&answer))
            return message.createReply(QVariant::fromValue(*result));
        if (const auto *error = std::get_if<ErrorReply>(&answer))
            return message.createErrorReply(error->name, u"scripted"_s);
        return message.createReply(std::get<QString>(answer));
    }

    PolkitAnswer answer = PolkitAuthorizationResult {true, false, {}};
    bool holdChecks = false;
    QList<QDBusMessage> checks;
    QStringList cancellations;
};

// A private bus for the suite: the stand-in owns the authority's name on one connection, the
// code under test calls from another.
class PolkitOwnerAuthenticationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_bus = std::make_unique<TestSupport::PrivateBus>();
        s_address = s_bus->address();
    }

    static void TearDownTestSuite() { s_bus.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(s_address.isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(m_authorityBus.isConnected());
        ASSERT_TRUE(m_callerBus.isConnected());
    }

    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(m_authorityBus.name());
        QDBusConnection::disconnectFromBus(m_callerBus.name());
    }

    void startAuthority()
    {
        ASSERT_TRUE(m_authorityBus.registerVirtualObject(u"/org/freedesktop/PolicyKit1/Authority"_s,
                                                         &authority));
        ASSERT_TRUE(m_authorityBus.registerService(u"org.freedesktop.PolicyKit1"_s));
    }

private:
    static inline std::unique_ptr<TestSupport::PrivateBus> s_bus;
    static inline QString s_address;
    QDBusConnection m_authorityBus = QDBusConnection::connectToBus(s_address, u"authority"_s);
    QDBusConnection m_callerBus = QDBusConnection::connectToBus(s_address, u"caller"_s);

protected:
    AuthorityStandIn authority;
    PolkitOwnerAuthentication authentication {m_callerBus, subject};
};

TEST_F(PolkitOwnerAuthenticationTest, TheAuthoritysAnswerBecomesTheOutcome)
{
    struct Case
    {
        const char *name;
        PolkitAnswer answer;
        Outcome outcome;
    };
    const Case cases[] = {
            {"password accepted", PolkitAuthorizationResult {true, false, {}},
             Outcome::authenticated},
            {"password refused", PolkitAuthorizationResult {false, false, {}}, Outcome::failed},
            {"prompt dismissed",
             PolkitAuthorizationResult {false, false, {{u"polkit.dismissed"_s, u"true"_s}}},
             Outcome::cancelled},
            {"no agent to prompt", PolkitAuthorizationResult {false, true, {}}, Outcome::noAgent},
            {"check cancelled", cancelledError, Outcome::cancelled},
            {"action not installed", notRegistered, Outcome::unavailable},
            {"answer of another shape", u"yes"_s, Outcome::unavailable},
    };
    startAuthority();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        authority.answer = row.answer;
        EXPECT_EQ(runTask(authentication.evaluate(polkitAction, {})), row.outcome);
    }
}

TEST_F(PolkitOwnerAuthenticationTest, APromptAsksAboutThisSubjectAndMayInteract)
{
    startAuthority();
    ASSERT_EQ(runTask(authentication.evaluate(polkitAction, {})), Outcome::authenticated);
    ASSERT_EQ(runTask(authentication.evaluate(polkitAction, {})), Outcome::authenticated);
    ASSERT_TRUE(runTask(authentication.canEvaluate(polkitAction)));

    ASSERT_EQ(authority.checks.size(), 3);
    for (const QDBusMessage &check : authority.checks) {
        ASSERT_EQ(check.signature(), u"(sa{sv})sa{ss}us"_s);
        const auto sent = qdbus_cast<PolkitSubject>(check.arguments().at(0));
        EXPECT_EQ(sent.kind, subject.kind);
        EXPECT_EQ(sent.details, subject.details);
        EXPECT_EQ(check.arguments().at(1).toString(), polkitAction);
    }
    const auto flags = [&](int index) {
        return authority.checks.at(index).arguments().at(3);
    };
    const auto cancellationId = [&](int index) {
        return authority.checks.at(index).arguments().at(4).toString();
    };
    // Prompts may show the agent's dialog and can be withdrawn one by one; the probe shows
    // nothing.
    EXPECT_EQ(flags(0).toUInt(), 1u);
    EXPECT_EQ(flags(1).toUInt(), 1u);
    EXPECT_FALSE(cancellationId(0).isEmpty());
    EXPECT_NE(cancellationId(0), cancellationId(1));
    EXPECT_EQ(flags(2).toUInt(), 0u);
}

TEST_F(PolkitOwnerAuthenticationTest, CanEvaluateOnlyWhatTheAuthorityWouldGrant)
{
    struct Case
    {
        const char *name;
        PolkitAnswer answer;
        bool evaluable;
    };
    const Case cases[] = {
            {"after a prompt", PolkitAuthorizationResult {false, true, {}}, true},
            {"already", PolkitAuthorizationResult {true, false, {}}, true},
            {"never", PolkitAuthorizationResult {false, false, {}}, false},
            {"action not installed", notRegistered, false},
    };
    startAuthority();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        authority.answer = row.answer;
        EXPECT_EQ(runTask(authentication.canEvaluate(polkitAction)), row.evaluable);
    }
}

TEST_F(PolkitOwnerAuthenticationTest, WithoutPolkitNothingCanBeEvaluated)
{
    EXPECT_FALSE(runTask(authentication.canEvaluate(polkitAction)));
    EXPECT_EQ(runTask(authentication.evaluate(polkitAction, {})), Outcome::unavailable);

    PolkitOwnerAuthentication unnamed {QDBusConnection::connectToBus({}, u"none"_s), std::nullopt};
    EXPECT_FALSE(runTask(unnamed.canEvaluate(polkitAction)));
    EXPECT_EQ(runTask(unnamed.evaluate(polkitAction, {})), Outcome::unavailable);
    QDBusConnection::disconnectFromBus(u"none"_s);

    // A machine without a system bus answers at once instead of never.
    const QDBusConnection noBus
            = QDBusConnection::connectToBus(u"unix:path=/nonexistent"_s, u"no-bus"_s);
    ASSERT_FALSE(noBus.isConnected());
    PolkitOwnerAuthentication busless {noBus, subject};
    EXPECT_FALSE(runTask(busless.canEvaluate(polkitAction)));
    EXPECT_EQ(runTask(busless.evaluate(polkitAction, {})), Outcome::unavailable);
    QDBusConnection::disconnectFromBus(u"no-bus"_s);
}

TEST_F(PolkitOwnerAuthenticationTest, AWithdrawnPromptIsCancelledWithTheAuthority)
{
    startAuthority();
    authority.holdChecks = true;
    Async::CancellationScope scope;

    auto evaluating = authentication.evaluate(polkitAction, scope.token());
    ASSERT_TRUE(runUntil([&] { return !authority.checks.isEmpty(); }));
    scope.cancel();

    // At once, whether or not the authority ever answers the check.
    EXPECT_TRUE(evaluating.isReady());
    EXPECT_EQ(runTask(std::move(evaluating)), Outcome::cancelled);
    ASSERT_TRUE(runUntil([&] { return !authority.cancellations.isEmpty(); }));
    EXPECT_EQ(authority.cancellations,
              QStringList({authority.checks.constFirst().arguments().at(4).toString()}));

    Async::CancellationScope alreadyCancelled;
    alreadyCancelled.cancel();
    EXPECT_EQ(runTask(authentication.evaluate(polkitAction, alreadyCancelled.token())),
              Outcome::cancelled);
    EXPECT_EQ(authority.checks.size(), 1) << "a withdrawn prompt was still shown";
}

TEST(PolkitSubject, TheStartTimeIsReadAfterTheCommandName)
{
    struct Case
    {
        const char *name;
        QByteArray stat;
        std::optional<quint64> startTime;
    };
    const QByteArray tail
            = " 0 0 0 0 0 0 0 0 0 0 0 20 0 1 0 123456789 1000 10 18446744073709551615\n";
    const Case cases[] = {
            {"plain", "4242 (pelfin) S 1 4242 4242" + tail, 123456789},
            {"name with spaces and parentheses", "4242 (a) (b c) S 1 4242 4242" + tail, 123456789},
            {"cut short", "4242 (pelfin) S 1 4242 4242 0 0", std::nullopt},
            {"no name", "4242 pelfin S 1 4242 4242" + tail, std::nullopt},
            {"not a number",
             "4242 (pelfin) S 1 4242 4242" + QByteArray(tail).replace("123456789", "12x"),
             std::nullopt},
            {"negative",
             "4242 (pelfin) S 1 4242 4242" + QByteArray(tail).replace("123456789", "-5"),
             std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PolkitSubject::startTime(row.stat), row.startTime);
    }

    const std::optional<PolkitSubject> self = PolkitSubject::currentProcess();
    ASSERT_TRUE(self);
    EXPECT_EQ(self->kind, u"unix-process"_s);
    EXPECT_EQ(self->details.value(u"pid"_s), QVariant(quint32(getpid())));
    EXPECT_EQ(self->details.value(u"uid"_s), QVariant(qint32(getuid())));
    EXPECT_GT(self->details.value(u"start-time"_s).toULongLong(), 0u);
}

} // namespace
