// The shared stores the home screen's model reads and writes, installed over a client of the
// test's own for as long as this object lives: the coin wallet, the recurring expenses, the
// disconnection notice, and a language sync with nothing to send (every profile fetch hands it
// the profile).
#pragma once

#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/LanguageSync.h"
#include "Services/OffboardedStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/UserService.h"

#include <memory>

namespace TestSupport {

class HomeStores
{
public:
    // The client must outlive the stores; the language sync keeps to the standard preferences of
    // the moment.
    explicit HomeStores(APIClient &client)
    {
        LanguageSync::setShared(
                LanguageSync::create({.profiles = std::make_shared<UserService>(client),
                                      .isSignedIn = [] { return true; },
                                      .defaults = UserDefaults::standard(),
                                      .languageReachedAccount = []() -> QCoro::Task<> {
                                          co_return;
                                      }}));
        CoinStore::setShared(
                std::make_shared<CoinStore>(std::make_shared<GamificationService>(client)));
        RecurringExpenseStore::setShared(
                std::make_shared<RecurringExpenseStore>(std::make_shared<BankingService>(client)));
        OffboardedStore::setShared(OffboardedStore::create(std::make_shared<BankingService>(client),
                                                           [](const AnalyticsSignal &) {}));
    }
    ~HomeStores()
    {
        OffboardedStore::setShared(nullptr);
        RecurringExpenseStore::setShared(nullptr);
        CoinStore::setShared(nullptr);
        LanguageSync::setShared(nullptr);
    }
    HomeStores(const HomeStores &) = delete;
    HomeStores &operator=(const HomeStores &) = delete;
};

} // namespace TestSupport
