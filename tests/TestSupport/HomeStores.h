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
        : m_sync(LanguageSync::create({.profiles = std::make_shared<UserService>(client),
                                       .isSignedIn = [] { return true; },
                                       .defaults = UserDefaults::standard(),
                                       .languageReachedAccount = []() -> QCoro::Task<> {
                                           co_return;
                                       }}))
        , m_coins(std::make_shared<CoinStore>(std::make_shared<GamificationService>(client)))
        , m_bills(std::make_shared<RecurringExpenseStore>(std::make_shared<BankingService>(client)))
        , m_offboarded(OffboardedStore::create(std::make_shared<BankingService>(client),
                                               [](const AnalyticsSignal &) {}))
    {
        install();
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

    // In place again of those a shared client of the test brought with it.
    void install() const
    {
        LanguageSync::setShared(m_sync);
        CoinStore::setShared(m_coins);
        RecurringExpenseStore::setShared(m_bills);
        OffboardedStore::setShared(m_offboarded);
    }

private:
    const std::shared_ptr<LanguageSync> m_sync;
    const std::shared_ptr<CoinStore> m_coins;
    const std::shared_ptr<RecurringExpenseStore> m_bills;
    const std::shared_ptr<OffboardedStore> m_offboarded;
};

} // namespace TestSupport
