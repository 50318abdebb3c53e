/*
 * Turns the command line of a scripted session walk into a list of sign-ins and compares it with
 * the expected one. forBuild() takes the kind of build into account, so a release build yields no
 * sign-ins, and requested() splits the value into users. A value with a faulty part gives an empty
 * list and not a shorter one.
 */
#include "App/SessionWalk.h"

#include "Platform/ArgumentDomain.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The walk signs in and out by itself: a release build must never take it from a command line,
// and a value it cannot read whole must start no walk rather than one with a wrong sign-in.
TEST(SessionWalkSwitchTest, OnlyADevelopmentBuildTakesWholeSignIns)
{
    using SignIns = QList<std::pair<QString, QString>>;
    const struct
    {
        const char *description;
        QStringList arguments;
        bool isReleaseBuild;
        // Commas part the users, and the first colon parts e-mail from password, so an entry with
        // two colons keeps x:y as its password. One bad entry voids the whole value: when the
        // second user has no password, the complete first one is dropped as well.
        SignIns expected;
    } cases[] = {
            {"a development build",
             {u"-uiTestSessionWalk"_s, u"quick@orvanta.example:orvanta-demo"_s},
             false,
             {{u"quick@orvanta.example"_s, u"orvanta-demo"_s}}},
            {"a release build",
             {u"-uiTestSessionWalk"_s, u"quick@orvanta.example:orvanta-demo"_s},
             true,
             {}},
            {"two users in turn",
             {u"-uiTestSessionWalk"_s, u"quick@orvanta.example:orvanta-demo,b@c.example:z"_s},
             false,
             {{u"quick@orvanta.example"_s, u"orvanta-demo"_s}, {u"b@c.example"_s, u"z"_s}}},
            {"a password holding a colon",
             {u"-uiTestSessionWalk"_s, u"a@b.example:x:y"_s},
             false,
             {{u"a@b.example"_s, u"x:y"_s}}},
            {"one of two without a password",
             {u"-uiTestSessionWalk"_s, u"a@b.example:x,b@c.example:"_s},
             false,
             {}},
            {"an empty second", {u"-uiTestSessionWalk"_s, u"a@b.example:x,"_s}, false, {}},
            {"no password", {u"-uiTestSessionWalk"_s, u"a@b.example:"_s}, false, {}},
            {"no e-mail", {u"-uiTestSessionWalk"_s, u":secret"_s}, false, {}},
            {"no colon", {u"-uiTestSessionWalk"_s, u"a@b.example"_s}, false, {}},
            {"no value", {u"-uiTestSessionWalk"_s}, false, {}},
            {"nothing", {}, false, {}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.description);
        SignIns signIns;
        for (const auto &user :
             SessionWalk::requested(ArgumentDomain::forBuild(test.arguments, test.isReleaseBuild)))
            signIns.append({user.email, user.password});
        // Order counts in this comparison, since the users sign in one after the other.
        EXPECT_EQ(signIns, test.expected);
    }
}

} // namespace
