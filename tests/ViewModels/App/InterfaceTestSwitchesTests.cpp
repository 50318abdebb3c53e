/*
 * Runs a table of command lines through ArgumentDomain::forBuild and then
 * InterfaceTestSwitches::from, and compares the three resulting flags with the expected ones. The
 * same arguments go in once as a development build and once as a release build, so the kind of
 * build alone decides between all flags on and all off.
 */
#include "ViewModels/App/InterfaceTestSwitches.h"

#include "Platform/ArgumentDomain.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Whoever starts a release build chooses its command line, and no switch of the interface runs
// may reach it: each of them signs out, hides a prompt or shows a sheet.
TEST(InterfaceTestSwitchesTest, OnlyADevelopmentBuildHonoursThem)
{
    // The last entry is a link, not a switch: no flag answers to it, and it must not disturb the
    // switches before it.
    const QStringList everySwitch {u"-uiTestResetSession"_s, u"-uiTestSuppressPrompts"_s,
                                   u"-uiTestShowCDRDisclosure"_s, u"lumbry://budgets"_s};
    const InterfaceTestSwitches allOn {
            .resetSession = true, .suppressPrompts = true, .showCDRDisclosure = true};
    const struct
    {
        const char *description;
        QStringList arguments;
        bool isReleaseBuild;
        // Flags a row leaves out keep their default, so {.suppressPrompts = true} also checks the
        // other two.
        InterfaceTestSwitches expected;
    } cases[] = {
            {"a development build, every switch", everySwitch, false, allOn},
            {"a release build, every switch", everySwitch, true, {}},
            {"a switch before a setting",
             {u"-uiTestSuppressPrompts"_s, u"-apiBaseURL"_s, u"local"_s},
             false,
             {.suppressPrompts = true}},
            {"a name that only begins like one",
             {u"-uiTestResetSessionX"_s, u"--uiTestSuppressPrompts"_s},
             false,
             {}},
            {"nothing", {}, false, {}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.description);
        const auto switches = InterfaceTestSwitches::from(
                ArgumentDomain::forBuild(test.arguments, test.isReleaseBuild));
        // Compared one by one, so a failure names its flag; a new flag needs its own line here.
        EXPECT_EQ(switches.resetSession, test.expected.resetSession);
        EXPECT_EQ(switches.suppressPrompts, test.expected.suppressPrompts);
        EXPECT_EQ(switches.showCDRDisclosure, test.expected.showCDRDisclosure);
    }
}

} // namespace
