// Every test of a program that reaches the services ends without the shared stores that keep the
// standard preferences they were made over. A test with preferences of its own (ScopedPreferences)
// deletes them when it ends, so a store it made lazily would otherwise write to freed memory in
// whichever later test reached it first, which depends on how the run is sharded.

#include "Services/CategoryStore.h"
#include "Services/FeatureFlagStore.h"
#include "Services/HandoffRedeemer.h"
#include "Services/TokenStore.h"

#include <gtest/gtest.h>

namespace {

class ForgetStoresOverPreferences final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo &) override
    {
        CategoryStore::setShared(nullptr);
        FeatureFlagStore::setShared(nullptr);
        HandoffRedeemer::setShared(nullptr);
        TokenStore::setShared(nullptr);
    }
};

const bool storesOverPreferencesForgotten = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetStoresOverPreferences);
    return true;
}();

} // namespace
