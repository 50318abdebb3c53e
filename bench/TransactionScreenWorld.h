// The transactions screen's collaborators over a client signed in to the fake service, in
// preferences of their own and beside fresh shared screen states, for the scale benchmarks.
#pragma once

#include "App/SharedServices.h"
#include "App/SharedStates.h"
#include "Models/LocalCache.h"
#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/OffboardedStore.h"
#include "Services/TagService.h"
#include "TestSupport/ApplicationServiceComposition.h"
#include "TestSupport/MemorySessionTokens.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Transactions/TransactionsScreen.h"
#include "ViewModels/Window/SidebarState.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace Bench {

// Stands up what a transactions screen needs around one API client, and takes it down again when
// the object dies. The constructor points the static preferences, cache, services and shared
// states at this object's own folders and objects, then builds the stores that dependencies()
// hands to a screen. Since that state is static, two worlds should not be alive at once: the end
// of one clears what the other relies on. A screen built from dependencies() must not outlive its
// world.
struct TransactionScreenWorld
{
    // For a window `width` wide: below 820 the sidebar folds, below 330 the screen lays out narrow.
    TransactionScreenWorld(const QUrl &baseUrl, double width)
        : client({std::make_shared<MemorySessionTokens>(QStringLiteral("access"),
                                                        QStringLiteral("refresh")),
                  []() -> QCoro::Task<> { co_return; }, baseUrl})
    {
        SharedStates::install();
        // Has to come before UserDefaults::open below, so that the store is opened under the
        // temporary folder.
        UserDefaults::setStorageRoot(preferences.path());
        LocalCache::setContainer(cache);
        SharedServices::install(TestSupport::platformWithoutTheSystem());
        TestSupport::composeServicesAsTheApplicationDoes();
        defaults = UserDefaults::open(QStringLiteral("bench.transactionsScreen"));
        offboarded = OffboardedStore::create(std::make_shared<BankingService>(client),
                                             [](const AnalyticsSignal &) {});
        categories
                = CategoryStore::create({std::make_shared<BankingService>(client), defaults.get(),
                                         [] { return QStringLiteral("en"); }, false});
        sidebar->apply(width);
    }
    // A copy would run the destructor's uninstalls a second time, under a world still in use.
    TransactionScreenWorld(const TransactionScreenWorld &) = delete;
    TransactionScreenWorld &operator=(const TransactionScreenWorld &) = delete;

    ~TransactionScreenWorld()
    {
        // Undoes the constructor's installs while the members are still alive, since they are
        // destroyed only after this body; the shared states, installed first, go last.
        SharedServices::uninstall();
        LocalCache::setContainer(nullptr);
        UserDefaults::resetShared();
        UserDefaults::setStorageRoot({});
        SharedStates::uninstall();
    }

    TransactionsScreen::Dependencies dependencies()
    {
        // Each call makes new banking and tag services, but the stores, sidebar, inspector and
        // router are the same objects, so screens of one world share their state.
        return {.transactions = std::make_shared<BankingService>(client),
                .tags = std::make_shared<TagService>(client),
                .offboarded = offboarded,
                .sidebar = sidebar,
                .inspector = inspector,
                .router = router,
                .categories = categories,
                .defaults = defaults.get(),
                .now = [] {
                    // Read at each call, so the time moves on during a run.
                    return QDateTime::currentDateTime();
                }};
    }

    QTemporaryDir preferences;
    // Home's cached figures, in a folder of their own.
    QTemporaryDir cacheFolder;
    // Declared after cacheFolder because its initialiser reads that path; in reverse, this
    // reference is dropped before the folder is removed.
    std::shared_ptr<LocalCache> cache = LocalCache::open(cacheFolder.path());
    APIClient client;
    // Owned here and lent as a raw pointer to the category store and the screen.
    std::unique_ptr<UserDefaults> defaults;
    std::shared_ptr<OffboardedStore> offboarded;
    std::shared_ptr<SidebarState> sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> inspector = std::make_shared<TransactionInspector>();
    std::shared_ptr<TabRouter> router = std::make_shared<TabRouter>();
    std::shared_ptr<CategoryStore> categories;
};

} // namespace Bench
