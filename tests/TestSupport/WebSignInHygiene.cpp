// Every test of a program that signs in on the web ends with the links taken during it forgotten:
// a link is taken once per process, so a test that hands over the same link as an earlier one
// (a fixed state, the fake bank's one consent link) would otherwise pass or fail by the order the
// tests run in, and always fail when the program repeats its tests.

#include "Platform/WebAuthenticationSession.h"

#include <gtest/gtest.h>

namespace {

class ForgetTakenWebSignInLinks final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo &) override
    {
        WebAuthenticationSession::forgetTakenLinks();
    }
};

const bool takenWebSignInLinksForgotten = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetTakenWebSignInLinks);
    return true;
}();

} // namespace
