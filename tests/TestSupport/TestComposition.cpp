// The composition of the test programs that reach the services and the view models. Every test
// starts with fresh instances of what the screens share and which is made over nothing else, and
// of the services made over the platform and the preferences, as the application installs them
// at start-up, over a platform that reaches nothing outside the program, with a local cache in
// memory and the standard wiring of the screens QML creates. Those over the preferences are made
// again over any a test puts in place, and those over the client whenever a test installs one, so a
// test that substitutes one of them does so after. Every test ends without any of them, nor the
// client a test installed: one kept over the preferences or the client of a test, both gone with
// it, would reach freed memory in whichever later test used it first, which depends on the order
// the tests run in and on how the run is sharded; and a later test that forgot to install one stops
// where it asks for it instead of running on an earlier test's. So a test states only what it
// installs, and removes nothing.
//
// What the application shares for its whole run (ApplicationShared) is installed once, before the
// first test, as at its start-up, with the reporter of a build that configures none: one that
// drops every report.

#include "App/ApplicationShared.h"
#include "App/ScreenWirings.h"
#include "App/SharedCommands.h"
#include "App/SharedServices.h"
#include "App/SharedStates.h"
#include "Models/LocalCache.h"
#include "Networking/APIClient.h"
#include "Platform/ErrorReporter.h"
#include "Services/AnalyticsClient.h"
#include "TestSupport/ApplicationServiceComposition.h"

#include <gtest/gtest.h>

namespace {

class TestComposition final : public testing::EmptyTestEventListener
{
    void OnTestProgramStart(const testing::UnitTest &) override
    {
        ErrorReporter::setShared(ErrorReporter::makeDropping());
        ApplicationShared::install();
    }

    void OnTestStart(const testing::TestInfo &) override
    {
        // As in a build that configures no analytics.
        AnalyticsClient::setShared(AnalyticsClient::makeDropping());
        SharedStates::install();
        SharedServices::install(TestSupport::platformWithoutTheSystem());
        // The application's is a file in the preferences' folder; a test's rows live no longer
        // than the test, and a test that reads a file opens its own.
        LocalCache::setContainer(LocalCache::openInMemory());
        SharedCommands::install();
        ScreenWirings::install();
    }

    void OnTestEnd(const testing::TestInfo &) override
    {
        // First: a test's own wiring may hold what the test made.
        ScreenWirings::uninstall();
        LocalCache::setContainer(nullptr);
        SharedCommands::uninstall();
        SharedServices::uninstall();
        // After the services made over it.
        APIClient::setShared(nullptr);
        SharedStates::uninstall();
        AnalyticsClient::setShared(nullptr);
    }
};

const bool composed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TestComposition);
    TestSupport::composeServicesAsTheApplicationDoes();
    return true;
}();

} // namespace
