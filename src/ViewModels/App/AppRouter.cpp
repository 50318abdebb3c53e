/*
 * Carries the application from launch to a signed-in session and back out of it. The stored
 * session is adopted once, either while the router is built or after the token store's load;
 * resolveLaunch() then gives a signed-in user a bounded time for flags, experiment arm and bank
 * check before it lets the splash go. startSession() and signOut() run their hooks in a fixed
 * order around the change of m_isAuthenticated. Waits are tied to m_lifetime, so they end with the
 * router, and m_armGeneration tells a late bank answer that a sign-out came first. Everything
 * outside is reached through Dependencies, where an empty hook is skipped.
 */
#include "ViewModels/App/AppRouter.h"

#include "Models/BankConnection.h"
#include "Models/PaginatedResponse.h"
#include "Platform/Async.h"
#include "Platform/ErrorReporter.h"
#include "Platform/Logging.h"
#include "Platform/SharedInstance.h"
#include "Platform/SystemBrowser.h"
#include "Platform/UserDefaults.h"
#include "Services/AnalyticsClient.h"
#include "Services/AnalyticsTracking.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/FeatureFlagStore.h"
#include "Services/HandoffRedeemer.h"
#include "Services/OnboardingKeys.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/PendingAuthStore.h"
#include "Services/PushRegistration.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "Services/WidgetSync.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/SignOutRegistry.h"
#include "ViewModels/App/TabRouter.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// How long the launch waits for the service to say whether a bank is connected.
constexpr auto bankCheckLimit = 4s;

// True only when the value really changed, which is what lets each setter emit its signal just
// then: setArmWait(3000ms) while the wait is already 3000 ms writes nothing and notifies nobody.
template<typename T> bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

void run(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

// Queued even when the caller is already on the main thread: the work runs on a later turn of the
// event loop, after the current call chain has returned.
void onMainThreadLater(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

// The store is taken by value so that the coroutine's frame keeps it alive until the refresh ends,
// even when the caller drops the task. The two helpers below do the same.
QCoro::Task<> refreshFlags(std::shared_ptr<FeatureFlagStore> store)
{
    auto refreshing = store->refresh();
    co_await refreshing;
}

QCoro::Task<OnboardingArm> waitForArm(std::shared_ptr<FeatureFlagStore> store,
                                      std::chrono::milliseconds timeout)
{
    auto waiting = store->waitForArmAnswer(timeout);
    co_return co_await waiting;
}

QCoro::Task<> fetchCategories(std::shared_ptr<CategoryStore> store)
{
    auto fetching = store->fetchCategories();
    co_await fetching;
}

// A failed request and a cancelled one both end in the catch, so a caller cannot tell "no bank"
// from "no answer". Callers that care whether the router went away must check its own token
// afterwards.
QCoro::Task<bool> anyBankConnected(Async::CancellationToken token)
{
    try {
        BankingService banking;
        auto listing = banking.fetchConnections(std::move(token));
        const auto page = co_await listing;
        co_return std::ranges::any_of(page.results, [](const BankConnection &connection) {
            return connection.status == BankConnectionStatus::connected;
        });
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<> renewWidgetCredential()
{
    const WidgetSync sync;
    auto refreshing = sync.refresh();
    co_await refreshing;
}

SharedInstance<AppRouter> &installedRouter()
{
    static SharedInstance<AppRouter> instance("AppRouter");
    return instance;
}

} // namespace

// The token store and the defaults are looked up here, so they must be in place before this call;
// the lambdas look up their shared objects only when they run. pageClock stays empty, which makes
// the constructor fall back to the boot-time clock.
AppRouter::Dependencies AppRouter::Dependencies::standard()
{
    Dependencies dependencies;
    dependencies.tokens = TokenStore::shared();
    dependencies.defaults = UserDefaults::standard();
    dependencies.testSwitches = InterfaceTestSwitches::ofApplication();
    dependencies.clearPerUserStores = &clearSignOutRegistry;
    // The leading :: is needed: inside this struct the plain name would find the hook member
    // itself, not the free function. The same goes for the next line.
    dependencies.finishPendingSignOut = &::finishPendingSignOut;
    dependencies.clearUserDataLeftOnDisk = &::clearUserDataLeftOnDisk;
    dependencies.refreshFeatureFlags = [] {
        return refreshFlags(FeatureFlagStore::shared());
    };
    dependencies.waitForArmAnswer = [](std::chrono::milliseconds timeout) {
        return waitForArm(FeatureFlagStore::shared(), timeout);
    };
    dependencies.lockedArmIfKnown = [] {
        return FeatureFlagStore::shared()->lockedArmIfKnown();
    };
    dependencies.refreshCategories = [] {
        // The task is dropped on purpose: a QCoro coroutine starts at once and runs on without its
        // Task, so the caller does not wait.
        fetchCategories(CategoryStore::shared());
    };
    dependencies.hasConnectedBank = &anyBankConnected;
    dependencies.startTimer = [](std::chrono::milliseconds duration, std::function<void()> action) {
        // The application object is the context: the action runs on its thread, and is dropped if
        // that object is destroyed first.
        QTimer::singleShot(duration, QCoreApplication::instance(), std::move(action));
    };
    dependencies.track = [](AnalyticsEvent event) {
        trackAnalyticsEvent(event);
    };
    dependencies.resetAppLock = [] {
        // AppLock::shared() stops the program when no lock is installed, so one must be in place
        // before the first session starts.
        AppLock::shared()->reset();
    };
    dependencies.openChallenges = [] {
        onMainThreadLater([] { WhatsNewStore::shared()->setDeepLinkArrived(true); });
        TabRouter::shared()->openChallenges();
    };
    dependencies.requestPushPermission = [] {
        PushRegistration::shared()->requestPermission(UserDefaults::standard());
    };
    dependencies.refreshWidgetCredential = [] {
        renewWidgetCredential();
    };
    dependencies.redeemPendingHandoff = [] {
        HandoffRedeemer::shared()->redeemPending();
    };
    dependencies.offerPasskey = [] {
        // Whether a passkey is offered is read when the queued work runs, after startSession() has
        // returned, not at the moment of the call.
        onMainThreadLater([] {
            const auto prompts = PasskeyPromptStore::shared();
            prompts->setOwed(prompts->isOffered());
        });
    };
    dependencies.forgetAnalyticsIdentity = [] {
        AnalyticsClient::shared()->reset();
        if (const auto reporter = ErrorReporter::shared())
            reporter->setUser(std::nullopt);
    };
    dependencies.clearMainWindowRequests = [] {
        const auto tabs = TabRouter::shared();
        tabs->setShowChallenges(false);
        tabs->setJoinCodeToOpen(std::nullopt);
        tabs->setSharedBudgetJoinCode(std::nullopt);
        tabs->setSharedBudgetToOpen(std::nullopt);
    };
    dependencies.openInBrowser = [](const QUrl &page) {
        if (!SystemBrowser().openInBrowser(page))
            qCWarning(lcPlatform) << "The desktop could not open a web link";
    };
    return dependencies;
}

// m_pageLimit is built from m_dependencies, not from the parameter, which has been moved from by
// then. This relies on m_dependencies being declared first in the class.
AppRouter::AppRouter(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_pageLimit(m_dependencies.pageClock ? m_dependencies.pageClock : MonotonicClock::bootTime())
{
    // Before anything reads the stored session: a sign-out cut short must not hand its user's
    // data to whoever is signed in next.
    run(m_dependencies.finishPendingSignOut);
    // Comes before the reads below, so that they see the defaults as the reset leaves them.
    resetSessionForInterfaceTests(m_dependencies.testSwitches, *m_dependencies.defaults);
    const auto &defaults = *m_dependencies.defaults;
    // A missing key counts as "not done": on a first launch budget setup and the intro are both
    // needed, while the bank step is not owed.
    m_needsBudgetSetup = !defaults.boolValue(OnboardingKeys::didSetupBudgets).value_or(false);
    m_needsIntro = !defaults.boolValue(OnboardingKeys::didSeeIntro).value_or(false);
    m_bankStepOwed = defaults.boolValue(OnboardingKeys::bankStepOwed).value_or(false);
    if (m_dependencies.tokens->isLoaded())
        adoptStoredSession();
    observeBankStepInputs();
}

AppRouter::~AppRouter() = default;

std::shared_ptr<AppRouter> AppRouter::shared()
{
    return installedRouter().get();
}

void AppRouter::setShared(std::shared_ptr<AppRouter> router)
{
    // The copy goes first and the move last; the other way round AppRouting would be handed an
    // empty pointer.
    AppRouting::setShared(router);
    installedRouter().set(std::move(router));
}

void AppRouter::setArmWait(std::chrono::milliseconds wait)
{
    if (assign(m_armWait, wait))
        Q_EMIT armWaitChanged();
}

void AppRouter::setAuthPath(const QList<AuthRoute> &path)
{
    if (assign(m_authPath, path))
        Q_EMIT authPathChanged();
}

void AppRouter::setPendingCDRDisclosurePrompt(bool pending)
{
    if (assign(m_pendingCDRDisclosurePrompt, pending))
        Q_EMIT pendingCDRDisclosurePromptChanged();
}

void AppRouter::setPendingVerificationCode(const std::optional<QString> &code)
{
    if (assign(m_pendingVerificationCode, code))
        Q_EMIT pendingVerificationCodeChanged();
}

void AppRouter::setPendingLoginCode(const std::optional<PendingLoginCode> &code)
{
    if (assign(m_pendingLoginCode, code))
        Q_EMIT pendingLoginCodeChanged();
}

void AppRouter::setPendingChallenges(bool pending)
{
    if (assign(m_pendingChallenges, pending))
        Q_EMIT pendingChallengesChanged();
}

void AppRouter::setPendingPasswordResetCode(const std::optional<QString> &code)
{
    if (assign(m_pendingPasswordResetCode, code))
        Q_EMIT pendingPasswordResetCodeChanged();
}

void AppRouter::setAuthenticated(bool authenticated)
{
    if (assign(m_isAuthenticated, authenticated))
        Q_EMIT isAuthenticatedChanged();
}

void AppRouter::setHasBankConnection(bool connected)
{
    if (assign(m_hasBankConnection, connected))
        Q_EMIT hasBankConnectionChanged();
}

void AppRouter::setNeedsBudgetSetup(bool needed)
{
    if (assign(m_needsBudgetSetup, needed))
        Q_EMIT needsBudgetSetupChanged();
}

void AppRouter::setNeedsIntro(bool needed)
{
    if (assign(m_needsIntro, needed))
        Q_EMIT needsIntroChanged();
}

void AppRouter::setResolvingArm(bool resolving)
{
    if (assign(m_isResolvingArm, resolving))
        Q_EMIT isResolvingArmChanged();
}

void AppRouter::setLaunchResolved(bool resolved)
{
    if (assign(m_launchResolved, resolved))
        Q_EMIT launchResolvedChanged();
}

// Appends to the path instead of replacing it, so screens already on it stay underneath. From an
// empty path, a stored login-code step gives a path of one route.
void AppRouter::restorePendingAuthStep()
{
    if (m_isAuthenticated)
        return;
    const auto step = PendingAuthStore::load();
    if (!step)
        return;
    if (const auto *code = std::get_if<PendingAuthStep::LoginCode>(&step->value))
        setAuthPath(m_authPath + QList {AuthRoute::loginCodeFor(code->challengeId, code->sentTo)});
    else if (const auto *verify = std::get_if<PendingAuthStep::VerifyEmail>(&step->value))
        setAuthPath(m_authPath + QList {AuthRoute::verifyEmailFor(verify->email)});
}

QCoro::Task<> AppRouter::restoreSession()
{
    try {
        auto restoring = sessionFromStore();
        co_await restoring;
    } catch (const Async::Cancelled &) {
        // The router is gone, and its session with it.
    }
}

QCoro::Task<> AppRouter::sessionFromStore()
{
    if (m_isSessionKnown)
        co_return;
    // If the router goes while the keyring is still loading, this throws, so adoptStoredSession()
    // below is never reached on a router that is being destroyed.
    auto loading = Async::withCancellation(m_dependencies.tokens->load(), m_lifetime.token());
    co_await loading;
    adoptStoredSession();
}

// Does its work once, however many of the constructor, restoreSession() and resolveLaunch() get
// here. The flag goes up first, so listeners to the signals sent on the way already find the
// session known; isSessionKnownChanged comes last, when the sign-in path is in place too.
void AppRouter::adoptStoredSession()
{
    if (m_isSessionKnown)
        return;
    m_isSessionKnown = true;
    setAuthenticated(m_dependencies.tokens->accessToken().has_value());
    // Must follow setAuthenticated(), because it does nothing for a signed-in user.
    restorePendingAuthStep();
    Q_EMIT isSessionKnownChanged();
}

// Each normal path ends with launchResolved true, even when flags or the bank check gave no
// answer; only the router's end leaves it as it was.
QCoro::Task<> AppRouter::resolveLaunch()
{
    try {
        auto restoring = sessionFromStore();
        co_await restoring;
    } catch (const Async::Cancelled &) {
        co_return;
    }
    if (!m_isAuthenticated) {
        setLaunchResolved(true);
        co_return;
    }
    try {
        run(m_dependencies.refreshCategories);
        auto waiting = flagsAndArmWithinBudget();
        co_await waiting;
        if (!m_hasBankConnection) {
            // An answer that comes after a sign-out belongs to the previous user.
            const int generation = m_armGeneration;
            auto checking = connectedBankWithin(bankCheckLimit);
            // The await comes first in the condition, so the generation is compared after the
            // answer is in. Started at 0 with a sign-out meanwhile, the number is 1 and a
            // "connected" answer is dropped.
            if (co_await checking && generation == m_armGeneration) {
                setHasBankConnection(true);
                // A connected bank shows that this user is past onboarding: the bank step is no
                // longer owed and the intro counts as seen. The launch skips the arm while the
                // intro is needed, so it is asked for here.
                setBankStepOwed(false);
                markIntroSeen();
                auto answering = armAnswer(m_armWait);
                co_await answering;
            }
        }
    } catch (const Async::Cancelled &) {
        // The router is gone: nothing is left to resolve.
        co_return;
    }
    setLaunchResolved(true);
}

QCoro::Task<> AppRouter::flagsAndArmWithinBudget()
{
    // The arm's answer comes with the flags: once they are refreshed it is known or has failed,
    // so the arm's own wait below ends at once.
    std::chrono::milliseconds armBudget = m_armWait;
    if (m_dependencies.refreshFeatureFlags) {
        // Copied before the wait: the timer and the router's end both cancel the race with the
        // same exception, and only this token tells which it was. The router's end is thrown on; a
        // timeout carries on with the stored arm.
        const auto lifetime = m_lifetime.token();
        const auto race = scopeEndingAfter(m_armWait);
        try {
            auto refreshing
                    = Async::withCancellation(m_dependencies.refreshFeatureFlags(), race->token());
            co_await refreshing;
        } catch (const Async::Cancelled &) {
            lifetime.throwIfCancelled();
            // The refresh goes on in the background; the launch does not wait for it.
            armBudget = std::chrono::milliseconds::zero();
        }
    }
    // While the intro is still to come the launch does not wait for the arm; that happens after
    // the intro, in the background.
    if (!m_needsIntro) {
        auto waiting = armAnswer(armBudget);
        co_await waiting;
    }
}

// The caller must hold the returned scope for as long as it waits. The timer has only a weak
// pointer, so a race that is over is freed at once and the late timer finds nothing to cancel;
// letting go early would lose the limit.
std::shared_ptr<Async::CancellationScope>
AppRouter::scopeEndingAfter(std::chrono::milliseconds limit)
{
    auto race = std::make_shared<Async::CancellationScope>();
    race->link(m_lifetime.token());
    if (m_dependencies.startTimer) {
        m_dependencies.startTimer(limit, [weakRace = std::weak_ptr(race)] {
            if (const auto running = weakRace.lock())
                running->cancel();
        });
    }
    return race;
}

QCoro::Task<bool> AppRouter::connectedBankWithin(std::chrono::milliseconds limit)
{
    if (!m_dependencies.hasConnectedBank)
        co_return false;
    const auto lifetime = m_lifetime.token();
    const auto race = scopeEndingAfter(limit);
    auto checking = m_dependencies.hasConnectedBank(race->token());
    // The check turns cancellation into false, so the router's end would look like "no bank"
    // without the lifetime test that follows.
    const bool connected = co_await checking;
    // Past the limit the check answers false; the router's own end ends the launch as well.
    lifetime.throwIfCancelled();
    co_return connected;
}

void AppRouter::startSession(const QString &accessToken, const QString &refreshToken)
{
    // Nothing an earlier session kept on disk is this one's, however that session ended. A
    // sign-out of this run that could not finish (a locked keyring) is walked again first: its
    // mark, left standing, would end this session at the next launch.
    run(m_dependencies.finishPendingSignOut);
    run(m_dependencies.clearUserDataLeftOnDisk);
    // Stored only after both wipes, which are meant for an earlier session's data, so that they
    // cannot touch this one's.
    m_dependencies.tokens->storeSession(accessToken, refreshToken);
    m_dependencies.defaults->remove(u"pendingAuthStep"_s);
    // The lock is reset before isAuthenticatedChanged goes out, so the new session's content does
    // not first appear locked.
    run(m_dependencies.resetAppLock);
    resolveOnboardingArm();
    setAuthenticated(true);
    if (m_pendingChallenges) {
        // Lowered before the hook runs, so a link that arrived while signed out opens the
        // challenges once and not again at the next sign-in.
        setPendingChallenges(false);
        run(m_dependencies.openChallenges);
    }
    run(m_dependencies.requestPushPermission);
    // The returned task is dropped, so the session starts without waiting for the flags.
    if (m_dependencies.refreshFeatureFlags)
        m_dependencies.refreshFeatureFlags();
    run(m_dependencies.refreshCategories);
    run(m_dependencies.refreshWidgetCredential);
    run(m_dependencies.redeemPendingHandoff);
    run(m_dependencies.offerPasskey);
}

void AppRouter::signOut()
{
    // Moved before anything else, so that a wait ending during the steps below already sees a new
    // number and drops its result.
    ++m_armGeneration;
    Q_EMIT armGenerationChanged();
    setResolvingArm(false);
    // The stores are wiped while the user still counts as signed in; listeners to
    // isAuthenticatedChanged therefore run after the wipe.
    run(m_dependencies.clearPerUserStores);
    run(m_dependencies.forgetAnalyticsIdentity);
    setAuthenticated(false);
    setPendingChallenges(false);
    run(m_dependencies.clearMainWindowRequests);
    setHasBankConnection(false);
    setBankStepOwed(false);
    // The disclosure is the signed-in user's to answer: the next user is offered theirs afresh.
    setPendingCDRDisclosurePrompt(false);
    // Has no change signal, so it is written directly instead of through a notifying setter.
    m_didAskDisclosureThisSession = false;
    setPendingVerificationCode(std::nullopt);
    setAuthPath({});
}
