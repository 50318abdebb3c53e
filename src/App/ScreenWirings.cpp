/*
 * Gives each listed screen type the factory of its standard dependencies. forEachScreen() pairs a
 * type, passed as an empty std::type_identity tag, with a lambda that builds its dependencies;
 * install() hands those lambdas to ScreenWiring, and uninstall() walks the same list to put null
 * in their place. Services and stores are reached when a factory runs, not when it is listed. The
 * factories combine shared stores, through which screens see the same state, with service objects
 * made anew on each call. Some factories ask ScreenWiring for another type's dependencies, so the
 * whole list should be installed before a screen is made.
 */
#include "App/ScreenWirings.h"

#include "Models/LocalCache.h"
#include "Models/TransactionChanges.h"
#include "Networking/APIClient.h"
#include "Platform/Async.h"
#include "Platform/SystemBrowser.h"
#include "Platform/UserDefaults.h"
#include "Platform/WebAuthenticationSession.h"
#include "Services/AccountDeletionStore.h"
#include "Services/AdvanceService.h"
#include "Services/AppUpdateStore.h"
#include "Services/AssistantService.h"
#include "Services/AuthService.h"
#include "Services/BankingService.h"
#include "Services/CDRDisclosureService.h"
#include "Services/CategoryStore.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagStore.h"
#include "Services/FeedbackService.h"
#include "Services/GamificationService.h"
#include "Services/HandoffRedeemer.h"
#include "Services/IdeaBoardService.h"
#include "Services/NotificationPreferenceService.h"
#include "Services/NotificationService.h"
#include "Services/OffboardedStore.h"
#include "Services/PasskeyService.h"
#include "Services/PlannerPeriodStore.h"
#include "Services/PlatformPasskeyCeremony.h"
#include "Services/PushRegistration.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReportedZoneStore.h"
#include "Services/SharedBudgetService.h"
#include "Services/TagService.h"
#include "Services/TaxService.h"
#include "Services/Updater.h"
#include "Services/UserService.h"
#include "Services/UserStore.h"
#include "Services/WhatsNewService.h"
#include "Services/WhatsNewStore.h"
#include "Services/WidgetSync.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/RootViewModel.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Budgets/BudgetForm.h"
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"
#include "ViewModels/Challenges/ChallengeTransactionsSheet.h"
#include "ViewModels/Challenges/ChallengesScreen.h"
#include "ViewModels/Challenges/DailyChallengeViewModel.h"
#include "ViewModels/Challenges/DailyReviewList.h"
#include "ViewModels/Challenges/DonateScreen.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Help/HelpModels.h"
#include "ViewModels/Insights/AssistantScreen.h"
#include "ViewModels/Insights/CategoryTransactionsScreen.h"
#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"
#include "ViewModels/Insights/SafeToSpendBudgetDetail.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Onboarding/AccountDetailModel.h"
#include "ViewModels/Onboarding/BrowserSheetModel.h"
#include "ViewModels/Onboarding/BudgetSetup.h"
#include "ViewModels/Onboarding/CDRDisclosureConsent.h"
#include "ViewModels/Onboarding/ConnectBankModel.h"
#include "ViewModels/Onboarding/IntroScreen.h"
#include "ViewModels/Onboarding/WebSignInSession.h"
#include "ViewModels/Passkeys/PasskeyAddScreen.h"
#include "ViewModels/Passkeys/PasskeysScreen.h"
#include "ViewModels/Plan/OtherSpendingTransactionsScreen.h"
#include "ViewModels/Plan/PeriodPlannerScreen.h"
#include "ViewModels/Plan/PeriodPlannerViewModel.h"
#include "ViewModels/Plan/PlanScreenController.h"
#include "ViewModels/Recurring/RecurringCalendar.h"
#include "ViewModels/Recurring/RecurringExpenseDetailScreen.h"
#include "ViewModels/Recurring/RecurringExpenseTransactionsViewModel.h"
#include "ViewModels/Recurring/RecurringExpensesScreen.h"
#include "ViewModels/Rewards/LeaderboardScreen.h"
#include "ViewModels/Rewards/MarketplaceScreen.h"
#include "ViewModels/Rewards/RewardsScreen.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Settings/AccountFormScreens.h"
#include "ViewModels/Settings/NotificationPrefsScreen.h"
#include "ViewModels/Settings/ProfileScreen.h"
#include "ViewModels/Settings/SettingsWindowModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/SignIn/AuthFlowHost.h"
#include "ViewModels/SignIn/LoginCodeScreen.h"
#include "ViewModels/SignIn/LoginCodeViewModel.h"
#include "ViewModels/SignIn/PasskeySignIn.h"
#include "ViewModels/SignIn/PasskeySignInViewModel.h"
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

#include <QDateTime>
#include <QTimeZone>

#include <memory>
#include <type_traits>
#include <utility>

namespace {

// A gamification service and a user service over the shared client, and the planner period store
// over the standard user defaults.
PeriodPlannerViewModel::Dependencies periodPlannerDependencies()
{
    // Held by the closure below and by nothing else, so the user service lives exactly as long as
    // copies of that function do.
    auto users = std::make_shared<UserService>();
    return {.service = std::make_shared<GamificationService>(),
            .periodMemory = std::make_shared<PlannerPeriodStore>(),
            .signedInUserID = [users](Async::CancellationToken token) {
                // The caller's token is passed on, so whoever asks for the user can cancel the
                // lookup.
                return users->currentUserID(std::move(token));
            }};
}

// The security-key ceremony over the screen's dialog, and the passkey service over the client.
PasskeyAddScreen::Parts passkeyAddParts(std::shared_ptr<SecurityKeyPrompt> prompt)
{
    // The prompt moves into the ceremony here and the ceremony moves into the view model below,
    // which leaves the returned cancel function without a strong hold on either.
    auto ceremony = std::make_shared<PlatformPasskeyCeremony>(
            PlatformPasskeyCeremony::Dependencies {.prompt = std::move(prompt)});
    // Has to be taken before the move below: a moved-from shared_ptr is empty, and a weak pointer
    // made from it would never lock, so cancelling would do nothing. It is weak so that keeping
    // the cancel function does not keep the ceremony alive.
    const std::weak_ptr<PlatformPasskeyCeremony> running = ceremony;
    return {PasskeyAddViewModel::create({
                    .service = std::make_shared<PasskeyService>(),
                    .ceremony = std::move(ceremony),
                    .deviceName = &PasskeyAddViewModel::computerDeviceName,
                    .recordDevicePasskey = &PasskeyAddViewModel::markDeviceHasPasskey,
            }),
            [running] {
                // The locked pointer keeps the ceremony alive until cancel() returns. When the
                // ceremony is already gone there is nothing to stop, and the call does nothing.
                if (const auto stillRunning = running.lock())
                    stillRunning->cancel();
            }};
}

// The security-key ceremony of a sign-in button over the button's dialog, the passkey service over
// the client, and the session started with the application's router.
PasskeySignIn::Parts passkeySignInParts(std::shared_ptr<SecurityKeyPrompt> prompt)
{
    // Built in the same order as in passkeyAddParts(): the prompt into the ceremony, a weak
    // pointer to the ceremony, then the ceremony into the view model. What differs is the view
    // model and its signIn step, which is the same function that the login code screen gets, so
    // both ways of signing in start the session through the same code.
    auto ceremony = std::make_shared<PlatformPasskeyCeremony>(
            PlatformPasskeyCeremony::Dependencies {.prompt = std::move(prompt)});
    // As in passkeyAddParts(), this must come before the move, or the cancel function would watch
    // an empty pointer.
    const std::weak_ptr<PlatformPasskeyCeremony> running = ceremony;
    return {PasskeySignInViewModel::create({
                    .service = std::make_shared<PasskeyService>(),
                    .ceremony = std::move(ceremony),
                    .recordDevicePasskey = &PasskeySignInViewModel::recordDevicePasskeyAction,
                    .signIn = &LoginCodeViewModel::defaultSignInAction,
            }),
            [running] {
                // Cancelling after the ceremony has gone is allowed and has no effect.
                if (const auto stillRunning = running.lock())
                    stillRunning->cancel();
            }};
}

// Each screen with its standard wiring.
template<typename Wire> void forEachScreen(Wire wire)
{
    // The factories in this list capture nothing, so each can be stored and called at any later
    // time without depending on the state at installation. A factory that needs something
    // belonging to one particular screen cannot get it here; the two passkey wirings near the end
    // show how that is handled.
    wire(std::type_identity<RootViewModel>(), [] {
        // Most members are functions that look up their shared object when called, so the root
        // view model is not tied to those stores. The update store is different: it is given as a
        // bare pointer, which keeps nothing alive, so the shared store has to outlive the root
        // view model.
        return RootViewModel::Dependencies {
                .router = AppRouter::shared(),
                .lock = AppLock::shared(),
                .updates = AppUpdateStore::shared().get(),
                .whatsNew = WhatsNewStore::shared(),
                .presentWhatsNew = [] { return WhatsNewStore::shared()->presentIfNeeded(); },
                .redeemPendingHandoff = [] { return HandoffRedeemer::shared()->redeemPending(); },
                .refreshPushRegistration =
                        [](bool isSignedIn) {
                            // The sign-in state comes from the caller at each refresh, while the
                            // settings are looked up at the moment of the call.
                            return PushRegistration::shared()->refresh(isSignedIn,
                                                                       UserDefaults::standard());
                        },
                .reportTimeZone =
                        [](bool isSignedIn) {
                            // A user service is made for this one report and handed over as a
                            // shared pointer, so the report can hold it for as long as it runs.
                            // The stored zone decides whether there is anything to send.
                            return reportTimeZoneIfChanged(isSignedIn,
                                                           std::make_shared<UserService>(),
                                                           ReportedZoneStore());
                        },
                .refreshAccountDeletion = [] { return AccountDeletionStore::shared()->refresh(); },
                .refreshWidgetCredential =
                        [](bool isSignedIn) {
                            return WidgetSync().refreshIfNeeded(isSignedIn,
                                                                QDateTime::currentDateTimeUtc());
                        },
                .startUpdate = [](const AppVersionVerdict &verdict) { startAppUpdate(verdict); },
                .sleep = &Async::sleep};
    });
    wire(std::type_identity<SettingsWindowModel>(), [] {
        // The members are given by position, so this order has to follow the declaration of the
        // struct. Changing one without the other may still compile where neighbouring types
        // convert.
        return SettingsWindowModel::Dependencies {AppRouter::shared(), AppLock::shared(),
                                                  SettingsRouter::shared(), HelpCenter::shared(),
                                                  [] {
                                                      // Each call gives a new object without a QObject
                                                      // parent, so the receiver has to take ownership of
                                                      // it. It is made only when the function is called,
                                                      // not together with the other dependencies.
                                                      return new ProfileViewModel;
                                                  }};
    });
    wire(std::type_identity<DashboardScreen>(), [] {
        // The goals host is built from whatever wiring is installed for GoalsHost, so replacing
        // that wiring changes the goal screens opened from home too. GoalsHost stands further down
        // the list, which does no harm: the lookup happens when this factory runs, not while the
        // list is being installed.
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
        // One service object fills the roles of saving, planning and transactions and also stands
        // behind the model, so all four work through the same instance. The shared pointers keep
        // it alive until the last of them is gone.
        const auto service = std::make_shared<GamificationService>();
        return GoalsHost::Dependencies {.model = std::make_shared<GamificationViewModel>(service),
                                        .saving = service,
                                        .planning = service,
                                        .transactions = service,
                                        .sleep = {},
                                        .accounts = []() -> QCoro::Task<QList<CachedAccount>> {
                                            // This lambda is a coroutine, and captures would live
                                            // in the closure rather than in the coroutine's frame,
                                            // so they could be gone when it resumes. It captures
                                            // nothing for that to matter, and the cache is a local
                                            // variable, which the frame keeps across the await.
                                            const auto cache = LocalCache::container();
                                            // Without a local cache the answer is an empty list,
                                            // which the caller cannot tell from a cache that holds
                                            // no accounts.
                                            if (!cache)
                                                co_return {};
                                            co_return co_await cache->accounts();
                                        },
                                        .today =
                                                [] {
                                                    // The day is asked for at each call, so a host that
                                                    // stays open past midnight gets the clock's new day
                                                    // instead of the one it was made on.
                                                    return DayClock::shared()->today();
                                                }};
    });
    wire(std::type_identity<InsightsScreen>(), [] {
        // The client goes in as a bare pointer and is not kept alive by the screen, so the shared
        // client must outlive it. The advance, tax and banking services are separate objects made
        // for this screen, while the stores and the router are the application's own.
        return InsightsScreen::Dependencies {.client = APIClient::shared().get(),
                                             .advance = std::make_shared<AdvanceService>(),
                                             .coins = CoinStore::shared(),
                                             .flags = FeatureFlagStore::shared(),
                                             .router = TabRouter::shared(),
                                             .offboarded = OffboardedStore::shared(),
                                             .changes = TransactionChanges::shared(),
                                             .currencies = CurrencyStore::shared(),
                                             .tax = std::make_shared<TaxService>(),
                                             .safeToSpend = std::make_shared<BankingService>()};
    });
    wire(std::type_identity<CategoryTransactionsScreen>(), [] {
        // The screen is given a fetch function made over a banking service rather than the service
        // itself, so another wiring can supply its rows without providing a whole service.
        return CategoryTransactionsScreen::Dependencies {
                .fetch = CategoryTransactionsScreen::fetchOver(std::make_shared<BankingService>()),
                .currencies = CurrencyStore::shared(),
                .today = [] {
                    return DayClock::shared()->today();
                }};
    });
    // A new model over a new assistant service.
    wire(std::type_identity<AssistantScreen>(), [] {
        // A model is made on each call, so two assistant screens do not share a conversation
        // model; the coin store they are given is the same one.
        return AssistantScreen::Dependencies {
                AssistantScreen::makeModel(std::make_shared<AssistantService>()),
                CoinStore::shared()};
    });
    // The transactions of the budget screens.
    wire(std::type_identity<BudgetTransactionsViewModel>(), [] {
        return BudgetTransactionsViewModel::Dependencies {std::make_shared<BankingService>(),
                                                          std::make_shared<GamificationService>()};
    });
    wire(std::type_identity<OtherSpendingTransactionsScreen>(), [] {
        // Asks for the wiring of BudgetTransactionsViewModel instead of naming its services again,
        // so a change to that wiring holds here as well. The model is new on each call, so two of
        // these screens never work on the same one.
        return OtherSpendingTransactionsScreen::Dependencies {
                .transactions = std::make_unique<BudgetTransactionsViewModel>(
                        ScreenWiring<BudgetTransactionsViewModel>::dependencies()),
                .money = [] {
                    // Currency and locale are read together at each call. A screen that keeps this
                    // function sees a change of either the next time it asks, whereas a stored
                    // PlannerMoney would stay as it was.
                    return PlannerMoney {CurrencyStore::shared()->displayCurrency(),
                                         AppLanguage::currentLocale()};
                }};
    });
    // Its goals host is the screen's own: the goal screens it opens share its lists.
    wire(std::type_identity<PlanScreenController>(), [] {
        // This host comes from the same wiring as the dashboard's but is another object with its
        // own model and service, so lists loaded in one are not the lists of the other. The
        // inspector is the shared one that the transactions screen also receives.
        return PlanScreenController::Dependencies {
                .goals = std::make_shared<GoalsHost>(ScreenWiring<GoalsHost>::dependencies()),
                .router = TabRouter::shared(),
                .inspector = TransactionInspector::shared(),
                .defaults = UserDefaults::standard(),
                .testSwitches = InterfaceTestSwitches::ofApplication(),
                .sleep = {}};
    });
    wire(std::type_identity<PeriodPlannerScreen>(), [] {
        // The two view models stand on different GamificationService objects: one is made inside
        // periodPlannerDependencies(), the other right here. Neither model is looked up through
        // ScreenWiring, so replacing them means replacing the wiring of this whole screen.
        return PeriodPlannerScreen::Dependencies {
                .vm = std::make_unique<PeriodPlannerViewModel>(periodPlannerDependencies()),
                .gamVM
                = std::make_unique<GamificationViewModel>(std::make_shared<GamificationService>()),
                .money =
                        [] {
                            // Reads the same two sources as the money function of the
                            // other-spending screen, so both give the same currency and locale
                            // when asked at the same moment.
                            return PlannerMoney {CurrencyStore::shared()->displayCurrency(),
                                                 AppLanguage::currentLocale()};
                        },
                .sharedBudgets = std::make_shared<SharedBudgetService>()};
    });
    wire(std::type_identity<BudgetForm>(), [] {
        // The form gets shared stores and no service of its own, so categories and currency are
        // those that the other screens wired to these stores see.
        return BudgetForm::Dependencies {.coins = CoinStore::shared(),
                                         .categories = CategoryStore::shared(),
                                         .currency = CurrencyStore::shared()};
    });
    wire(std::type_identity<SafeToSpendBreakdownScreen>(), [] {
        return SafeToSpendBreakdownScreen::Dependencies {std::make_shared<BankingService>()};
    });
    wire(std::type_identity<SafeToSpendBudgetDetail>(), [] {
        // Unlike the breakdown above, this detail works through the gamification service, so the
        // two have no service object in common.
        return SafeToSpendBudgetDetail::Dependencies {std::make_shared<GamificationService>()};
    });
    wire(std::type_identity<AccountDetailModel>(),
         [] { return AccountDetailModel::Dependencies {std::make_shared<BankingService>()}; });
    // The service keeps nothing but the client, so one serves every capability.
    wire(std::type_identity<ConnectBankModel>(), [] {
        const auto banking = std::make_shared<BankingService>();
        // The device region is passed as a function and not as a value, so it is read when the
        // model asks for it, and another wiring can answer with a fixed region.
        return ConnectBankModel::Dependencies {.authLinks = banking,
                                               .regions = banking,
                                               .banking = banking,
                                               .defaults = UserDefaults::standard(),
                                               .deviceRegion = &ConnectBankModel::systemRegion,
                                               .skipBankStep = [] {
                                                   // The router is looked up when the user skips, not
                                                   // when the model is made. If there is none, the call
                                                   // changes nothing.
                                                   if (const auto router = AppRouter::shared())
                                                       router->setBankStepOwed(false);
                                               }};
    });
    wire(std::type_identity<CDRDisclosureConsent>(), [] {
        return CDRDisclosureConsent::Dependencies {std::make_shared<CDRDisclosureService>()};
    });
    wire(std::type_identity<TransactionsScreen>(), [] {
        // Router, inspector, sidebar and categories are shared, so a selection or navigation made
        // through them elsewhere concerns this screen too. The two services belong to this set of
        // dependencies alone.
        return TransactionsScreen::Dependencies {.transactions = std::make_shared<BankingService>(),
                                                 .tags = std::make_shared<TagService>(),
                                                 .offboarded = OffboardedStore::shared(),
                                                 .sidebar = SidebarState::shared(),
                                                 .inspector = TransactionInspector::shared(),
                                                 .router = TabRouter::shared(),
                                                 .categories = CategoryStore::shared(),
                                                 .defaults = UserDefaults::standard(),
                                                 .now = [] {
                                                     // Taken from the application's clock rather than
                                                     // from QDateTime, so that this screen agrees with
                                                     // the others that read DayClock.
                                                     return DayClock::shared()->now();
                                                 }};
    });
    wire(std::type_identity<IntroScreen>(), [] {
        return IntroScreen::Dependencies {std::make_shared<GamificationService>(), [] {
                                              // The screen gets the closing step as a function and
                                              // does not hold the router. The router is looked up
                                              // only when the introduction ends.
                                              AppRouter::shared()->finishIntro();
                                          }};
    });
    // The locale of the application's language when the screen is made.
    wire(std::type_identity<BudgetSetup>(), [] {
        // The locale is a value and stays fixed for the life of the screen, while the display
        // currency is a function asked each time. A currency changed during the setup is therefore
        // seen at the next call, but a changed language only by the next screen made.
        return BudgetSetup::Dependencies {
                .service = std::make_shared<GamificationService>(),
                .markBudgetsSetUp = [] { AppRouter::shared()->markBudgetsSetUp(); },
                .locale = AppLanguage::currentLocale(),
                .displayCurrency = [] { return CurrencyStore::shared()->displayCurrency(); },
        };
    });
    // The week starts as the system's calendar has it.
    wire(std::type_identity<RecurringExpensesScreen>(), [] {
        // The first weekday is read once for each call of this factory, so a change in the
        // system's setting reaches the next screen made and not one already open. The clock is
        // passed as an object and stays current.
        return RecurringExpensesScreen::Dependencies {.store = RecurringExpenseStore::shared(),
                                                      .payday = std::make_shared<BankingService>(),
                                                      .clock = DayClock::shared(),
                                                      .firstWeekday
                                                      = RecurringCalendar::systemFirstWeekday()};
    });
    wire(std::type_identity<RecurringExpenseDetailScreen>(), [] {
        // The expenses come from the store that the list screen also holds, so both look at the
        // same ones. The transactions model is new for each detail, since it belongs to the one
        // expense on show.
        return RecurringExpenseDetailScreen::Dependencies {
                .store = RecurringExpenseStore::shared(),
                .transactions = std::make_unique<RecurringExpenseTransactionsViewModel>(
                        RecurringExpenseTransactionsViewModel::fetchPatternTransactions(
                                std::make_shared<BankingService>()))};
    });
    // Each of the tax screens gets a TaxService object of its own. Anything one of these objects
    // might hold is not passed on to the next screen, so what the screens have to share must
    // travel another way.
    wire(std::type_identity<TaxTimeScreen>(),
         [] { return TaxTimeScreen::Dependencies {std::make_shared<TaxService>()}; });
    wire(std::type_identity<TaxPaysScreen>(),
         [] { return TaxPaysScreen::Dependencies {std::make_shared<TaxService>()}; });
    wire(std::type_identity<TaxPickScreen>(), [] {
        // Given by position: the two services, the shared categories, then the wait. Waiting goes
        // through the passed function, so a wiring with another function can make the screen run
        // without real delays.
        return TaxPickScreen::Dependencies {std::make_shared<TaxService>(),
                                            std::make_shared<TagService>(), CategoryStore::shared(),
                                            &Async::sleep};
    });
    wire(std::type_identity<TaxWorldwideScreen>(),
         [] { return TaxWorldwideScreen::Dependencies {std::make_shared<TaxService>()}; });
    wire(std::type_identity<TagTotalsScreen>(),
         [] { return TagTotalsScreen::Dependencies {.service = std::make_shared<TagService>()}; });
    wire(std::type_identity<TagDetailScreen>(), [] {
        // Tags and transactions come from two different services, unlike the totals screen above,
        // which needs the tag service alone.
        return TagDetailScreen::Dependencies {.tags = std::make_shared<TagService>(),
                                              .transactions = std::make_shared<BankingService>()};
    });
    wire(std::type_identity<RewardsScreen>(), [] {
        // This coin store is also given to the dashboard, insights, assistant, budget form,
        // marketplace and donation screens. A change made through it by one of them is there for
        // the rest, which a store made here would not give.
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
        // The clock is passed whole, as for the recurring expenses screen, where other factories
        // pass a function that only reads it.
        return ChallengesScreen::Dependencies {.service = std::make_shared<GamificationService>(),
                                               .router = TabRouter::shared(),
                                               .clock = DayClock::shared()};
    });
    // Yesterday in the system's zone, by the application's clock.
    wire(std::type_identity<DailyReviewList>(), [] {
        // The zone is fixed when the factory runs, while the time is read at each call. The zone
        // decides which day is meant: at 23:30 UTC on 4 March a system ten hours ahead already has
        // 5 March, so its yesterday is 4 March, where counting in UTC would give 3 March.
        return DailyReviewList::Dependencies {std::make_shared<BankingService>(),
                                              [] { return DayClock::shared()->now(); },
                                              QTimeZone::systemTimeZone()};
    });
    wire(std::type_identity<ProfileScreen>(), [] {
        // Dependencies::over() receives the dereferenced client, so no share in its ownership goes
        // along. The deletion store is the one that the root view model's refresh function
        // updates, so this screen sees the result of that refresh.
        return ProfileScreen::Dependencies {
                .profile = ProfileViewModel::Dependencies::over(*APIClient::shared()),
                .ideaBoard = std::make_shared<IdeaBoardService>(),
                .deletion = AccountDeletionStore::shared(),
                .router = TabRouter::shared(),
                .currency = CurrencyStore::shared(),
                .browser = std::make_shared<SystemBrowser>()};
    });
    wire(std::type_identity<DonateScreen>(), [] {
        return DonateScreen::Dependencies {.service = std::make_shared<GamificationService>(),
                                           .coins = CoinStore::shared()};
    });
    wire(std::type_identity<ChallengeTransactionsSheet>(), [] {
        return ChallengeTransactionsSheet::Dependencies {std::make_shared<BankingService>()};
    });
    // Made by the screens that show a daily challenge, with the challenge they show.
    wire(std::type_identity<DailyChallengeViewModel>(), [] {
        // Both services are made on each call, so several challenges on show at once each have
        // their own.
        return DailyChallengeViewModel::Dependencies {
                .gamification = std::make_shared<GamificationService>(),
                .banking = std::make_shared<BankingService>()};
    });
    wire(std::type_identity<AuthFlowHost>(), [] {
        // A new AuthViewModel is made for each host, so a sign-in begun again with a new host
        // starts from a new model. The router is shared, because the signed-in state has to reach
        // the rest of the application.
        return AuthFlowHost::Dependencies {
                AppRouter::shared(),
                AuthViewModel::create({.service = std::make_shared<AuthService>()})};
    });
    // The code typed after a sign-in starts the session with the application's router.
    wire(std::type_identity<LoginCodeScreen>(), [] {
        // The AuthService here is not the one inside the AuthFlowHost above. What the two steps of
        // a sign-in have in common must be handed from screen to screen and cannot be expected in
        // the service object.
        return LoginCodeScreen::Dependencies {std::make_shared<AuthService>(),
                                              &LoginCodeViewModel::defaultSignInAction};
    });
    wire(std::type_identity<SharedBudgetScreens>(), [] {
        // The entry is keyed by SharedBudgetScreens, but its factory returns
        // SharedBudgetScreenServices instead of a nested Dependencies struct like its neighbours.
        // Code that asks for it has to use the key, not the returned type.
        return SharedBudgetScreenServices {.sharedBudgets = std::make_shared<SharedBudgetService>(),
                                           .ownTransactions = std::make_shared<BankingService>(),
                                           .changes = TransactionChanges::shared()};
    });
    wire(std::type_identity<PasskeysScreen>(), [] {
        return PasskeysScreen::Dependencies {PasskeysViewModel::create(
                {.service = std::make_shared<PasskeyService>(),
                 .forgetDevicePasskey = &PasskeysViewModel::forgetDevicePasskeyOfSignedInUser})};
    });
    // The desktop's browser, the link coming back to the application's router.
    wire(std::type_identity<BrowserSheetModel>(), [] {
        return BrowserSheetModel::Dependencies {std::make_shared<SystemBrowser>(),
                                                [](const QUrl &link) {
                                                    // The router is looked up when a link arrives, and
                                                    // the link enters by the router's general way in for
                                                    // incoming links, so it needs no handling of its own
                                                    // here.
                                                    AppRouter::shared()->handleIncomingURL(link);
                                                }};
    });
    wire(std::type_identity<WebSignInSession>(), [] {
        return WebSignInSession::Dependencies {
                WebAuthenticationSession::inBrowser(std::make_shared<SystemBrowser>())};
    });
    // The dependencies hold the address of passkeySignInParts() and not finished parts, because
    // the parts need the dialog of one particular button. The button calls the function with its
    // prompt once it has one.
    wire(std::type_identity<PasskeySignIn>(),
         [] { return PasskeySignIn::Dependencies {&passkeySignInParts}; });
    // A function for the same reason as above: the ceremony can be built only over the prompt of
    // the screen that shows it.
    wire(std::type_identity<PasskeyAddScreen>(),
         [] { return PasskeyAddScreen::Dependencies {&passkeyAddParts}; });
    wire(std::type_identity<ChangePasswordScreen>(), [] {
        // The last two members are the results of calls made when this factory runs. The passkey
        // wirings differ in giving the addresses of functions, to be called later.
        return ChangePasswordScreen::Dependencies {
                .service = std::make_shared<AuthService>(),
                .storeSession = ChangePasswordViewModel::defaultStoreSession(),
                .isSignedIn = ChangePasswordViewModel::defaultIsSignedIn()};
    });
    // The settings open the form only while a user is held.
    wire(std::type_identity<EditNameScreen>(), [] {
        // The profile is copied out of the store when the factory runs, so later changes to the
        // store do not reach an open form. If no user were held, the form would start from a
        // default UserProfile instead of failing.
        return EditNameScreen::Dependencies {.user
                                             = UserStore::shared()->user().value_or(UserProfile {}),
                                             .service = std::make_shared<UserService>()};
    });
    wire(std::type_identity<NotificationPrefsScreen>(), [] {
        return NotificationPrefsScreen::Dependencies {
                .preferences = std::make_shared<NotificationPreferenceService>(),
                .defaults = UserDefaults::standard(),
                .disclosure = std::make_shared<CDRDisclosureService>()};
    });
    wire(std::type_identity<HelpModels>(), [] {
        // Both services are made over the one shared client, which is passed dereferenced, so they
        // get no share in its ownership.
        return HelpModels::Dependencies {std::make_shared<FeedbackService>(*APIClient::shared()),
                                         std::make_shared<WhatsNewService>(*APIClient::shared())};
    });
    wire(std::type_identity<ChangeCategory>(), [] {
        // The changes object is the shared one that the dashboard, insights and shared budget
        // screens also hold. That is how an edit made here can become known to them, which an
        // object made here could not do.
        return ChangeCategory::Dependencies {.service = std::make_shared<BankingService>(),
                                             .changes = TransactionChanges::shared()};
    });
    // The tag pickers work over their section's.
    wire(std::type_identity<TransactionTagsScreen>(), [] {
        // Uses the same shared changes object as the category change above, so edits to tags and
        // to categories are announced in one place.
        return TransactionTagsScreen::Dependencies {.service = std::make_shared<TagService>(),
                                                    .changes = TransactionChanges::shared()};
    });
}

} // namespace

void ScreenWirings::install()
{
    // The tag carries no data and serves only to let the compiler deduce Screen. The lambda has to
    // be generic because every factory has its own closure type. This must have run before the
    // first screen asks for its dependencies.
    forEachScreen([]<typename Screen>(std::type_identity<Screen>, auto standard) {
        // The factory is handed over without being called, so installing builds no service or
        // store here.
        ScreenWiring<Screen>::install(standard);
    });
}

void ScreenWirings::uninstall()
{
    // Walks the same list as install(), so an entry added to forEachScreen() is removed again
    // without a second edit. The factory is ignored and only the type counts.
    forEachScreen([]<typename Screen>(std::type_identity<Screen>, auto) {
        // Null takes the place of the factory. Screens already made keep the dependencies they
        // were given, and the shared stores are not touched.
        ScreenWiring<Screen>::install(nullptr);
    });
}
