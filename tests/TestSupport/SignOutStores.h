// The shared stores that a sign-out walk makes on first use, over whatever preferences the test
// has: forgotten so that they go with those preferences.
#pragma once

#include "ViewModels/App/AppLock.h"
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
#include "Services/UserStore.h"
#include "ViewModels/Help/HelpCenter.h"

namespace TestSupport {

inline void forgetSignOutStores()
{
    AppLock::setShared(nullptr);
    FeatureFlagStore::setShared(nullptr);
    UserStore::setShared(std::make_shared<UserStore>());
    LocalCache::setContainer(nullptr);
    CoinStore::setShared(nullptr);
    CurrencyStore::setShared(nullptr);
    HandoffRedeemer::setShared(nullptr);
    RecurringExpenseStore::setShared(nullptr);
    OffboardedStore::setShared(nullptr);
    CategoryStore::setShared(nullptr);
    LanguageSync::setShared(nullptr);
    PasskeyPromptStore::setShared(nullptr);
    AccountDeletionStore::setShared(nullptr);
    HelpCenter::setShared(nullptr);
}

} // namespace TestSupport
