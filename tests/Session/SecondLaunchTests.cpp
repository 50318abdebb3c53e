// The built application started again while an instance of it runs: the second launch hands its
// links to the running one and exits at once, saying on the terminal what became of them. Here
// the running instance is this test's, listening where the application looks for it.

#include "Platform/SingleInstance.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/RunTask.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Far beyond a sanitized start of the application on a busy machine, so that only a launch that
// never exits runs into it.
constexpr auto exitBound = 60s;

TEST(SecondLaunch, HandsItsLinksOverOrSaysWhyNotAndExits)
{
    const QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder.path());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QStringList received;
    SingleInstance running(
            SingleInstance::defaultChannelPath(SharedIdentifiers::bundleIdentifier(), environment),
            {u"lumbry"_s}, [&received](const QUrl &link) { received.append(link.toString()); });
    ASSERT_EQ(running.claim(), SingleInstance::Claim::running);

    const QStringList mostLinks(SingleInstance::maxLinksPerConnection, u"lumbry://bills"_s);
    const struct
    {
        const char *name;
        QStringList links;
        int exitCode;
        QByteArray said; // on standard output when it exits with 0, else on standard error
        QStringList handedOver;
    } cases[] = {
            {"as many links as one launch hands over", mostLinks, 0,
             "Orvanta is already running; the links were handed over to its window.\n", mostLinks},
            {"one link more",
             mostLinks + QStringList {u"lumbry://budgets"_s},
             1,
             "Orvanta is already running but did not take the links: Too many links: at most 8 "
             "at a time.\n",
             {}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        received.clear();
        QProcess launch;
        launch.setProcessEnvironment(environment);
        launch.start(TestSupport::applicationProgram(), test.links);

        const bool exited = TestSupport::runUntil(
                [&launch] { return launch.state() == QProcess::NotRunning; }, exitBound);
        if (!exited) {
            launch.kill();
            launch.waitForFinished();
        }
        ASSERT_TRUE(exited) << "the second launch never exits";
        EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(launch.exitCode(), test.exitCode);
        const QByteArray output = launch.readAllStandardOutput();
        const QByteArray errors = launch.readAllStandardError();
        EXPECT_TRUE((test.exitCode == 0 ? output : errors).contains(test.said))
                << output.toStdString() << errors.toStdString();
        EXPECT_EQ(received, test.handedOver);
    }
}

} // namespace
