/*
 * Runs a passkey sign-in as one coroutine of three awaited steps: fetch the options, have the
 * ceremony produce an assertion for them, and trade that assertion for a session. An exception
 * from one step skips the rest and becomes an error text, or none for a ceremony error without a
 * message. The working flag spans the whole attempt, including the start of the session.
 */
#include "ViewModels/SignIn/PasskeySignInViewModel.h"

#include "Models/PasskeyAssertion.h"
#include "Models/PasskeyCeremonyError.h"
#include "Models/PasskeyRefusal.h"
#include "Models/PasskeySignInOptions.h"
#include "Services/PasskeyCeremonyPerforming.h"
#include "Services/PasskeyPromptHistoryStore.h"
#include "Services/PasskeySigningIn.h"

#include <exception>
#include <utility>

PasskeySignInViewModel::PasskeySignInViewModel(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

std::shared_ptr<PasskeySignInViewModel> PasskeySignInViewModel::create(Dependencies dependencies)
{
    return std::shared_ptr<PasskeySignInViewModel>(
            new PasskeySignInViewModel(std::move(dependencies)));
}

void PasskeySignInViewModel::recordDevicePasskeyAction(const QString &userID)
{
    PasskeyPromptHistoryStore().recordDevicePasskey(userID);
}

QCoro::Task<bool> PasskeySignInViewModel::signInWithPasskey()
{
    if (m_isWorking)
        co_return false;
    const auto self = shared_from_this();
    // Set before the first suspension, so a second tap during one of the awaits gets false at the
    // check above.
    setWorking(true);
    m_error.clear();

    std::optional<LoginResponse> session;
    std::optional<LocalizedText> failure;
    try {
        auto fetching
                = m_dependencies.service->fetchSignInOptions(Async::CancellationToken::never());
        const PasskeySignInOptions attempt = co_await fetching;
        auto asserting = m_dependencies.ceremony->assertPasskey(attempt.options);
        PasskeyAssertion assertion = co_await asserting;
        auto signingIn = m_dependencies.service->signIn(attempt.sessionId, std::move(assertion),
                                                        Async::CancellationToken::never());
        session = co_await signingIn;
    } catch (const PasskeyCeremonyError &error) {
        // None for a dismissed dialog: the user chose that, nothing to tell.
        if (error.message())
            failure = LocalizedText([error] { return *error.message(); });
    } catch (const std::exception &) {
        // The exception pointer keeps the exception alive after this handler ends, so the sentence
        // can be made later, in the language in use when it is read.
        failure = LocalizedText(
                [error = std::current_exception()] { return PasskeyRefusal::messageFor(error); });
    }

    if (session) {
        // Before the session starts, so the passkey offer that a session start makes owed already
        // knows this computer has one.
        m_dependencies.recordDevicePasskey(session->user.id);
        m_dependencies.signIn(*session);
    } else {
        // After a dismissed dialog failure is empty, so no error is shown.
        m_error.set(failure);
    }
    setWorking(false);
    co_return session.has_value();
}

void PasskeySignInViewModel::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
}
