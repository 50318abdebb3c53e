/*
 * Checks that a sign-in intent turns into its wire text and back, and that near misses are
 * refused.
 */
#include "Networking/Requests/AppleSignInIntent.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(AppleSignInIntent, ReadsBackOnlyItsExactWireTexts)
{
    EXPECT_EQ(AppleSignInIntent(AppleSignInIntent::signIn).rawValue(), u"sign_in"_s);
    EXPECT_EQ(AppleSignInIntent(AppleSignInIntent::signUp).rawValue(), u"sign_up"_s);
    EXPECT_EQ(AppleSignInIntent::fromRawValue(u"sign_in"), AppleSignInIntent::signIn);
    EXPECT_EQ(AppleSignInIntent::fromRawValue(u"sign_up"), AppleSignInIntent::signUp);
    // Matching neither trims nor ignores case: "sign_up " with its trailing space is refused.
    for (const auto *other : {u"SIGN_UP", u"signUp", u"sign_up ", u""}) {
        SCOPED_TRACE(QString::fromUtf16(other).toStdString());
        EXPECT_FALSE(AppleSignInIntent::fromRawValue(other));
    }
}

} // namespace
