/*
 * Folds the router, lock, update and splash state into one screen, one cover and two flags, and
 * runs the launch tasks. Input signals lead to update(), which recomputes everything and emits
 * stateChanged() once if anything differs. appear() starts coroutines that nobody awaits;
 * m_lifetime cancels their waits when the model goes. The splash timer and the launch resolution
 * both end in dismissSplashIfReady(), so the later of them hides the splash.
 */
#include "ViewModels/App/RootViewModel.h"

#include "Platform/Async.h"
#include "Services/AppUpdateStore.h"
#include "Services/WhatsNewStore.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/ScreenWiring.h"

#include <vector>

namespace {

using Dependencies = RootViewModel::Dependencies;

// Runs over copies of the calls, so that it may outlive the model that started it.
QCoro::Task<> launchWork(Dependencies dependencies, bool isSignedIn)
{
    // The parameters live in the coroutine's frame until all children have ended, so the functions
    // called here, with anything they captured, outlast the tasks they return.
    std::vector<QCoro::Task<>> children;
    children.push_back(dependencies.refreshPushRegistration(isSignedIn));
    children.push_back(dependencies.reportTimeZone(isSignedIn));
    if (isSignedIn)
        children.push_back(dependencies.refreshAccountDeletion());
    children.push_back(dependencies.refreshWidgetCredential(isSignedIn));
    auto all = Async::whenAll(std::move(children));
    co_await all;
}

// The order of the tests is the priority: a signed-out user gets sign-in even when the intro is
// due, and the arm wait comes before the bank step, which depends on the arm.
RootViewModel::Screen screenFor(const AppRouter &router)
{
    using Screen = RootViewModel::Screen;
    if (!router.isSessionKnown())
        return Screen::Undecided;
    if (!router.isAuthenticated())
        return Screen::Auth;
    if (router.needsIntro())
        return Screen::Intro;
    if (router.isResolvingArm())
        return Screen::ArmLoading;
    if (router.needsBankStep())
        return Screen::BankStep;
    return Screen::Main;
}

} // namespace

RootViewModel::RootViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
    const AppRouter *router = m_dependencies.router.get();
    for (const auto signal : {&AppRouter::isSessionKnownChanged, &AppRouter::isAuthenticatedChanged,
                              &AppRouter::needsIntroChanged, &AppRouter::isResolvingArmChanged,
                              &AppRouter::needsBankStepChanged}) {
        connect(router, signal, this, &RootViewModel::update);
    }
    connect(m_dependencies.lock.get(), &AppLock::isLockedChanged, this, &RootViewModel::update);
    connect(m_dependencies.lock.get(), &AppLock::isEnabledChanged, this,
            &RootViewModel::isLockEnabledChanged);
    connect(m_dependencies.updates, &AppUpdateStore::requiredChanged, this, &RootViewModel::update);
    connect(m_dependencies.updates, &AppUpdateStore::recommendedChanged, this,
            &RootViewModel::update);
    connect(m_dependencies.whatsNew.get(), &WhatsNewStore::pendingItemIDChanged, this,
            &RootViewModel::presentWhatsNewIfClear);
    // The splash is itself an input of update(): its going can release the update offer or clear
    // the main screen.
    connect(this, &RootViewModel::showSplashChanged, this, &RootViewModel::update);
    update();
}

RootViewModel::RootViewModel(QObject *parent)
    : RootViewModel(ScreenWiring<RootViewModel>::dependencies(), parent)
{ }

RootViewModel::~RootViewModel() = default;

bool RootViewModel::isLockEnabled() const
{
    return m_dependencies.lock->isEnabled();
}

void RootViewModel::appear()
{
    if (std::exchange(m_appeared, true))
        return;
    // None of the three is awaited: each runs to its first suspension and the next one starts, so
    // a slow version check delays neither the splash nor the session.
    waitOutSplash();
    checkForUpdate();
    launchWithSession();
}

QCoro::Task<> RootViewModel::launchWithSession()
{
    try {
        auto restoring = Async::withCancellation(m_dependencies.router->restoreSession(),
                                                 m_lifetime.token());
        co_await restoring;
    } catch (const Async::Cancelled &) {
        // The model is going, so none of the steps below may start.
        co_return;
    }
    presentWhatsNewIfClear();
    // Runs alongside the launch resolution; a slow redemption does not hold the splash.
    redeemHandoffIfSignedIn();
    resolveLaunchThenWork();
}

void RootViewModel::applicationBecameActive()
{
    runLaunchWork();
    m_dependencies.updates->refresh();
}

void RootViewModel::acceptUpdate()
{
    // With no recommended verdict to accept, nothing is started.
    if (const auto verdict = m_dependencies.updates->acceptRecommended())
        m_dependencies.startUpdate(*verdict);
}

void RootViewModel::declineUpdate()
{
    m_dependencies.updates->dismissRecommended();
}

void RootViewModel::dismissSplashIfReady()
{
    // With the launch resolved after 1000 ms, the splash goes when its 2600 ms are over; resolved
    // after 4000 ms, it goes then. The last test keeps a later call from emitting again.
    if (!m_splashTimeElapsed || !m_dependencies.router->launchResolved() || !m_showSplash)
        return;
    m_showSplash = false;
    Q_EMIT showSplashChanged();
}

QCoro::Task<> RootViewModel::waitOutSplash()
{
    // A copy in the coroutine's frame, so the handler below can ask it without touching a model
    // that may be gone.
    const auto lifetime = m_lifetime.token();
    try {
        auto sleeping = m_dependencies.sleep(splashDuration, lifetime);
        co_await sleeping;
    } catch (const Async::Cancelled &) {
        // A timer cut short still lets the splash go once the launch has resolved, unless the
        // model itself is going.
        if (lifetime.isCancelled())
            co_return;
    }
    if (!std::exchange(m_splashTimeElapsed, true))
        Q_EMIT splashTimeElapsedChanged();
    dismissSplashIfReady();
}

QCoro::Task<> RootViewModel::runLaunchWork() const
{
    // Not a coroutine itself: the signed-in flag is read and the dependencies are copied during
    // this call, and the returned task no longer needs the model.
    return launchWork(m_dependencies, m_dependencies.router->isAuthenticated());
}

QCoro::Task<> RootViewModel::checkForUpdate()
{
    try {
        auto checking
                = Async::withCancellation(m_dependencies.updates->refresh(), m_lifetime.token());
        co_await checking;
    } catch (const Async::Cancelled &) { }
}

QCoro::Task<> RootViewModel::redeemHandoffIfSignedIn()
{
    if (!m_dependencies.router->isAuthenticated())
        co_return;
    try {
        auto redeeming = Async::withCancellation(m_dependencies.redeemPendingHandoff(),
                                                 m_lifetime.token());
        co_await redeeming;
    } catch (const Async::Cancelled &) { }
}

QCoro::Task<> RootViewModel::resolveLaunchThenWork()
{
    try {
        auto resolving = Async::withCancellation(m_dependencies.router->resolveLaunch(),
                                                 m_lifetime.token());
        co_await resolving;
        // Before the launch work, so that its calls do not keep the splash up.
        dismissSplashIfReady();
        auto working = Async::withCancellation(runLaunchWork(), m_lifetime.token());
        co_await working;
    } catch (const Async::Cancelled &) { }
}

void RootViewModel::update()
{
    const AppRouter &router = *m_dependencies.router;
    const AppUpdateStore &updates = *m_dependencies.updates;
    const Screen screen = screenFor(router);
    const RootCover cover = RootCover::from(updates.required(), router.isAuthenticated(),
                                            m_dependencies.lock->isLocked());
    const bool showsUpdatePrompt
            = RootCover::showsUpdateAlert(updates.recommended(), m_showSplash, cover);
    // A pending update offer counts as something over the tabs: once it is declined,
    // recommendedChanged leads back here, this turns true and what is new gets its turn.
    const bool isMainScreenClear = screen == Screen::Main && !m_showSplash
            && cover.kind() == RootCover::Kind::None && !showsUpdatePrompt;
    const bool clearChanged = isMainScreenClear != m_isMainScreenClear;
    if (screen == m_screen && cover == m_cover && showsUpdatePrompt == m_showsUpdatePrompt
        && !clearChanged) {
        return;
    }
    // All four are stored before the signal, so a handler never sees a new screen with an old
    // cover.
    m_screen = screen;
    m_cover = cover;
    m_showsUpdatePrompt = showsUpdatePrompt;
    m_isMainScreenClear = isMainScreenClear;
    Q_EMIT stateChanged();
    // Also reached when the screen stops being clear; presentWhatsNewIfClear() tests the flag
    // itself and then does nothing.
    if (clearChanged)
        presentWhatsNewIfClear();
}

void RootViewModel::presentWhatsNewIfClear() const
{
    // Reached from update(), from the launch and from a new pending item, so presentWhatsNew may
    // be called repeatedly while the screen stays clear.
    if (m_isMainScreenClear)
        m_dependencies.presentWhatsNew();
}
