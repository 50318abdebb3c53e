// Where the application stands between launch and the signed-in main window: whether the stored
// session has been read yet and whether a session exists, which onboarding steps are still owed,
// whether the launch has resolved far enough to leave the splash, the path of the sign-in screens
// and the values incoming links leave for them.
//
// Every write notifies only when the value changes. Work that may end after a sign-out (arm
// waits) notes armGeneration when it starts and drops its result when the number moved. Main
// thread only.
#pragma once

#include "Platform/CancellationToken.h"
#include "Services/AnalyticsEvent.h"
#include "Services/OnboardingArm.h"
#include "ViewModels/App/AppRouting.h"
#include "ViewModels/App/ExternalPageLimit.h"
#include "ViewModels/App/InterfaceTestSwitches.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class TokenStore;
class UserDefaults;
struct LinkCode;

// A login code that arrived by link; the login-code screen showing the same challenge takes it.
struct PendingLoginCode
{
    QString challengeId;
    QString code;

    friend bool operator==(const PendingLoginCode &, const PendingLoginCode &) = default;
};

class AppRouter
    : public QObject
    , public AppRouting
{
    Q_OBJECT
    Q_PROPERTY(bool isSessionKnown READ isSessionKnown NOTIFY isSessionKnownChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(bool hasBankConnection READ hasBankConnection NOTIFY hasBankConnectionChanged)
    Q_PROPERTY(bool needsBudgetSetup READ needsBudgetSetup NOTIFY needsBudgetSetupChanged)
    Q_PROPERTY(bool needsIntro READ needsIntro NOTIFY needsIntroChanged)
    Q_PROPERTY(bool bankStepOwed READ bankStepOwed NOTIFY bankStepOwedChanged)
    Q_PROPERTY(bool isResolvingArm READ isResolvingArm NOTIFY isResolvingArmChanged)
    Q_PROPERTY(int armGeneration READ armGeneration NOTIFY armGenerationChanged)
    Q_PROPERTY(bool launchResolved READ launchResolved NOTIFY launchResolvedChanged)
    Q_PROPERTY(bool pendingCDRDisclosurePrompt READ pendingCDRDisclosurePrompt WRITE
                       setPendingCDRDisclosurePrompt NOTIFY pendingCDRDisclosurePromptChanged)
    Q_PROPERTY(bool pendingChallenges READ pendingChallenges WRITE setPendingChallenges NOTIFY
                       pendingChallengesChanged)
    Q_PROPERTY(bool needsBankStep READ needsBankStep NOTIFY needsBankStepChanged)

public:
    // What the router reaches outside itself. An empty hook does nothing, so a subsystem that is
    // not wired (or a test that does not care) is simply skipped.
    struct Dependencies
    {
        std::shared_ptr<TokenStore> tokens;
        UserDefaults *defaults = nullptr;
        // Read once, for the interface-test reset.
        InterfaceTestSwitches testSwitches;
        // Wipes every per-user store, in the sign-out registry's order.
        std::function<void()> clearPerUserStores;
        // Finishes a sign-out that did not finish: one an earlier run did not live to finish, or
        // one whose members could not all do their wipe.
        std::function<void()> finishPendingSignOut;
        // Wipes what an earlier session may have left on disk, before a new one starts.
        std::function<void()> clearUserDataLeftOnDisk;

        std::function<QCoro::Task<>()> refreshFeatureFlags;
        // Never fails; ends by the timeout at the latest.
        std::function<QCoro::Task<OnboardingArm>(std::chrono::milliseconds timeout)>
                waitForArmAnswer;
        // The arm already known, locking it for the session; none while unknown.
        std::function<std::optional<OnboardingArm>()> lockedArmIfKnown;
        // Starts the category catalogue's refresh without waiting for it.
        std::function<void()> refreshCategories;
        // Whether any bank connection is connected; a failed request answers false, and so does
        // one stopped by the token, at once.
        std::function<QCoro::Task<bool>(Async::CancellationToken)> hasConnectedBank;
        // Calls the action once the duration has passed on a clock that counts suspend.
        std::function<void(std::chrono::milliseconds, std::function<void()> action)> startTimer;
        std::function<void(AnalyticsEvent)> track;

        // Session start.
        std::function<void()> resetAppLock;
        std::function<void()> openChallenges;
        std::function<void()> requestPushPermission;
        std::function<void()> refreshWidgetCredential;
        std::function<void()> redeemPendingHandoff;
        std::function<void()> offerPasskey;

        // Sign-out.
        std::function<void()> forgetAnalyticsIdentity;
        std::function<void()> clearMainWindowRequests;

        // Incoming links: web pages open in the user's browser (https only), as often as
        // ExternalPageLimit lets them on this clock (the boot-time clock when none is given).
        std::function<void(const QUrl &)> openInBrowser;
        std::shared_ptr<MonotonicClock> pageClock;

        // Over the application's shared stores and services.
        static Dependencies standard();
    };

    // Builds the state from what is stored; first finishes a pending sign-out, then runs the
    // interface-test reset. The session is known at once when the token store has already been
    // loaded, else from restoreSession().
    explicit AppRouter(Dependencies dependencies, QObject *parent = nullptr);
    ~AppRouter() override;

    // Installed by the composition over Dependencies::standard(), once the client's services are
    // in place; whichever router is shared is also installed as AppRouting::shared().
    static std::shared_ptr<AppRouter> shared();
    // The composition and tests; none uninstalls it, and AppRouting::shared() with it.
    static void setShared(std::shared_ptr<AppRouter> router);

    // Until the stored session is known nobody counts as signed in, and nothing that depends on
    // it should start.
    bool isSessionKnown() const { return m_isSessionKnown; }
    bool isAuthenticated() const { return m_isAuthenticated; }
    bool hasBankConnection() const override { return m_hasBankConnection; }
    // Lowered too by a screen that removed the last connected bank.
    void setHasBankConnection(bool connected);
    bool needsBudgetSetup() const { return m_needsBudgetSetup; }
    bool needsIntro() const { return m_needsIntro; }
    bool bankStepOwed() const { return m_bankStepOwed; }
    bool isResolvingArm() const { return m_isResolvingArm; }
    int armGeneration() const { return m_armGeneration; }
    bool launchResolved() const { return m_launchResolved; }

    std::chrono::milliseconds armWait() const { return m_armWait; }
    void setArmWait(std::chrono::milliseconds wait);

    QList<AuthRoute> authPath() const override { return m_authPath; }
    void setAuthPath(const QList<AuthRoute> &path) override;

    bool pendingCDRDisclosurePrompt() const override { return m_pendingCDRDisclosurePrompt; }
    void setPendingCDRDisclosurePrompt(bool pending) override;
    bool didAskDisclosureThisSession() const override { return m_didAskDisclosureThisSession; }
    void setDidAskDisclosureThisSession(bool asked) override
    {
        m_didAskDisclosureThisSession = asked;
    }

    // Values incoming links leave for the sign-in screens and the next sign-in; their consumers
    // clear them.
    const std::optional<QString> &pendingVerificationCode() const
    {
        return m_pendingVerificationCode;
    }
    void setPendingVerificationCode(const std::optional<QString> &code);
    const std::optional<PendingLoginCode> &pendingLoginCode() const { return m_pendingLoginCode; }
    void setPendingLoginCode(const std::optional<PendingLoginCode> &code);
    bool pendingChallenges() const { return m_pendingChallenges; }
    void setPendingChallenges(bool pending);
    const std::optional<QString> &pendingPasswordResetCode() const
    {
        return m_pendingPasswordResetCode;
    }
    void setPendingPasswordResetCode(const std::optional<QString> &code);

    // The connect-bank step shows: the stored arm is "bank_first", the step is owed, the intro is
    // done and no connection is known.
    bool needsBankStep() const;

    // Waits for the token store's load (a keyring may take its time, or ask for its password)
    // and takes the session it found, with a half-finished sign-in step when signed out. Returns
    // at once when the session is already known, and without effect when the router goes first.
    QCoro::Task<> restoreSession();

    // Returns once launchResolved is true: after the session is known, at once when signed out;
    // otherwise after at most armWait for the flag refresh and the arm (intro seen), and at most
    // 4 s of asking for a connected bank.
    QCoro::Task<> resolveLaunch();

    void startSession(const QString &accessToken, const QString &refreshToken) override;
    void signOut() override;

    // Puts a half-finished sign-in step back on the sign-in path; signed-out only.
    void restorePendingAuthStep();

    // Onboarding progress: each writes the stored flag before it publishes the property.
    void markIntroSeen();
    void markBudgetsSetUp();
    void setBankStepOwed(bool owed);
    // After the intro: waits for the arm in the background.
    void resolveOnboardingArm();
    void finishIntro();
    void didConnectBank() override;
    // Forgets the onboarding progress, so the next account starts onboarding afresh.
    void resetOnboardingFlags();
    // Asks the service whether a bank is connected; a failure changes nothing.
    QCoro::Task<> refreshBankConnection();

    // Every URL that reaches the application.
    void handleIncomingURL(const QUrl &url);

Q_SIGNALS:
    void isSessionKnownChanged();
    void isAuthenticatedChanged();
    void hasBankConnectionChanged();
    void needsBudgetSetupChanged();
    void needsIntroChanged();
    void bankStepOwedChanged();
    void isResolvingArmChanged();
    void armGenerationChanged();
    void armWaitChanged();
    void launchResolvedChanged();
    void authPathChanged();
    void pendingCDRDisclosurePromptChanged();
    void pendingVerificationCodeChanged();
    void pendingLoginCodeChanged();
    void pendingChallengesChanged();
    void pendingPasswordResetCodeChanged();
    void needsBankStepChanged();

private:
    // restoreSession(), throwing Async::Cancelled when the router goes while it waits.
    QCoro::Task<> sessionFromStore();
    void adoptStoredSession();
    // Waits for the arm within the budget, guarded by the router's lifetime.
    QCoro::Task<OnboardingArm> armAnswer(std::chrono::milliseconds budget);
    // The launch's wait on the flags and the experiment, within armWait: a service that does not
    // answer leaves the arm to what is stored.
    QCoro::Task<> flagsAndArmWithinBudget();
    // A background arm wait; after the intro a "bank_first" answer also owes the bank step.
    QCoro::Task<> settleArm(bool afterIntro);
    QCoro::Task<bool> connectedBankWithin(std::chrono::milliseconds limit);
    // Cancelled once the limit has passed on startTimer's clock (never where there is none), or
    // with the router.
    std::shared_ptr<Async::CancellationScope> scopeEndingAfter(std::chrono::milliseconds limit);
    // A code one of the service's web links carried: kept, handed to the screen that asks the
    // user about it, or dropped when the session does not fit it.
    void handleLinkCode(const LinkCode &linkCode, const QUrl &url);
    // needsBankStep is worked out from four inputs; its signal follows each of them.
    void observeBankStepInputs();
    void noteNeedsBankStep();

    void setAuthenticated(bool authenticated);
    void setNeedsBudgetSetup(bool needed);
    void setNeedsIntro(bool needed);
    void setResolvingArm(bool resolving);
    void setLaunchResolved(bool resolved);

    Dependencies m_dependencies;
    ExternalPageLimit m_pageLimit;

    bool m_isSessionKnown = false;
    bool m_isAuthenticated = false;
    bool m_hasBankConnection = false;
    bool m_needsBankStep = false;
    bool m_needsBudgetSetup = false;
    bool m_needsIntro = false;
    bool m_bankStepOwed = false;
    bool m_isResolvingArm = false;
    std::chrono::milliseconds m_armWait {3000};
    int m_armGeneration = 0;
    bool m_launchResolved = false;
    QList<AuthRoute> m_authPath;
    bool m_pendingCDRDisclosurePrompt = false;
    bool m_didAskDisclosureThisSession = false;
    std::optional<QString> m_pendingVerificationCode;
    std::optional<PendingLoginCode> m_pendingLoginCode;
    bool m_pendingChallenges = false;
    std::optional<QString> m_pendingPasswordResetCode;
    // Last: the router going away resumes its waits while everything else still stands.
    Async::CancellationScope m_lifetime;
};
