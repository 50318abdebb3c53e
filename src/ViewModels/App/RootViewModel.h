// The rules of the main window's root: which screen the window shows (sign-in, intro, the arm
// wait, the bank step or the main tabs), the launch splash, the cover over everything (a required
// update, the lock), the offer of a recommended update, and the launch work.
//
// The splash stays for at least splashDuration and until the launch has resolved, whichever ends
// last. No screen is chosen until the stored session is known; the splash covers the wait.
// appear(), once the splash is on screen, starts the launch: the splash timer and the version
// check at once, then, when the session is known, the handoff redemption (signed in) and the
// launch resolution followed by the launch work; these belong to the model and end with it. The
// launch work and the version check run again at every activation, and what is new is presented
// whenever the main tabs are on screen with nothing over them.
//
// Main thread only.
#pragma once

#include "Platform/Async.h"
#include "ViewModels/App/RootCover.h"

#include <QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class AppLock;
class AppRouter;
class AppUpdateStore;
class WhatsNewStore;

class RootViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Screen screen READ screen NOTIFY stateChanged)
    Q_PROPERTY(RootCover::Kind coverKind READ coverKind NOTIFY stateChanged)
    Q_PROPERTY(bool showsUpdatePrompt READ showsUpdatePrompt NOTIFY stateChanged)
    Q_PROPERTY(bool isMainScreenClear READ isMainScreenClear NOTIFY stateChanged)
    Q_PROPERTY(bool isLockEnabled READ isLockEnabled NOTIFY isLockEnabledChanged)
    Q_PROPERTY(bool showSplash READ showSplash NOTIFY showSplashChanged)
    Q_PROPERTY(bool splashTimeElapsed READ splashTimeElapsed NOTIFY splashTimeElapsedChanged)

public:
    // Capitalised because QML reaches enumerators only by names that start with a capital.
    // Undecided: the stored session is still being read, so no screen can be chosen yet.
    // Budget setup is no screen of the root: the home checklist and the plan screen offer it
    // while it is owed, so nobody is held from the main tabs by it.
    enum class Screen { Undecided, Auth, Intro, ArmLoading, BankStep, Main };
    Q_ENUM(Screen)

    static constexpr std::chrono::milliseconds splashDuration {2600};

    struct Dependencies
    {
        std::shared_ptr<AppRouter> router;
        std::shared_ptr<AppLock> lock;
        AppUpdateStore *updates = nullptr;
        // Watched for a new pending item.
        std::shared_ptr<WhatsNewStore> whatsNew;

        std::function<QCoro::Task<>()> presentWhatsNew;
        std::function<QCoro::Task<>()> redeemPendingHandoff;
        // The launch work; each gets whether a user was signed in when the work started.
        std::function<QCoro::Task<>(bool isSignedIn)> refreshPushRegistration;
        std::function<QCoro::Task<>(bool isSignedIn)> reportTimeZone;
        std::function<QCoro::Task<>()> refreshAccountDeletion;
        std::function<QCoro::Task<>(bool isSignedIn)> refreshWidgetCredential;
        // Opens the way to the verdict's new version.
        std::function<void(const AppVersionVerdict &)> startUpdate;
        // A sleep on a clock that keeps counting while the computer sleeps.
        Async::Sleep sleep;
    };

    explicit RootViewModel(Dependencies dependencies, QObject *parent = nullptr);
    // Over its installed wiring.
    explicit RootViewModel(QObject *parent = nullptr);
    ~RootViewModel() override;

    Screen screen() const { return m_screen; }
    const RootCover &cover() const { return m_cover; }
    RootCover::Kind coverKind() const { return m_cover.kind(); }
    bool showsUpdatePrompt() const { return m_showsUpdatePrompt; }
    bool isMainScreenClear() const { return m_isMainScreenClear; }
    bool isLockEnabled() const;
    bool showSplash() const { return m_showSplash; }
    bool splashTimeElapsed() const { return m_splashTimeElapsed; }

    // The root is on screen: starts the launch. Once per model.
    Q_INVOKABLE void appear();
    // The application became active again: the launch work and the version check run anew, each
    // on its own; the splash does not come back.
    Q_INVOKABLE void applicationBecameActive();

    // The update offer's buttons: "Update" hides the offer for the rest of this run and opens
    // the way to the new version; "Not now" hides that version for good.
    Q_INVOKABLE void acceptUpdate();
    Q_INVOKABLE void declineUpdate();

    // Hides the splash once its time has passed and the launch has resolved.
    void dismissSplashIfReady();
    // Waits out the splash's minimum time; a sleep that ends by cancellation counts as elapsed.
    QCoro::Task<> waitOutSplash();
    // The four launch calls at once, all with the signed-in flag as it is now; ends when all
    // have. Not tied to the model.
    QCoro::Task<> runLaunchWork() const;

Q_SIGNALS:
    // screen, coverKind, showsUpdatePrompt or isMainScreenClear changed.
    void stateChanged();
    void isLockEnabledChanged();
    void showSplashChanged();
    void splashTimeElapsedChanged();

private:
    // The launch tasks that need the stored session, once it is known.
    QCoro::Task<> launchWithSession();
    QCoro::Task<> checkForUpdate();
    QCoro::Task<> redeemHandoffIfSignedIn();
    QCoro::Task<> resolveLaunchThenWork();
    // Works the derived state out afresh from its inputs.
    void update();
    void presentWhatsNewIfClear() const;

    const Dependencies m_dependencies;
    Screen m_screen = Screen::Undecided;
    RootCover m_cover = RootCover::none();
    bool m_showsUpdatePrompt = false;
    bool m_isMainScreenClear = false;
    bool m_showSplash = true;
    bool m_splashTimeElapsed = false;
    bool m_appeared = false;
    // Last: the launch tasks end with the model, while everything else still stands.
    Async::CancellationScope m_lifetime;
};
