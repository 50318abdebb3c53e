/*
 * Maps the event enum to the names sent out, and back. One table serves both directions, with the
 * enum value as its index, so name(), fromRawValue() and allCases() depend on the table and the
 * enum keeping the same order. Which events carry the onboarding arm is a separate, explicit list.
 */
#include "Services/AnalyticsEvent.h"

#include "Platform/RawValues.h"

#include <QSet>

#include <array>

namespace {

// The position of a name is its enum value: signupCompleted is 2 and so reads the third entry,
// "signup_completed". Insert, move or remove a name together with its enumerator, or the later
// events go out under their neighbours' names.
constexpr std::array<QStringView, 36> eventNames {
        u"app_opened",
        u"signup_started",
        u"signup_completed",
        u"verification_completed",
        u"verify_email_viewed",
        u"verify_open_mail_tapped",
        u"verify_resend_tapped",
        u"intro_page_viewed",
        u"intro_skipped",
        u"intro_pitch_tapped",
        u"onboarding_bank_viewed",
        u"onboarding_bank_connect_tapped",
        u"onboarding_bank_skipped",
        u"onboarding_arm_fallback",
        u"onboarding_bank_completed",
        u"onboarding_goals_continued",
        u"onboarding_goals_skipped",
        u"dashboard_connect_bank_tapped",
        u"offboarded_state_viewed",
        u"offboarded_reconnect_tapped",
        u"bank_connect_started",
        u"bank_connect_completed",
        u"bank_connect_abandoned",
        u"bank_disconnected",
        u"budget_setup_started",
        u"budget_created",
        u"budget_edited",
        u"goal_created",
        u"goal_completed",
        u"challenge_joined",
        u"whats_new_viewed",
        u"whats_new_cta_tapped",
        u"review_prompt_shown",
        u"review_prompt_loved",
        u"review_prompt_declined",
        u"review_requested",
};
// reviewRequested is the last enumerator, 35, which gives 36 entries. Only the size is compared,
// so the order has to be kept by hand.
static_assert(eventNames.size() == AnalyticsEvent::reviewRequested + 1);

} // namespace

QList<AnalyticsEvent> AnalyticsEvent::allCases()
{
    QList<AnalyticsEvent> events;
    // Counting up from zero reaches each case because the enumerators have no explicit values and
    // therefore no gaps.
    for (int value = 0; value < int(eventNames.size()); ++value)
        events.append(Value(value));
    return events;
}

std::optional<AnalyticsEvent> AnalyticsEvent::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(eventNames, rawValue);
}

QString AnalyticsEvent::name() const
{
    return eventNames[m_value].toString();
}

bool AnalyticsEvent::isArmTracked() const
{
    // Built on the first call and reused afterwards. A new event is untracked until it is listed
    // here.
    static const QSet<AnalyticsEvent> tracked {
            signupStarted,
            signupCompleted,
            verificationCompleted,
            verifyEmailViewed,
            verifyOpenMailTapped,
            verifyResendTapped,
            introPageViewed,
            introSkipped,
            introPitchTapped,
            onboardingBankViewed,
            onboardingBankConnectTapped,
            onboardingBankSkipped,
            onboardingBankCompleted,
            onboardingArmFallback,
            onboardingGoalsContinued,
            onboardingGoalsSkipped,
            dashboardConnectBankTapped,
            bankConnectStarted,
            bankConnectCompleted,
            bankConnectAbandoned,
    };
    return tracked.contains(*this);
}
