#include "Platform/SingleInstance.h"

#include "Platform/ArgumentDomain.h"
#include "Platform/BrowserOpening.h"
#include "Platform/WebAuthenticationSession.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/WarningCapture.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using TestSupport::RecordingBrowser;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

const QSet<QString> schemes {u"lumbry"_s, u"https"_s};

class SingleInstanceTest : public ::testing::Test
{
protected:
    SingleInstanceTest() { m_running = makeInstance(); }

    std::unique_ptr<SingleInstance> makeInstance()
    {
        return std::make_unique<SingleInstance>(
                m_path, schemes, [this](const QUrl &link) { received.append(link); });
    }

    // Sends raw bytes as any program of this user could, and gives the reply once the running
    // instance has closed the connection.
    QByteArray sendRaw(const QByteArray &bytes)
    {
        QLocalSocket socket;
        socket.connectToServer(m_path);
        EXPECT_TRUE(socket.waitForConnected());
        socket.write(bytes);
        socket.flush();
        EXPECT_TRUE(runUntil([&] {
            return socket.state() == QLocalSocket::UnconnectedState || socket.canReadLine();
        }));
        EXPECT_TRUE(runUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
        return socket.readAll();
    }

    QTemporaryDir m_runtime;
    QString m_path = m_runtime.filePath(u"app.test.links"_s);
    QList<QUrl> received;
    std::unique_ptr<SingleInstance> m_running;
};

TEST(SingleInstanceChannelTest, TheSocketBelongsToOneSessionWhereverItLies)
{
    QFile audit(u"/proc/self/sessionid"_s);
    const QString auditSession = audit.open(QIODevice::ReadOnly)
            ? QString::fromLatin1(audit.readAll().trimmed())
            : u"session"_s;
    struct Case
    {
        const char *name;
        QList<std::pair<QString, QString>> variables;
        QString fileName;
    };
    const Case cases[] {
            {"the session's runtime folder",
             {{u"XDG_RUNTIME_DIR"_s, u"/run/user/1000"_s}, {u"XDG_SESSION_ID"_s, u"4"_s}},
             u"app.test.links"_s},
            {"logind's session id",
             {{u"XDG_SESSION_ID"_s, u"4"_s}, {u"DISPLAY"_s, u":0"_s}},
             u"app.test-4.links"_s},
            {"the Wayland display",
             {{u"WAYLAND_DISPLAY"_s, u"wayland-1"_s}},
             u"app.test-wayland-1.links"_s},
            {"the X display, made a file name",
             {{u"DISPLAY"_s, u"host/unix:1"_s}},
             u"app.test-host_unix_1.links"_s},
            {"the kernel's login session", {}, u"app.test-"_s + auditSession + u".links"_s},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);
        for (const auto &[name, value] : row.variables)
            environment.insert(name, value);
        const QString path = SingleInstance::defaultChannelPath(u"app.test"_s, environment);
        EXPECT_EQ(QFileInfo(path).fileName(), row.fileName);
        if (environment.contains(u"XDG_RUNTIME_DIR"_s)) {
            EXPECT_EQ(path, u"/run/user/1000/app.test.links"_s);
        }
    }

    QProcessEnvironment first(QProcessEnvironment::InheritFromParent);
    QProcessEnvironment second(QProcessEnvironment::InheritFromParent);
    first.insert(u"XDG_SESSION_ID"_s, u"2"_s);
    second.insert(u"XDG_SESSION_ID"_s, u"3"_s);
    EXPECT_NE(SingleInstance::defaultChannelPath(u"app.test"_s, first),
              SingleInstance::defaultChannelPath(u"app.test"_s, second))
            << "two sessions of one user without runtime folders do not meet";
}

TEST_F(SingleInstanceTest, ASecondLaunchForwardsItsLinkToTheRunningInstanceOnce)
{
    ASSERT_EQ(m_running->claim(), SingleInstance::Claim::running);
    auto second = makeInstance();
    ASSERT_EQ(second->claim(), SingleInstance::Claim::anotherIsRunning);

    runTask(SingleInstance::forward(m_path, {u"lumbry://budgets"_s}));
    EXPECT_EQ(received, QList<QUrl> {QUrl(u"lumbry://budgets"_s)})
            << "delivered before the second launch is told it may exit";

    runTask(SingleInstance::forward(
            m_path, {u"https://example.com/a?b=c"_s, u"LUMBRY://verify?code=a+b"_s}));
    EXPECT_EQ(received,
              (QList<QUrl> {QUrl(u"lumbry://budgets"_s), QUrl(u"https://example.com/a?b=c"_s),
                            QUrl(u"LUMBRY://verify?code=a+b"_s)}))
            << "in order, each once";
}

TEST_F(SingleInstanceTest, EveryAcceptedLaunchIsAnnouncedBeforeItsLinksEvenWithoutLinks)
{
    ASSERT_EQ(m_running->claim(), SingleInstance::Claim::running);
    qsizetype linksWhenAnnounced = -1;
    QSignalSpy launches(m_running.get(), &SingleInstance::launchedAgain);
    QObject::connect(m_running.get(), &SingleInstance::launchedAgain,
                     [&] { linksWhenAnnounced = received.size(); });

    runTask(SingleInstance::forward(m_path, {}));
    EXPECT_EQ(launches.size(), 1);
    EXPECT_TRUE(received.isEmpty());

    runTask(SingleInstance::forward(m_path, {u"lumbry://budgets"_s}));
    EXPECT_EQ(launches.size(), 2);
    EXPECT_EQ(linksWhenAnnounced, 0);
    EXPECT_EQ(received.size(), 1);

    sendRaw("not a link\n\n");
    EXPECT_EQ(launches.size(), 2) << "a refused message is no launch";
}

TEST_F(SingleInstanceTest, TheRunningInstanceRefusesABadMessageWholeAndKeepsListening)
{
    ASSERT_EQ(m_running->claim(), SingleInstance::Claim::running);
    QSignalSpy refusals(m_running.get(), &SingleInstance::connectionRefused);

    const QByteArray tooLong
            = "lumbry://budget?id=" + QByteArray(SingleInstance::maxLinkBytes, 'a');
    QByteArray tooMany;
    for (int link = 0; link <= SingleInstance::maxLinksPerConnection; ++link)
        tooMany += "lumbry://budgets\n";
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
            {"a link over the size cap", tooLong + "\n\n"},
            {"a link over the size cap with no end of line yet", tooLong + tooLong},
            {"more links than a connection may carry", tooMany + "\n"},
            {"a control character", "lumbry://budgets\x01\n\n"},
            {"text outside ASCII", "lumbry://b\xc3\xa9\n\n"},
            {"a scheme the application does not take", "file:///etc/passwd\n\n"},
            {"plain http", "http://example.com\n\n"},
            {"https without a host", "https:/nowhere\n\n"},
            {"a '#' inside the fragment", "lumbry://verify#a#b\n\n"},
            {"a good link beside a bad one", "lumbry://budgets\njavascript:alert(1)\n\n"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const qsizetype refusedBefore = refusals.size();
        EXPECT_EQ(sendRaw(testCase.bytes), "refused\n");
        EXPECT_EQ(refusals.size(), refusedBefore + 1);
        EXPECT_TRUE(received.isEmpty());
    }

    runTask(SingleInstance::forward(m_path, {u"lumbry://bills"_s}));
    EXPECT_EQ(received, QList<QUrl> {QUrl(u"lumbry://bills"_s)});
}

TEST_F(SingleInstanceTest, AMessageThatNeverEndsIsDroppedAfterTheReadTimeout)
{
    ASSERT_EQ(m_running->claim(), SingleInstance::Claim::running);
    QSignalSpy refusals(m_running.get(), &SingleInstance::connectionRefused);

    EXPECT_EQ(sendRaw("lumbry://budgets\n"), "refused\n");
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals.front().front().toString(), u"the message did not arrive in time"_s);
    EXPECT_TRUE(received.isEmpty()) << "a link counts only once its message is complete";
}

TEST_F(SingleInstanceTest, ForwardingFailsWithASentenceAndSendsNothingItCannotDeliver)
{
    const auto failure = [&](const QStringList &links) -> std::string {
        try {
            runTask(SingleInstance::forward(m_path, links));
        } catch (const std::runtime_error &error) {
            return error.what();
        }
        return {};
    };
    EXPECT_EQ(failure({u"lumbry://budgets"_s}),
              "No running instance answered at " + m_path.toStdString() + ".");

    ASSERT_EQ(m_running->claim(), SingleInstance::Claim::running);
    EXPECT_EQ(failure(QStringList(SingleInstance::maxLinksPerConnection + 1, u"lumbry://bills"_s)),
              "Too many links: at most 8 at a time.");
    EXPECT_EQ(failure({u"lumbry://budget?id="_s + QString(SingleInstance::maxLinkBytes, u'a')}),
              "A link is too long to hand over to the running instance.");
    EXPECT_EQ(failure({u"gopher://example.com"_s}), "The running instance refused the link.");
    EXPECT_EQ(failure({u"lumbry://reset-password?code=SECRET 1"_s}),
              "Not a link that can be handed over: lumbry://reset-password");
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(SingleInstanceTest, LaunchArgumentsThatAreNotLinksOfOursAreLoggedByTheirSchemeAndHostOnly)
{
    const TestSupport::WarningCapture warnings;
    const QStringList links = m_running->launchLinks(ArgumentDomain({
            u"-appColorScheme"_s,
            u"dark"_s,
            u"lumbry://reset-password?code=SECRET-1 x"_s,
            u"lumbry://budgets"_s,
            u"lumbry://verify-email/SECRET-2\u00e9"_s,
            u"gopher://user:SECRET-3@example.com/SECRET-4"_s,
            u"SECRET-5"_s,
    }));

    EXPECT_EQ(links, QStringList {u"lumbry://budgets"_s});
    const QString ignoring = u"Ignoring a launch argument that is not a link of ours: "_s;
    EXPECT_EQ(warnings.messages(),
              (QStringList {ignoring + u"lumbry://reset-password"_s,
                            ignoring + u"lumbry://verify-email"_s,
                            ignoring + u"gopher://example.com"_s, ignoring + u"<not a link>"_s}));
}

TEST_F(SingleInstanceTest, ACrashedInstancesLeftoversDoNotKeepTheNextOneFromRunning)
{
    // What a crash leaves: the socket file, and a lock whose process is gone.
    QFile leftover(m_path);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    ASSERT_EQ(m_running->claim(), SingleInstance::Claim::running);
    runTask(SingleInstance::forward(m_path, {u"lumbry://bills"_s}));
    EXPECT_EQ(received.size(), 1);

    m_running.reset();
    auto next = makeInstance();
    EXPECT_EQ(next->claim(), SingleInstance::Claim::running)
            << "an instance that quit releases the channel";
}

TEST_F(SingleInstanceTest, AWaitingWebSignInTakesItsCallbackBeforeTheHandler)
{
    ASSERT_EQ(m_running->claim(), SingleInstance::Claim::running);
    auto session = WebAuthenticationSession::inBrowser(std::make_shared<RecordingBrowser>());
    std::optional<WebAuthenticationSession::Result> result;
    // Named, so that the captures outlive the suspended coroutine.
    const auto attempting = [&]() -> QCoro::Task<> {
        auto starting = session->start(QUrl(u"https://example.com/sign-in"_s),
                                       {u"lumbry"_s, u"apple-sign-in"_s, u"s1"_s});
        result = co_await starting;
    };
    auto attempt = attempting();

    const QString callback = u"lumbry://apple-sign-in?state=s1&code=c"_s;
    runTask(SingleInstance::forward(m_path, {callback}));
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, WebAuthenticationSession::Result::returned(callback));
    EXPECT_TRUE(received.isEmpty());

    runTask(SingleInstance::forward(m_path, {callback}));
    EXPECT_EQ(received, QList<QUrl> {QUrl(callback)})
            << "a repeated callback is an ordinary link, never a second sign-in";

    EXPECT_TRUE(m_running->open(u"lumbry://bills"_s));
    EXPECT_FALSE(m_running->open(u"http://example.com"_s));
    EXPECT_EQ(received.size(), 2) << "the running instance's own arguments go the same way";
}

} // namespace
