/*
 * Checks that the two build flags give the expected channel and name, and that the running build's
 * channel comes from its own flags.
 */
#include "Services/ReleaseChannel.h"
#include "TestSupport/QtPrinters.h"

#include "Platform/BuildInfo.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

// Kept out of the unnamed namespace, because GoogleTest finds PrintTo by looking in the namespace
// of the argument's type.
static void PrintTo(ReleaseChannel channel, std::ostream *out)
{
    *out << channel.name().toStdString();
}

namespace {

TEST(ReleaseChannelTest, aDevelopmentBuildIsDebugAndABetaReleaseIsTestflight)
{
    struct Case
    {
        bool isReleaseBuild;
        bool isBetaBuild;
        ReleaseChannel channel;
        QString name;
    };
    // The beta flag counts in release builds; a development build with it set is still debug.
    const Case cases[] = {
            {false, false, ReleaseChannel::debug, u"debug"_s},
            {false, true, ReleaseChannel::debug, u"debug"_s},
            {true, true, ReleaseChannel::testflight, u"testflight"_s},
            {true, false, ReleaseChannel::production, u"production"_s},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        const ReleaseChannel channel
                = ReleaseChannel::forBuild(test.isReleaseBuild, test.isBetaBuild);
        EXPECT_EQ(channel, test.channel);
        EXPECT_EQ(channel.name(), test.name);
    }

    EXPECT_EQ(ReleaseChannel::current(),
              ReleaseChannel::forBuild(BuildInfo::isReleaseBuild, BuildInfo::isBetaBuild));
}

} // namespace
