#include "App/SessionWalk.h"

#include "Platform/ArgumentDomain.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The walk signs in and out by itself: a release build must never take it from a command line,
// and a value it cannot read must start no walk rather than one with a wrong sign-in.
TEST(SessionWalkSwitchTest, OnlyADevelopmentBuildTakesAWholeSignIn)
{
    const struct
    {
        const char *description;
        QStringList arguments;
        bool isReleaseBuild;
        std::optional<std::pair<QString, QString>> expected;
    } cases[] = {
            {"a development build",
             {u"-uiTestSessionWalk"_s, u"quick@orvanta.example:orvanta-demo"_s},
             false,
             std::pair(u"quick@orvanta.example"_s, u"orvanta-demo"_s)},
            {"a release build",
             {u"-uiTestSessionWalk"_s, u"quick@orvanta.example:orvanta-demo"_s},
             true,
             std::nullopt},
            {"a password holding a colon",
             {u"-uiTestSessionWalk"_s, u"a@b.example:x:y"_s},
             false,
             std::pair(u"a@b.example"_s, u"x:y"_s)},
            {"no password", {u"-uiTestSessionWalk"_s, u"a@b.example:"_s}, false, std::nullopt},
            {"no e-mail", {u"-uiTestSessionWalk"_s, u":secret"_s}, false, std::nullopt},
            {"no colon", {u"-uiTestSessionWalk"_s, u"a@b.example"_s}, false, std::nullopt},
            {"no value", {u"-uiTestSessionWalk"_s}, false, std::nullopt},
            {"nothing", {}, false, std::nullopt},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.description);
        const auto credentials = SessionWalk::requested(
                ArgumentDomain::forBuild(test.arguments, test.isReleaseBuild));
        ASSERT_EQ(credentials.has_value(), test.expected.has_value());
        if (credentials) {
            EXPECT_EQ(credentials->email, test.expected->first);
            EXPECT_EQ(credentials->password, test.expected->second);
        }
    }
}

} // namespace
