/*
 * Keeps the flags and the onboarding arm, and settles which arm a session uses. A refresh runs
 * both requests side by side; the experiments answer ends in applyArm or markArmFailed, which
 * change the arm state and then settle the wait. A screen in waitForArmAnswer follows that through
 * one shared decision, which ends in finishArmWait and locks the arm. The session generation is
 * noted when work starts and compared when it resumes, so work begun before a sign-out leaves the
 * new session alone.
 */
#include "Services/FeatureFlagStore.h"

#include "Platform/Async.h"
#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"
#include "Services/AnalyticsTracking.h"

using namespace Qt::StringLiterals;

namespace {

SharedInstance<FeatureFlagStore> &sharedFeatureFlagStore()
{
    static SharedInstance<FeatureFlagStore> instance("FeatureFlagStore");
    return instance;
}

QString reasonText(FeatureFlagStore::ArmFallbackReason reason)
{
    // Whatever is not timeout reads as request_failed, so a third reason would need its own text
    // here.
    return reason == FeatureFlagStore::ArmFallbackReason::timeout ? u"timeout"_s
                                                                  : u"request_failed"_s;
}

} // namespace

FeatureFlagStore::FeatureFlagStore(FeatureFlagService service, UserDefaults *defaults,
                                   Signal signal, QMap<QString, bool> flags)
    : m_service(std::move(service))
    , m_armCache(defaults)
    , m_signal(std::move(signal))
    , m_flags(std::move(flags))
    , m_armState(OnboardingArmState::unknownArm())
{
    // A cached arm is known but not locked: a fresh answer can still replace it until a caller
    // takes it.
    if (const auto cached = m_armCache.read())
        m_armState = OnboardingArmState::knownArm(*cached);
}

FeatureFlagStore::~FeatureFlagStore() = default;

std::shared_ptr<FeatureFlagStore> FeatureFlagStore::shared()
{
    return sharedFeatureFlagStore().get();
}

void FeatureFlagStore::setShared(std::shared_ptr<FeatureFlagStore> store)
{
    sharedFeatureFlagStore().set(std::move(store));
}

QVariantMap FeatureFlagStore::flagsForViews() const
{
    QVariantMap flags;
    for (auto flag = m_flags.cbegin(); flag != m_flags.cend(); ++flag)
        flags.insert(flag.key(), flag.value());
    return flags;
}

bool FeatureFlagStore::isOn(const QString &name) const
{
    return m_flags.value(name, false);
}

QCoro::Task<> FeatureFlagStore::refresh()
{
    // Keeps the store alive across the awaits below.
    const auto self = shared_from_this();
    const qint64 generation = m_sessionGeneration;
    // A QCoro task starts running when it is called, so this request is already under way while
    // the flags are fetched.
    auto experiments = receiveExperiments(generation);
    std::optional<QMap<QString, bool>> flags;
    try {
        auto fetching = m_service.fetchFlags(Async::CancellationToken::never());
        flags = co_await fetching;
    } catch (const std::exception &) {
        // The previous flags stay; the failure is not the user's concern.
    }
    co_await experiments;
    if (generation != m_sessionGeneration)
        co_return;
    if (flags)
        setFlags(*flags);
    // Set even when the flags request failed: it tells that a refresh has ended, not that it
    // succeeded. It follows setFlags so that a listener finds the new flags in place.
    setLoaded(true);
}

QCoro::Task<> FeatureFlagStore::receiveExperiments(qint64 generation)
{
    std::optional<ExperimentsResponse> answer;
    try {
        auto fetching = m_service.fetchExperiments(Async::CancellationToken::never());
        answer = co_await fetching;
    } catch (const std::exception &) { }
    if (generation != m_sessionGeneration)
        co_return;
    if (!answer) {
        markArmFailed();
        co_return;
    }
    // An answer without an arm, or with one this version does not know, counts as control.
    applyArm(OnboardingArm::fromRawValue(answer->onboardingArm.value_or(QString()))
                     .value_or(OnboardingArm::control));
}

QCoro::Task<OnboardingArm> FeatureFlagStore::waitForArmAnswer(std::chrono::milliseconds timeout)
{
    if (m_isArmLocked)
        co_return m_armState.arm().value_or(OnboardingArm::control);
    if (const auto arm = lockedArmIfKnown())
        co_return *arm;
    // Later callers join the decision in progress; their timeouts play no part.
    const auto decision = m_armDecision
            ? *m_armDecision
            : Async::SharedTask<OnboardingArm>(decideArm(timeout, m_sessionGeneration));
    // decideArm can finish before this line, as it does when the state is already failed.
    // finishArmWait has then cleared the member, and storing the finished task would put it back.
    if (!m_armDecision && !decision.isFinished())
        m_armDecision = decision;
    auto waiting = decision.wait();
    co_return co_await waiting;
}

std::optional<OnboardingArm> FeatureFlagStore::lockedArmIfKnown()
{
    if (m_armState.kind() != OnboardingArmState::known)
        return std::nullopt;
    // Handing the arm out commits the session to it: applyArm ignores answers from here on.
    setArmLocked(true);
    return m_armState.arm();
}

QCoro::Task<OnboardingArm> FeatureFlagStore::decideArm(std::chrono::milliseconds timeout,
                                                       qint64 generation)
{
    const auto self = shared_from_this();
    if (m_armState.kind() == OnboardingArmState::unknown) {
        // Ends when the timer fires, or earlier when an answer, a failure or a sign-out settles
        // the wait.
        auto waiting = Async::sleep(timeout, m_armWait.token());
        try {
            co_await waiting;
        } catch (const Async::Cancelled &) { }
    }
    co_return finishArmWait(generation);
}

void FeatureFlagStore::applyArm(OnboardingArm arm)
{
    // With a timeout of 2000 ms, an answer at 300 ms is applied and ends the wait early; one at
    // 2500 ms finds the arm locked on control and is dropped, without reaching the cache.
    if (m_isArmLocked)
        return;
    // The state is what the cache holds, so the next launch starts from the same arm.
    m_armCache.write(arm);
    // The state changes before the wait is settled, because the resumed decision reads it in
    // finishArmWait.
    setArmState(OnboardingArmState::knownArm(m_armCache.read().value_or(OnboardingArm::control)));
    settleArmWait();
}

void FeatureFlagStore::markArmFailed()
{
    // A failure counts only while nothing is known, so a cached arm outlives a failed refresh.
    if (m_isArmLocked || m_armState.kind() != OnboardingArmState::unknown)
        return;
    setArmState(OnboardingArmState::failedArm());
    settleArmWait();
}

void FeatureFlagStore::settleArmWait()
{
    m_armWait.renew();
}

OnboardingArm FeatureFlagStore::finishArmWait(qint64 generation)
{
    // A decision begun at generation 0 and resumed after one sign-out finds 1 here. It answers
    // control and touches neither the lock nor the decision of the new session.
    if (generation != m_sessionGeneration)
        return OnboardingArm::control;
    m_armDecision.reset();
    switch (m_armState.kind()) {
    case OnboardingArmState::unknown:
        fallBack(ArmFallbackReason::timeout);
        return OnboardingArm::control;
    case OnboardingArmState::failed:
        fallBack(ArmFallbackReason::requestFailed);
        return OnboardingArm::control;
    case OnboardingArmState::known:
        break;
    }
    setArmLocked(true);
    return *m_armState.arm();
}

void FeatureFlagStore::fallBack(ArmFallbackReason reason)
{
    // The failed state holds no arm, so later callers of waitForArmAnswer meet the lock and get
    // control as the default.
    setArmState(OnboardingArmState::failedArm());
    setArmLocked(true);
    // A timeout is remembered as control for later launches; a failed request is asked again.
    if (reason == ArmFallbackReason::timeout)
        m_armCache.write(OnboardingArm::control);
    m_signal({AnalyticsEvent::onboardingArmFallback, {{u"reason"_s, reasonText(reason)}}});
}

void FeatureFlagStore::clearForSignOut()
{
    OnboardingArmCache().clear();
    // None is installed without a client, and then there is nothing to clear.
    if (const auto store = sharedFeatureFlagStore().ifInstalled())
        runOnMainThread([store] { store->reset(); });
}

void FeatureFlagStore::reset()
{
    setFlags({});
    setLoaded(false);
    ++m_sessionGeneration;
    Q_EMIT sessionGenerationChanged();
    setArmState(OnboardingArmState::unknownArm());
    setArmLocked(false);
    // A running decision is released, not cancelled: settling resumes it and it sees the new
    // generation.
    m_armDecision.reset();
    settleArmWait();
    // Cleared here too, since an answer that arrived after clearForSignOut's own clear but before
    // this call may have written an arm again.
    m_armCache.clear();
}

void FeatureFlagStore::setFlags(const QMap<QString, bool> &flags)
{
    // The four setters stay silent when nothing changes, and store the value before emitting so
    // that slots read the new one.
    if (m_flags == flags)
        return;
    m_flags = flags;
    Q_EMIT flagsChanged();
}

void FeatureFlagStore::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    Q_EMIT loadedChanged();
}

void FeatureFlagStore::setArmState(const OnboardingArmState &state)
{
    if (m_armState == state)
        return;
    m_armState = state;
    Q_EMIT armStateChanged();
}

void FeatureFlagStore::setArmLocked(bool locked)
{
    if (m_isArmLocked == locked)
        return;
    m_isArmLocked = locked;
    Q_EMIT isArmLockedChanged();
}
