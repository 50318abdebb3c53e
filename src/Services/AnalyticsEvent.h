// The closed vocabulary of product-analytics events: nothing leaves the application as an event
// unless it is one of these, under its snake_case name.
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class AnalyticsEvent
{
public:
    // Some cases are reported by nothing yet; they stay so that the client lets them out.
    enum Value {
        appOpened,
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
        onboardingArmFallback,
        onboardingBankCompleted,
        onboardingGoalsContinued,
        onboardingGoalsSkipped,
        dashboardConnectBankTapped,
        offboardedStateViewed,
        offboardedReconnectTapped,
        bankConnectStarted,
        bankConnectCompleted,
        bankConnectAbandoned,
        bankDisconnected,
        budgetSetupStarted,
        budgetCreated,
        budgetEdited,
        goalCreated,
        goalCompleted,
        challengeJoined,
        whatsNewViewed,
        whatsNewCtaTapped,
        reviewPromptShown,
        reviewPromptLoved,
        reviewPromptDeclined,
        reviewRequested,
    };

    constexpr AnalyticsEvent(Value value)
        : m_value(value)
    { }

    static QList<AnalyticsEvent> allCases();
    // Exact: "app_opened", "offboarded_state_viewed", …
    static std::optional<AnalyticsEvent> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    // The name the event is captured under: "offboarded_state_viewed".
    QString name() const;

    // The events that carry the user's onboarding arm as "variant".
    bool isArmTracked() const;

    friend constexpr bool operator==(AnalyticsEvent, AnalyticsEvent) = default;
    friend size_t qHash(AnalyticsEvent event, size_t seed = 0) noexcept
    {
        return qHash(int(event.m_value), seed);
    }

private:
    Value m_value;
};
