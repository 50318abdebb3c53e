/*
 * Works out whether the bank step is due and settles which onboarding arm applies. finishIntro()
 * and resolveOnboardingArm() can hand over to settleArm(), which awaits the arm and then lowers
 * the resolving flag. The intro, budget and bank-step flags are written to the defaults and
 * mirrored in members, whose signals have needsBankStep() evaluated again. m_armGeneration tells
 * an answer that is still wanted from a stale one.
 */
#include "ViewModels/App/AppRouter.h"

#include "Platform/Async.h"
#include "Platform/UserDefaults.h"
#include "Services/OnboardingKeys.h"

using namespace Qt::StringLiterals;

bool AppRouter::needsBankStep() const
{
    const auto arm = m_dependencies.defaults->string(OnboardingKeys::onboardingArm);
    // With no arm stored the comparison fails, so the step is not due however the other flags
    // stand.
    return arm == OnboardingArm(OnboardingArm::bankFirst).rawValue() && m_bankStepOwed
            && !m_needsIntro && !m_hasBankConnection;
}

void AppRouter::observeBankStepInputs()
{
    // Taken before connecting, so the first input signal is announced only if it really changes
    // the answer.
    m_needsBankStep = needsBankStep();
    for (const auto changed : {&AppRouter::bankStepOwedChanged, &AppRouter::needsIntroChanged,
                               &AppRouter::hasBankConnectionChanged}) {
        connect(this, changed, this, &AppRouter::noteNeedsBankStep);
    }
    connect(m_dependencies.defaults, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == OnboardingKeys::onboardingArm)
            noteNeedsBankStep();
    });
}

void AppRouter::noteNeedsBankStep()
{
    const bool needed = needsBankStep();
    if (needed == m_needsBankStep)
        return;
    m_needsBankStep = needed;
    Q_EMIT needsBankStepChanged();
}

void AppRouter::markIntroSeen()
{
    m_dependencies.defaults->set(OnboardingKeys::didSeeIntro, true);
    setNeedsIntro(false);
}

void AppRouter::markBudgetsSetUp()
{
    m_dependencies.defaults->set(OnboardingKeys::didSetupBudgets, true);
    setNeedsBudgetSetup(false);
}

void AppRouter::setBankStepOwed(bool owed)
{
    // Written even when the member already agrees; only the signal depends on a change.
    m_dependencies.defaults->set(OnboardingKeys::bankStepOwed, owed);
    if (m_bankStepOwed != owed) {
        m_bankStepOwed = owed;
        Q_EMIT bankStepOwedChanged();
    }
}

QCoro::Task<OnboardingArm> AppRouter::armAnswer(std::chrono::milliseconds budget)
{
    // Without a source for the answer, the user falls into the control arm at once.
    if (!m_dependencies.waitForArmAnswer)
        co_return OnboardingArm::control;
    auto waiting
            = Async::withCancellation(m_dependencies.waitForArmAnswer(budget), m_lifetime.token());
    co_return co_await waiting;
}

QCoro::Task<> AppRouter::settleArm(bool afterIntro)
{
    const int generation = m_armGeneration;
    try {
        auto waiting = armAnswer(m_armWait);
        const auto arm = co_await waiting;
        // A changed generation means the answer is stale: it is dropped, and the resolving flag is
        // left to whoever set it since.
        if (generation != m_armGeneration)
            co_return;
        // Owed is set while the arm still counts as resolving, so the root can go from the wait
        // straight to the bank step without showing the main tabs in between.
        if (afterIntro && arm == OnboardingArm::bankFirst)
            setBankStepOwed(true);
        setResolvingArm(false);
    } catch (const Async::Cancelled &) {
        // The router is gone.
    }
}

void AppRouter::resolveOnboardingArm()
{
    if (m_needsIntro)
        return;
    // A stored arm needs no wait on screen, yet the answer is still awaited below; passing false
    // means it never makes the bank step owed.
    if (!m_dependencies.defaults->string(OnboardingKeys::onboardingArm))
        setResolvingArm(true);
    settleArm(false);
}

void AppRouter::finishIntro()
{
    markIntroSeen();
    const auto known
            = m_dependencies.lockedArmIfKnown ? m_dependencies.lockedArmIfKnown() : std::nullopt;
    if (known) {
        if (*known == OnboardingArm::bankFirst)
            setBankStepOwed(true);
        return;
    }
    setResolvingArm(true);
    settleArm(true);
}

void AppRouter::didConnectBank()
{
    setHasBankConnection(true);
    setPendingCDRDisclosurePrompt(true);
    if (m_bankStepOwed) {
        setBankStepOwed(false);
        if (m_dependencies.track)
            m_dependencies.track(AnalyticsEvent::onboardingBankCompleted);
    } else {
        // Comes first because resolveOnboardingArm() returns at once while the intro is still
        // needed.
        markIntroSeen();
        resolveOnboardingArm();
    }
}

void AppRouter::resetOnboardingFlags()
{
    auto &defaults = *m_dependencies.defaults;
    defaults.remove(OnboardingKeys::didSeeIntro);
    defaults.remove(OnboardingKeys::bankStepOwed);
    // Not done through setBankStepOwed(false), which would write the key just removed back as
    // false.
    if (m_bankStepOwed) {
        m_bankStepOwed = false;
        Q_EMIT bankStepOwedChanged();
    }
    for (const auto &key : {OnboardingKeys::didSetupBudgets, u"onboardingChecklistSnoozedUntil"_s,
                            u"lastAutoCheckInDate"_s, u"budgetSuggestionsShown"_s,
                            u"goalSuggestionsShown"_s, u"planSegment"_s})
        defaults.remove(key);
    setNeedsIntro(true);
    setNeedsBudgetSetup(true);
}

QCoro::Task<> AppRouter::refreshBankConnection()
{
    if (!m_dependencies.hasConnectedBank)
        co_return;
    const int generation = m_armGeneration;
    // The router's end stops the check, which then answers false. An answer that comes after a
    // sign-out belongs to the previous user.
    auto checking = m_dependencies.hasConnectedBank(m_lifetime.token());
    // The generation is compared after the wait, so a change during the check counts.
    if (co_await checking && generation == m_armGeneration)
        didConnectBank();
}
