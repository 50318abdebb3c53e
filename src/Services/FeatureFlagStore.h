// The service's feature flags and the user's arm of the onboarding experiment, for the whole
// application. The arm is the hard part: screens wait a bounded time for it, then every screen
// sees the same arm for the rest of the session, whatever arrives late, fails or straddles a
// sign-out.
#pragma once

#include "Platform/CancellationToken.h"
#include "Platform/SharedTask.h"
#include "Services/AnalyticsSignal.h"
#include "Services/FeatureFlagService.h"
#include "Services/OnboardingArmCache.h"

#include <QCoroTask>
#include <QMap>
#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// What is known of the arm: an answer, nothing yet, or no answer to be had.
class OnboardingArmState
{
public:
    enum Kind { unknown, known, failed };

    static OnboardingArmState unknownArm() { return OnboardingArmState(unknown, std::nullopt); }
    static OnboardingArmState knownArm(OnboardingArm arm) { return OnboardingArmState(known, arm); }
    static OnboardingArmState failedArm() { return OnboardingArmState(failed, std::nullopt); }

    Kind kind() const { return m_kind; }
    // Present exactly when the kind is known.
    std::optional<OnboardingArm> arm() const { return m_arm; }

    friend bool operator==(const OnboardingArmState &, const OnboardingArmState &) = default;

private:
    OnboardingArmState(Kind kind, std::optional<OnboardingArm> arm)
        : m_kind(kind)
        , m_arm(arm)
    { }

    Kind m_kind;
    std::optional<OnboardingArm> m_arm;
};

// Lives on the main thread.
class FeatureFlagStore
    : public QObject
    , public std::enable_shared_from_this<FeatureFlagStore>
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap flags READ flagsForViews NOTIFY flagsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    using Signal = std::function<void(const AnalyticsSignal &)>;

    // Why a wait ended on control: "timeout" or "request_failed".
    enum class ArmFallbackReason { timeout, requestFailed };

    // The arm starts as the cached one, else unknown.
    FeatureFlagStore(FeatureFlagService service, UserDefaults *defaults, Signal signal,
                     QMap<QString, bool> flags = {});
    ~FeatureFlagStore() override;

    // The one installed; none stops the program.
    static std::shared_ptr<FeatureFlagStore> shared();
    static void setShared(std::shared_ptr<FeatureFlagStore> store);

    const QMap<QString, bool> &flags() const { return m_flags; }
    QVariantMap flagsForViews() const;
    // Off unless the service sent the flag as on.
    Q_INVOKABLE bool isOn(const QString &name) const;
    bool loaded() const { return m_loaded; }
    const OnboardingArmState &armState() const { return m_armState; }
    bool isArmLocked() const { return m_isArmLocked; }
    qint64 sessionGeneration() const { return m_sessionGeneration; }

    // Reloads the flags and the arm answer; returns when both requests have finished. The arm
    // is applied as soon as it arrives; the flags and `loaded` only after both.
    QCoro::Task<> refresh();

    // The arm the caller must use, locking it for the session. Waiters share one decision and
    // the first caller's timeout; a timeout or a failed request gives control. Never fails.
    QCoro::Task<OnboardingArm> waitForArmAnswer(std::chrono::milliseconds timeout);

    // The known arm, now locked; none while it is unknown or failed. Never waits.
    std::optional<OnboardingArm> lockedArmIfKnown();

    // Forgets the cached arm at once, then resets the shared store on the main thread; a
    // pending wait resumes with control and answers still on their way are dropped.
    static void clearForSignOut();

Q_SIGNALS:
    void flagsChanged();
    void loadedChanged();
    void armStateChanged();
    void isArmLockedChanged();
    void sessionGenerationChanged();

private:
    QCoro::Task<> receiveExperiments(qint64 generation);
    QCoro::Task<OnboardingArm> decideArm(std::chrono::milliseconds timeout, qint64 generation);
    void applyArm(OnboardingArm arm);
    void markArmFailed();
    void settleArmWait();
    OnboardingArm finishArmWait(qint64 generation);
    void fallBack(ArmFallbackReason reason);
    void reset();

    void setFlags(const QMap<QString, bool> &flags);
    void setLoaded(bool loaded);
    void setArmState(const OnboardingArmState &state);
    void setArmLocked(bool locked);

    FeatureFlagService m_service;
    OnboardingArmCache m_armCache;
    Signal m_signal;
    QMap<QString, bool> m_flags;
    bool m_loaded = false;
    OnboardingArmState m_armState;
    bool m_isArmLocked = false;
    qint64 m_sessionGeneration = 0;
    std::optional<Async::SharedTask<OnboardingArm>> m_armDecision;
    // The decision's wait for an answer: its timer, ended early by renewing the scope. Last, so
    // that a store going away resumes its decision while everything else still stands.
    Async::CancellationScope m_armWait;
};
