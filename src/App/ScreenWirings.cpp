#include "App/ScreenWirings.h"

#include "Models/LocalCache.h"
#include "Models/TransactionChanges.h"
#include "Networking/APIClient.h"
#include "Platform/Async.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/CDRDisclosureService.h"
#include "Services/CategoryStore.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagStore.h"
#include "Services/GamificationService.h"
#include "Services/NotificationService.h"
#include "Services/OffboardedStore.h"
#include "Services/PasskeyService.h"
#include "Services/PlatformPasskeyCeremony.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/TagService.h"
#include "Services/TaxService.h"
#include "Services/UserStore.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Challenges/ChallengeTransactionsSheet.h"
#include "ViewModels/Challenges/ChallengesScreen.h"
#include "ViewModels/Challenges/DailyChallengeViewModel.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/Insights/AssistantScreen.h"
#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Onboarding/AccountDetailModel.h"
#include "ViewModels/Onboarding/BudgetSetup.h"
#include "ViewModels/Onboarding/CDRDisclosureConsent.h"
#include "ViewModels/Onboarding/IntroScreen.h"
#include "ViewModels/Passkeys/PasskeyAddScreen.h"
#include "ViewModels/Passkeys/PasskeysScreen.h"
#include "ViewModels/Plan/OtherSpendingTransactionsScreen.h"
#include "ViewModels/Rewards/LeaderboardScreen.h"
#include "ViewModels/Rewards/MarketplaceScreen.h"
#include "ViewModels/Rewards/RewardsScreen.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tags/TagDetailScreen.h"
#include "ViewModels/Tags/TagTotalsScreen.h"
#include "ViewModels/Tags/TransactionTagsScreen.h"
#include "ViewModels/Tax/TaxPaysScreen.h"
#include "ViewModels/Tax/TaxPickScreen.h"
#include "ViewModels/Tax/TaxTimeScreen.h"
#include "ViewModels/Tax/TaxWorldwideScreen.h"
#include "ViewModels/Transactions/ChangeCategory.h"
#include "ViewModels/Transactions/TransactionsScreen.h"
#include "ViewModels/Window/SidebarState.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace {

// The security-key ceremony over the screen's dialog, and the passkey service over the client.
PasskeyAddScreen::Parts passkeyAddParts(std::shared_ptr<SecurityKeyPrompt> prompt)
{
    auto ceremony = std::make_shared<PlatformPasskeyCeremony>(
            PlatformPasskeyCeremony::Dependencies {.prompt = std::move(prompt)});
    const std::weak_ptr<PlatformPasskeyCeremony> running = ceremony;
    return {PasskeyAddViewModel::create({
                    .service = std::make_shared<PasskeyService>(),
                    .ceremony = std::move(ceremony),
                    .deviceName = &PasskeyAddViewModel::computerDeviceName,
                    .recordDevicePasskey = &PasskeyAddViewModel::markDeviceHasPasskey,
            }),
            [running] {
                if (const auto stillRunning = running.lock())
                    stillRunning->cancel();
            }};
}

// Each screen with its standard wiring.
template<typename Wire> void forEachScreen(Wire wire)
{
    wire(std::type_identity<DashboardScreen>(), [] {
        return DashboardScreen::Dependencies {
                .home = DashboardViewModel::shared(),
                .notifications = std::make_shared<NotificationService>(),
                .router = TabRouter::shared(),
                .lock = AppLock::shared(),
                .appState = MacAppState::shared(),
                .recurring = RecurringExpenseStore::shared(),
                .users = UserStore::shared(),
                .offboarded = OffboardedStore::shared(),
                .changes = TransactionChanges::shared(),
                .goals = std::make_shared<GoalsHost>(ScreenWiring<GoalsHost>::dependencies()),
                .loadCurrency = [] { return CurrencyStore::shared()->load(); },
                .refreshBankConnection
                = [] { return AppRouter::shared()->refreshBankConnection(); },
                .coins = CoinStore::shared(),
                .testSwitches = InterfaceTestSwitches::ofApplication(),
                .appRouter = AppRouter::shared(),
                .disclosure = std::make_shared<CDRDisclosureService>()};
    });
    // The goal screens of home and of the budgets section: a new game model over a new service.
    wire(std::type_identity<GoalsHost>(), [] {
        const auto service = std::make_shared<GamificationService>();
        return GoalsHost::Dependencies {.model = std::make_shared<GamificationViewModel>(service),
                                        .saving = service,
                                        .planning = service,
                                        .transactions = service,
                                        .sleep = {},
                                        .accounts = []() -> QCoro::Task<QList<CachedAccount>> {
                                            const auto cache = LocalCache::container();
                                            if (!cache)
                                                co_return {};
                                            co_return co_await cache->accounts();
                                        },
                                        .today =
                                                [] {
                                                    return DayClock::shared()->today();
                                                }};
    });
    wire(std::type_identity<InsightsScreen>(), [] {
        return InsightsScreen::Dependencies {.client = APIClient::shared().get(),
                                             .coins = CoinStore::shared(),
                                             .flags = FeatureFlagStore::shared(),
                                             .router = TabRouter::shared(),
                                             .offboarded = OffboardedStore::shared(),
                                             .changes = TransactionChanges::shared(),
                                             .currencies = CurrencyStore::shared()};
    });
    // A new model over a new assistant service.
    wire(std::type_identity<AssistantScreen>(), [] {
        return AssistantScreen::Dependencies {AssistantScreen::makeModel({}), CoinStore::shared()};
    });
    wire(std::type_identity<OtherSpendingTransactionsScreen>(), [] {
        return OtherSpendingTransactionsScreen::Dependencies {
                .transactions = std::make_unique<BudgetTransactionsViewModel>(), .money = [] {
                    return PlannerMoney {CurrencyStore::shared()->displayCurrency(),
                                         AppLanguage::currentLocale()};
                }};
    });
    wire(std::type_identity<SafeToSpendBreakdownScreen>(), [] {
        return SafeToSpendBreakdownScreen::Dependencies {std::make_shared<BankingService>()};
    });
    wire(std::type_identity<AccountDetailModel>(),
         [] { return AccountDetailModel::Dependencies {std::make_shared<BankingService>()}; });
    wire(std::type_identity<CDRDisclosureConsent>(), [] {
        return CDRDisclosureConsent::Dependencies {std::make_shared<CDRDisclosureService>()};
    });
    wire(std::type_identity<TransactionsScreen>(), [] {
        return TransactionsScreen::Dependencies {.transactions = std::make_shared<BankingService>(),
                                                 .tags = std::make_shared<TagService>(),
                                                 .offboarded = OffboardedStore::shared(),
                                                 .sidebar = SidebarState::shared(),
                                                 .inspector = TransactionInspector::shared(),
                                                 .router = TabRouter::shared(),
                                                 .categories = CategoryStore::shared(),
                                                 .defaults = UserDefaults::standard(),
                                                 .now = [] {
                                                     return DayClock::shared()->now();
                                                 }};
    });
    wire(std::type_identity<IntroScreen>(), [] {
        return IntroScreen::Dependencies {std::make_shared<GamificationService>(), [] {
                                              AppRouter::shared()->finishIntro();
                                          }};
    });
    // The locale of the application's language when the screen is made.
    wire(std::type_identity<BudgetSetup>(), [] {
        return BudgetSetup::Dependencies {
                .service = std::make_shared<GamificationService>(),
                .markBudgetsSetUp = [] { AppRouter::shared()->markBudgetsSetUp(); },
                .locale = AppLanguage::currentLocale(),
                .displayCurrency = [] { return CurrencyStore::shared()->displayCurrency(); },
        };
    });
    wire(std::type_identity<TaxTimeScreen>(),
         [] { return TaxTimeScreen::Dependencies {std::make_shared<TaxService>()}; });
    wire(std::type_identity<TaxPaysScreen>(),
         [] { return TaxPaysScreen::Dependencies {std::make_shared<TaxService>()}; });
    wire(std::type_identity<TaxPickScreen>(), [] {
        return TaxPickScreen::Dependencies {std::make_shared<TaxService>(),
                                            std::make_shared<TagService>(), CategoryStore::shared(),
                                            &Async::sleep};
    });
    wire(std::type_identity<TaxWorldwideScreen>(),
         [] { return TaxWorldwideScreen::Dependencies {std::make_shared<TaxService>()}; });
    wire(std::type_identity<TagTotalsScreen>(),
         [] { return TagTotalsScreen::Dependencies {.service = std::make_shared<TagService>()}; });
    wire(std::type_identity<TagDetailScreen>(), [] {
        return TagDetailScreen::Dependencies {.tags = std::make_shared<TagService>(),
                                              .transactions = std::make_shared<BankingService>()};
    });
    wire(std::type_identity<RewardsScreen>(), [] {
        return RewardsScreen::Dependencies {.service = std::make_shared<GamificationService>(),
                                            .coins = CoinStore::shared()};
    });
    wire(std::type_identity<MarketplaceScreen>(), [] {
        return MarketplaceScreen::Dependencies {.service = std::make_shared<GamificationService>(),
                                                .coins = CoinStore::shared()};
    });
    wire(std::type_identity<LeaderboardScreen>(), [] {
        return LeaderboardScreen::Dependencies {.service = std::make_shared<GamificationService>(),
                                                .router = TabRouter::shared()};
    });
    wire(std::type_identity<ChallengesScreen>(), [] {
        return ChallengesScreen::Dependencies {.service = std::make_shared<GamificationService>(),
                                               .router = TabRouter::shared(),
                                               .clock = DayClock::shared()};
    });
    wire(std::type_identity<ChallengeTransactionsSheet>(), [] {
        return ChallengeTransactionsSheet::Dependencies {std::make_shared<BankingService>()};
    });
    // Made by the screens that show a daily challenge, with the challenge they show.
    wire(std::type_identity<DailyChallengeViewModel>(), [] {
        return DailyChallengeViewModel::Dependencies {
                .gamification = std::make_shared<GamificationService>(),
                .banking = std::make_shared<BankingService>()};
    });
    wire(std::type_identity<PasskeysScreen>(), [] {
        return PasskeysScreen::Dependencies {PasskeysViewModel::create(
                {.service = std::make_shared<PasskeyService>(),
                 .forgetDevicePasskey = &PasskeysViewModel::forgetDevicePasskeyOfSignedInUser})};
    });
    wire(std::type_identity<PasskeyAddScreen>(),
         [] { return PasskeyAddScreen::Dependencies {&passkeyAddParts}; });
    wire(std::type_identity<ChangeCategory>(), [] {
        return ChangeCategory::Dependencies {.service = std::make_shared<BankingService>(),
                                             .changes = TransactionChanges::shared()};
    });
    // The tag pickers work over their section's.
    wire(std::type_identity<TransactionTagsScreen>(), [] {
        return TransactionTagsScreen::Dependencies {.service = std::make_shared<TagService>(),
                                                    .changes = TransactionChanges::shared()};
    });
}

} // namespace

void ScreenWirings::install()
{
    forEachScreen([]<typename Screen>(std::type_identity<Screen>, auto standard) {
        ScreenWiring<Screen>::install(standard);
    });
}

void ScreenWirings::uninstall()
{
    forEachScreen([]<typename Screen>(std::type_identity<Screen>, auto) {
        ScreenWiring<Screen>::install(nullptr);
    });
}
