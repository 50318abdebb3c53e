/*
 * Reports analytics, opens the mail application and resends the confirmation e-mail through the
 * shared AuthViewModel. resend() starts resendAndWait() without awaiting it, and that coroutine
 * starts the countdown when the model reports a run that left no error.
 */
#include "ViewModels/SignIn/VerifyEmailScreen.h"

#include "Platform/MailApplication.h"
#include "Services/AnalyticsTracking.h"
#include "Services/PendingAuthStore.h"
#include "ViewModels/SignIn/AuthViewModel.h"

#include <utility>

VerifyEmailScreen::VerifyEmailScreen(AuthViewModel *model, const QString &email,
                                     int cooldownSeconds, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_email(email)
    , m_cooldownSeconds(cooldownSeconds)
{ }

void VerifyEmailScreen::appeared()
{
    if (std::exchange(m_viewed, true))
        return;
    trackAnalyticsEvent(AnalyticsEvent::verifyEmailViewed);
}

void VerifyEmailScreen::openMail()
{
    trackAnalyticsEvent(AnalyticsEvent::verifyOpenMailTapped);
    openMailApplication();
}

void VerifyEmailScreen::resend()
{
    trackAnalyticsEvent(AnalyticsEvent::verifyResendTapped);
    auto resending = resendAndWait();
}

QCoro::Task<> VerifyEmailScreen::resendAndWait()
{
    if (!m_model)
        co_return;
    // The wait may outlive the screen: `self` turns null then, and the shared pointer keeps the
    // model valid for the error() check.
    const QPointer<VerifyEmailScreen> self(this);
    const auto model = m_model->shared_from_this();
    auto resending = model->resendVerification(m_email);
    const bool ran = co_await resending;
    if (self && ran && !model->error())
        m_countdown.start(m_cooldownSeconds);
}

void VerifyEmailScreen::forgetPendingStep()
{
    PendingAuthStore::clearForSignOut();
}
