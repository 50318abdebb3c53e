/*
 * Checks the three typed passwords, sends the change and stores the tokens that come back.
 * submit() starts changePassword(), which clears the old error, validates, raises the loading flag
 * and awaits changeAndStore() under the form's lifetime token. That inner task holds its own
 * copies of the service, the texts and the callbacks, so it can finish without the form. The
 * session check sits between the service's answer and the write.
 */
#include "ViewModels/Account/ChangePasswordViewModel.h"

#include "Networking/APIError.h"
#include "Platform/Async.h"
#include "Services/PasswordChanging.h"
#include "Services/TokenStore.h"
#include "Services/UserStore.h"
#include "Services/WidgetSync.h"
#include "Shared/AppLanguage.h"
#include "Shared/BlankText.h"
#include "ViewModels/App/AppRouter.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <utility>

namespace {

// Counts characters as a reader sees them, not UTF-16 units: an emoji stored as a surrogate pair
// counts as 1 where QString::size() gives 2. The finder starts at position 0 and passes one
// grapheme a step until it returns -1, so "abc" gives 3 and an empty text 0.
int graphemeCount(const QString &text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (boundaries.toNextBoundary() != -1)
        ++count;
    return count;
}

// Holds the WidgetSync in the coroutine's own frame, so that it lives until refresh() has finished
// although the caller drops the task at once.
QCoro::Task<> renewWidgetCredential()
{
    const WidgetSync sync;
    auto refreshing = sync.refresh();
    co_await refreshing;
}

// Runs to its end even when the form goes meanwhile: once the service has changed the password
// the old tokens no longer work, so the new pair must be stored whoever still waits for it.
// Tells whether it stored the pair.
QCoro::Task<bool> changeAndStore(std::shared_ptr<PasswordChanging> service, QString current,
                                 QString replacement,
                                 ChangePasswordViewModel::StoreSession storeSession,
                                 ChangePasswordViewModel::IsSignedIn isSignedIn)
{
    auto changing
            = service->changePassword(current, replacement, Async::CancellationToken::never());
    const SessionTokens tokens = co_await changing;
    // Asked only once the answer is in, since a sign-out can happen during the wait; an earlier
    // check could let the pair be written into a session that has ended.
    if (!isSignedIn())
        co_return false;
    storeSession(tokens);
    co_return true;
}

} // namespace

ChangePasswordViewModel::ChangePasswordViewModel(std::shared_ptr<PasswordChanging> service,
                                                 StoreSession storeSession, IsSignedIn isSignedIn,
                                                 QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_storeSession(std::move(storeSession))
    , m_isSignedIn(std::move(isSignedIn))
{ }

ChangePasswordViewModel::StoreSession ChangePasswordViewModel::defaultStoreSession()
{
    return [](const SessionTokens &tokens) {
        // storeSession() takes the token lock for both writes; a write the keychain refuses
        // keeps the pair in memory for the run and is logged by item name only.
        TokenStore::shared()->storeSession(tokens.access, tokens.refresh);
        // Started after the pair is handed to the store, so that the renewal does not begin while
        // the old tokens are still in place.
        auto renewing = renewWidgetCredential();
    };
}

ChangePasswordViewModel::IsSignedIn ChangePasswordViewModel::defaultIsSignedIn()
{
    const std::shared_ptr<UserStore> users = UserStore::shared();
    // The generation is captured once and compared at each call: made at 4, the check stays false
    // after a sign-out moves it to 5, even when the user has signed in again.
    return [users, generation = users->signOutGeneration()] {
        return AppRouter::shared()->isAuthenticated() && users->signOutGeneration() == generation;
    };
}

QString ChangePasswordViewModel::failureMessage(const std::exception &failure)
{
    // Just these two kinds can supply their own text; a serverError with an absent or empty
    // message, another kind or another exception type falls through to the general sentence.
    if (const auto *error = dynamic_cast<const APIError *>(&failure)) {
        switch (error->kind()) {
        case APIError::Kind::serverError:
            if (error->message() && !error->message()->isEmpty())
                return *error->message();
            break;
        case APIError::Kind::invalidFields:
            if (!error->fieldMessages().isEmpty())
                return error->errorDescription();
            break;
        default:
            break;
        }
    }
    return AppLanguage::localized("Could not update password. Try again.");
}

void ChangePasswordViewModel::setCurrentPassword(const QString &text)
{
    // Equal text returns without a signal, which keeps a two-way binding from notifying itself in
    // a loop.
    if (m_currentPassword == text)
        return;
    m_currentPassword = text;
    Q_EMIT currentPasswordChanged();
}

void ChangePasswordViewModel::setNewPassword(const QString &text)
{
    if (m_newPassword == text)
        return;
    m_newPassword = text;
    Q_EMIT newPasswordChanged();
}

void ChangePasswordViewModel::setConfirmPassword(const QString &text)
{
    if (m_confirmPassword == text)
        return;
    m_confirmPassword = text;
    Q_EMIT confirmPasswordChanged();
}

std::optional<LocalizedText> ChangePasswordViewModel::validationError() const
{
    if (BlankText::isBlankOnly(m_currentPassword))
        return LocalizedText([] { return AppLanguage::localized("Enter your current password."); });
    // The length is taken from the trimmed text, so seven letters and a space fail, while the
    // comparison below takes the raw texts, so a trailing space in just one of them is a mismatch.
    if (graphemeCount(BlankText::trimmed(m_newPassword).toString()) < minimumLength) {
        return LocalizedText([] {
            return AppLanguage::localizedPlural("New password must be at least %n characters.",
                                                minimumLength);
        });
    }
    if (m_newPassword != m_confirmPassword)
        return LocalizedText([] { return AppLanguage::localized("Passwords don't match."); });
    return std::nullopt;
}

QCoro::Task<> ChangePasswordViewModel::changePassword()
{
    // Nothing suspends between this test and setLoading(true), so on the main thread a second
    // submit cannot slip in and send the change twice.
    if (m_isLoading)
        co_return;
    setError(std::nullopt);
    if (const std::optional<LocalizedText> invalid = validationError()) {
        setError(invalid);
        co_return;
    }
    setLoading(true);
    try {
        // The texts are copied into the task, so typing during the request does not alter what is
        // sent.
        auto changing = Async::withCancellation(changeAndStore(m_service, m_currentPassword,
                                                               m_newPassword, m_storeSession,
                                                               m_isSignedIn),
                                                m_lifetime.token());
        // False means that the session ended before the answer: nothing was stored, and the form
        // shows neither success nor an error.
        if (co_await changing)
            setDidSucceed(true);
    } catch (const Async::Cancelled &) {
        // Leaves without setLoading(false), because the cancelled token belongs to the form's
        // lifetime and the members may no longer be there to set.
        co_return;
    } catch (const std::exception &failure) {
        setError(LocalizedText::describing(std::current_exception(), &failureMessage));
    }
    setLoading(false);
}

void ChangePasswordViewModel::submit()
{
    auto changing = changePassword();
}

void ChangePasswordViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    // Stored before the signal, so that a slot reading the property sees the new value.
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void ChangePasswordViewModel::setDidSucceed(bool succeeded)
{
    if (m_didSucceed == succeeded)
        return;
    m_didSucceed = succeeded;
    Q_EMIT didSucceedChanged();
}

void ChangePasswordViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
