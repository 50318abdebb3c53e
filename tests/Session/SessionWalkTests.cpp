// The built application and widget host, run as a user would run them, against the fake service:
// the application walks every screen by itself (SessionWalk), through the level-up its check-in
// brings, while the widget host draws every widget in every size with the credential the
// signed-in application left.

#include "SessionPrograms.h"

#include "Platform/BuildInfo.h"
#include "TestSupport/BuildPaths.h"

#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace SessionPrograms;

namespace {

// Far beyond what the walk takes in the sanitized build on two cores, so that only a walk that
// is stuck runs into it.
constexpr auto walkBound = 6min;
constexpr auto renderBound = 1min;

const QString walkSignIn = u"quick@orvanta.example:orvanta-demo"_s;

// Every widget kind in every size it comes in.
const QList<std::pair<QString, QString>> widgetSizes {
        {u"SafeToSpendWidget"_s, u"small"_s}, {u"BudgetsWidget"_s, u"small"_s},
        {u"BudgetsWidget"_s, u"medium"_s},    {u"BudgetsWidget"_s, u"large"_s},
        {u"BillsWidget"_s, u"small"_s},       {u"BillsWidget"_s, u"medium"_s},
        {u"BillsWidget"_s, u"large"_s},
};

TEST(SessionWalk, TheApplicationWalksEveryScreenAndTheHostDrawsEveryWidget)
{
    if (BuildInfo::isReleaseBuild) {
        GTEST_SKIP() << "A release build ignores the walk's switch and talks only to the real "
                        "service: configure with -DPELFIN_DEVELOPMENT_BUILD=ON to run the walk.";
    }
    DesktopSession desktop;
    const QString failedStart = desktop.start();
    ASSERT_TRUE(failedStart.isEmpty()) << failedStart.toStdString();
    FakeService service {TestSupport::ordinaryServiceTime()};
    service.start();

    const QDeadlineTimer walkDeadline(walkBound);
    ProgramRun application(TestSupport::applicationProgram(),
                           {u"-apiBaseURL"_s, QString::fromStdString(service.baseUrl()),
                            u"-uiTestSuppressPrompts"_s, u"-uiTestSessionWalk"_s, walkSignIn},
                           withoutLeakCheck(desktop.environment()));
    // Signed in, with the widget credential stored, once the walk reaches the first section.
    ASSERT_TRUE(application.waitForOutput("session-walk: section", walkDeadline))
            << "the walk did not reach the first section; it printed:\n"
            << application.output().toStdString();

    // Kept in PELFIN_SCREENSHOTS when it names a folder, to be looked at.
    const QString shots = qEnvironmentVariable("PELFIN_SCREENSHOTS");
    const QString pictures = shots.isEmpty() ? desktop.path() : shots;
    for (const auto &[kind, size] : widgetSizes) {
        const QString what = u"the widget host drawing %1 (%2)"_s.arg(kind, size);
        const QString picture = QDir(pictures).filePath(u"SessionWalk-%1-%2.png"_s.arg(kind, size));
        ProgramRun host(TestSupport::widgetHostProgram(),
                        {u"--render"_s, kind, u"--family"_s, size, u"--out"_s, picture},
                        desktop.environment());
        EXPECT_TRUE(ranCleanly(what, host, QDeadlineTimer(renderBound)));
        EXPECT_TRUE(QFileInfo(picture).size() > 0) << what.toStdString() << " drew nothing";
    }

    EXPECT_TRUE(ranCleanly(u"the application"_s, application, walkDeadline));
    EXPECT_TRUE(application.output().contains("session-walk: done"))
            << "the walk did not finish; it printed:\n"
            << application.output().toStdString();
    // The quick user is one check-in short of a level: the walk meets the level-up every time,
    // and leaves it as a user does, since close requests leave it up.
    EXPECT_TRUE(application.output().contains("session-walk: close level-up with Continue"))
            << "the walk did not leave the level-up by its Continue; it printed:\n"
            << application.output().toStdString();
}

} // namespace
