/*
 * Builds the application's shared services from one ordered list, in which each entry names the
 * ground it stands on: the platform, the preferences or the client. Installing over a ground
 * renews the first entry of that ground and everything after it, so that nothing later in the list
 * keeps an object made over what was replaced. The same list serves to drop the services and to
 * tell what each keeps of a user. The entries have to stay grouped by ground, and each has to
 * follow those its factory asks for.
 */
#include "App/SharedServices.h"

#include "App/PasskeyOfferWatcher.h"
#include "Networking/APIClient.h"
#include "Platform/BuildInfo.h"
#include "Platform/Keychain.h"
#include "Platform/MonotonicClock.h"
#include "Platform/OwnerAuthentication.h"
#include "Platform/UserDefaults.h"
#include "Platform/WidgetCenter.h"
#include "Services/AccountDeletionStore.h"
#include "Services/AnalyticsTracking.h"
#include "Services/AppUpdateStore.h"
#include "Services/AttributionTokenStore.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagService.h"
#include "Services/FeatureFlagStore.h"
#include "Services/GamificationService.h"
#include "Services/HandoffRedeemer.h"
#include "Services/HandoffService.h"
#include "Services/LanguageSync.h"
#include "Services/OffboardedStore.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/PushRegistration.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/TokenStore.h"
#include "Services/Updater.h"
#include "Services/UserService.h"
#include "Services/WhatsNewService.h"
#include "Services/WhatsNewStore.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/UpdateCommands.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Settings/SignOutFlow.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QCoroTask>
#include <QDesktopServices>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using SharedServices::Ground;
using SharedServices::Platform;

// Made on first use and handed out by reference, so install can fill it and a factory that runs
// later, such as AppLock's, reads what was put there.
Platform &installedPlatform()
{
    static Platform platform;
    return platform;
}

// Just the client can be missing; the platform and the preferences always count as in place.
bool isInPlace(Ground ground)
{
    return ground != Ground::client || APIClient::hasShared();
}

std::shared_ptr<LanguageSync> makeLanguageSync()
{
    // The catalogue, and the game's levels and badges as the wallet reads them (which the
    // rewards hub follows), show the account's new language.
    const auto reloadNamedThings = []() -> QCoro::Task<> {
        // Started first and awaited last, so the wallet reloads while the categories do. The
        // stores are looked up at each call, which reaches the ones installed by then. The lambda
        // captures nothing: a capture would live in the lambda object, not in the coroutine's
        // frame, and could be gone after a suspension.
        auto wallet = CoinStore::shared()->refresh();
        co_await CategoryStore::shared()->languageDidChange();
        co_await wallet;
    };
    // The sign-in test asks the token store each time, while the preferences are taken once, here.
    // New preferences therefore need a new LanguageSync, which installing over that ground brings.
    return LanguageSync::create(
            {.profiles = std::make_shared<UserService>(),
             .isSignedIn = [] { return TokenStore::shared()->hasStoredAccessToken(); },
             .defaults = UserDefaults::standard(),
             .languageReachedAccount = reloadNamedThings});
}

// Each shared service with what it keeps of a user, its ground and the one to install: a new
// one, or none.
template<typename Install> void forEachService(Install install)
{
    // Asks the widget host to reload; keeps nothing.
    install({"WidgetCenter"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::platform,
            &WidgetCenter::setShared, &WidgetCenter::createOverSessionBus);
    install({"Updater"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::platform,
            &Updater::setShared,
            [] { return std::make_shared<Updater>(&QDesktopServices::openUrl); });
    // Has to follow Updater, whose shared instance the factory takes while it runs; placed before
    // it, the commands would take the previous updater, or none.
    install({"UpdateCommands"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::platform,
            &UpdateCommands::setShared,
            [] { return std::make_shared<UpdateCommands>(Updater::shared()); });
    // Whether a sign-out is under way, and its deadline.
    install({"SignOutFlow"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::platform,
            &SignOutFlow::setShared,
            [] { return SignOutFlow::create(SignOutFlow::Dependencies::standard()); });
    // This installation's registration, which never runs on Linux: no push service.
    install({"PushRegistration"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::platform,
            &PushRegistration::setShared, [] {
                return std::make_shared<PushRegistration>(
                        PushRegistration::Dependencies::standard());
            });
    // The first entry over the preferences, so installing over that ground starts here and leaves
    // the five platform entries above as they are.
    install({"TokenStore"_L1, SignOutRole::clearedBy({"TokenStore"_L1})}, Ground::preferences,
            &TokenStore::setShared,
            [] { return TokenStore::create(Keychain::shared(), UserDefaults::standard()); });
    install({"AppUpdateStore"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::preferences,
            &AppUpdateStore::setShared, [] { return std::make_shared<AppUpdateStore>(); });
    // The installation's attribution, not the user's.
    install({"AttributionTokenStore"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::preferences,
            &AttributionTokenStore::setShared,
            [] { return std::make_shared<AttributionTokenStore>(); });
    install({"AppLock"_L1, SignOutRole::clearedBy({"AppLock"_L1})}, Ground::preferences,
            &AppLock::setShared, [] {
                // The owner authentication is read from the installed platform when the lock is
                // built, so a platform changed later does not reach an existing lock.
                return AppLock::create(
                        {installedPlatform().ownerAuthentication, MonotonicClock::bootTime()});
            });
    // The review prompt takes its turn after what's new, and only over an uncovered window. It
    // keeps when this installation last asked for a review.
    install({"ReviewPromptStore"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::preferences,
            &ReviewPromptStore::setShared, [] {
                // WhatsNewStore stands further down the list, so the closure looks it up when it
                // is called; at the time this store is built, the new one does not exist yet.
                return ReviewPromptStore::createForWindow([] {
                    return !WhatsNewStore::shared()->sheet()
                            && PresentedSheets::main()->depth() == 0;
                });
            });
    // The first entry over the client. From here on a factory runs just when there is a client;
    // without one each of these services is set to null.
    install({"FeatureFlagStore"_L1, SignOutRole::clearedBy({"FeatureFlagStore"_L1})},
            Ground::client, &FeatureFlagStore::setShared, [] {
                return std::make_shared<FeatureFlagStore>(
                        FeatureFlagService(), UserDefaults::standard(), &trackAnalyticsSignal);
            });
    install({"CategoryStore"_L1, SignOutRole::clearedBy({"CategoryStore"_L1})}, Ground::client,
            &CategoryStore::setShared, [] {
                // The language is passed as a function, not as a value, so the store can ask for
                // the current one instead of keeping the one at start-up.
                return CategoryStore::create({std::make_shared<BankingService>(),
                                              UserDefaults::standard(),
                                              &CategoryStore::appLanguageCode, true});
            });
    install({"CurrencyStore"_L1, SignOutRole::clearedBy({"CurrencyStore"_L1})}, Ground::client,
            &CurrencyStore::setShared,
            [] { return CurrencyStore::create(std::make_shared<UserService>()); });
    install({"CoinStore"_L1, SignOutRole::clearedBy({"CoinStore"_L1})}, Ground::client,
            &CoinStore::setShared,
            [] { return std::make_shared<CoinStore>(std::make_shared<GamificationService>()); });
    install({"OffboardedStore"_L1, SignOutRole::clearedBy({"OffboardedStore"_L1})}, Ground::client,
            &OffboardedStore::setShared, [] {
                // This store, CategoryStore and RecurringExpenseStore each get a BankingService of
                // their own, so state kept in one service object would not be seen by the others.
                return OffboardedStore::create(std::make_shared<BankingService>(),
                                               &trackAnalyticsSignal);
            });
    install({"RecurringExpenseStore"_L1, SignOutRole::clearedBy({"RecurringExpenseStore"_L1})},
            Ground::client, &RecurringExpenseStore::setShared, [] {
                return std::make_shared<RecurringExpenseStore>(std::make_shared<BankingService>());
            });
    // The application's own news, the same for every user.
    install({"WhatsNewStore"_L1, SignOutRole::holdsNothingOfAUser()}, Ground::client,
            &WhatsNewStore::setShared, [] {
                // The values are matched by position, so their order has to follow the members of
                // the dependencies. The version is converted with its explicit length, which needs
                // no terminating zero.
                return WhatsNewStore::create(
                        {std::make_shared<WhatsNewService>(),
                         LaunchedVersionStore(),
                         QString::fromUtf8(BuildInfo::shortVersion.data(),
                                           qsizetype(BuildInfo::shortVersion.size())),
                         &trackAnalyticsSignal,
                         {},
                         [] {
                             return true;
                         }});
            });
    install({"HandoffRedeemer"_L1, SignOutRole::clearedBy({"HandoffRedeemer"_L1})}, Ground::client,
            &HandoffRedeemer::setShared, [] {
                return std::make_shared<HandoffRedeemer>(HandoffCodeStore(UserDefaults::standard()),
                                                         std::make_shared<HandoffService>());
            });
    install({"LanguageSync"_L1, SignOutRole::clearedBy({"LanguageSync"_L1})}, Ground::client,
            &LanguageSync::setShared, &makeLanguageSync);
    install({"AccountDeletionStore"_L1, SignOutRole::clearedBy({"AccountDeletionStore"_L1})},
            Ground::client, &AccountDeletionStore::setShared, [] {
                return std::make_shared<AccountDeletionStore>(
                        AccountDeletionStore::Dependencies::standard());
            });
    // The passkey offer only once the main window is free of everything else.
    install({"PasskeyPromptStore"_L1, SignOutRole::clearedBy({"PasskeyPromptStore"_L1})},
            Ground::client, &PasskeyPromptStore::setShared,
            &PasskeyOfferWatcher::makeMainWindowStore);
    // Lives as long as the client it sends over: the home screen finds its data again each time
    // it is shown.
    install({"DashboardViewModel"_L1, SignOutRole::clearedBy({"DashboardViewModel"_L1})},
            Ground::client, &DashboardViewModel::setShared,
            [] { return DashboardViewModel::create(); });
}

} // namespace

// The platform has to be stored before the services are made, because factories read it. As the
// list begins with the platform's entries, this renews every service.
void SharedServices::install(Platform platform)
{
    installedPlatform() = std::move(platform);
    installOver(Ground::platform);
}

void SharedServices::installOver(Ground ground)
{
    bool reached = false;
    forEachService([ground, &reached](const SharedDeclaration &, Ground madeOver, auto setShared,
                                      auto make) {
        // Once true it stays true, so the later grounds are renewed too. For Ground::preferences
        // the five platform entries are skipped and all from TokenStore on are made; for
        // Ground::client the first ten are skipped and the work starts at FeatureFlagStore.
        reached = reached || madeOver == ground;
        // The setter is called even when the client is missing, so a service made over a client
        // that has since gone is dropped instead of staying installed.
        if (reached)
            setShared(isInPlace(madeOver) ? make() : nullptr);
    });
}

void SharedServices::uninstall()
{
    // Goes through the whole list whatever the ground, so it does not matter which services had
    // been installed.
    forEachService(
            [](const SharedDeclaration &, Ground, auto setShared, auto) { setShared(nullptr); });
    // Reset last; the static would otherwise hold on to what the platform carries until the
    // program ends.
    installedPlatform() = {};
}

std::vector<SharedDeclaration> SharedServices::declarations()
{
    std::vector<SharedDeclaration> declared;
    // No factory runs here, so the result is the same with or without a client, and lists the
    // services in the order they are installed.
    forEachService([&declared](const SharedDeclaration &declaration, Ground, auto, auto) {
        declared.push_back(declaration);
    });
    return declared;
}
