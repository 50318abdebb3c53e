// The composition of the test programs that reach the services and the view models. Every test
// starts with fresh instances of what the screens share and which is made over nothing else, as
// the application installs them at start-up; a test that needs its own installs it in their
// place. Every test ends without them, and without the shared stores made over what the test
// installed: the standard preferences (a test with preferences of its own deletes them when it
// ends) and the shared client of the service (a test's client goes with the test). A store made
// lazily over either would otherwise reach freed memory in whichever later test used it first,
// which depends on the order the tests run in and on how the run is sharded.
//
// What the application shares for its whole run (ApplicationShared) is installed once, before the
// first test, as at its start-up.

#include "App/ApplicationShared.h"
#include "Models/LocalCache.h"
#include "Services/AccountDeletionStore.h"
#include "Services/CategoryStore.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagStore.h"
#include "Services/HandoffRedeemer.h"
#include "Services/LanguageSync.h"
#include "Services/OffboardedStore.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "ViewModels/App/SharedStates.h"
#include "ViewModels/App/HelpCommands.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Help/HelpCenter.h"

#include <gtest/gtest.h>

namespace {

class TestComposition final : public testing::EmptyTestEventListener
{
    void OnTestProgramStart(const testing::UnitTest &) override { ApplicationShared::install(); }

    void OnTestStart(const testing::TestInfo &) override { SharedStates::install(); }

    void OnTestEnd(const testing::TestInfo &) override
    {
        // Over the standard preferences, or in their folder: the cache of accounts and
        // transactions opens there on first use, and a later test would read this one's.
        LocalCache::setContainer(nullptr);
        CategoryStore::setShared(nullptr);
        FeatureFlagStore::setShared(nullptr);
        HandoffRedeemer::setShared(nullptr);
        // Its history of prompts is kept in them; a saved goal or budget asks it.
        ReviewPromptStore::setShared(nullptr);
        TokenStore::setShared(nullptr);
        // Over the shared client, through a service made with the store.
        AccountDeletionStore::setShared(nullptr);
        CoinStore::setShared(nullptr);
        CurrencyStore::setShared(nullptr);
        LanguageSync::setShared(nullptr);
        OffboardedStore::setShared(nullptr);
        PasskeyPromptStore::setShared(nullptr);
        RecurringExpenseStore::setShared(nullptr);
        WhatsNewStore::setShared(nullptr);
        DashboardViewModel::setShared(nullptr);
        // The help commands hold the help centre, whose idea board is over the client.
        HelpCommands::setShared(nullptr);
        HelpCenter::setShared(nullptr);
        // Over the screen states of the test that first asked for them.
        MainCommands::setShared(nullptr);
        SharedStates::uninstall();
    }
};

const bool composed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TestComposition);
    return true;
}();

} // namespace
