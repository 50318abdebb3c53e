/*
 * Drives the add-passkey flow as coroutines around one phase. load() settles the proof kind and
 * leaves Loading, sendCode() has a code e-mailed, and create() trades the proof for registration
 * options, runs the key's ceremony and registers the result. Setters skip equal values, store
 * before they signal, and call updateCanSubmit() where the value counts for canSubmit(). A caught
 * failure is kept as a closure that words it, and the phase goes back to Proof.
 */
#include "ViewModels/Passkeys/PasskeyAddViewModel.h"

#include "Models/PasskeyCeremonyError.h"
#include "Models/PasskeyCreationResponse.h"
#include "Models/PasskeyList.h"
#include "Models/PasskeyRefusal.h"
#include "Models/PasskeyRegistration.h"
#include "Networking/Requests/PasskeyProof.h"
#include "Platform/ComputerName.h"
#include "Platform/WorkerPool.h"
#include "Services/AuthService.h"
#include "Services/PasskeyCeremonyPerforming.h"
#include "Services/PasskeyManaging.h"
#include "Services/PasskeyPromptHistoryStore.h"
#include "Services/UserService.h"
#include "Shared/GraphemePrefix.h"
#include "ViewModels/Passkeys/PasskeysViewModel.h"

#include <exception>
#include <utility>

namespace {

// A refused code the user cannot try again: only a new code helps.
bool needsNewCode(const PasskeyRefusal &refusal)
{
    // An absent error code equals neither enumerator, so a refusal without one leaves the sent
    // code usable.
    const std::optional<PasskeyErrorCode> code = refusal.errorCode();
    return code == PasskeyErrorCode::passkeyCodeExpired
            || code == PasskeyErrorCode::passkeyCodeTooManyAttempts;
}

} // namespace

PasskeyAddViewModel::PasskeyAddViewModel(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

std::shared_ptr<PasskeyAddViewModel> PasskeyAddViewModel::create(Dependencies dependencies)
{
    // The constructor is private, out of reach for std::make_shared, hence the plain new. The
    // shared_ptr is required: the operations call shared_from_this(), which throws on an object no
    // shared_ptr owns.
    return std::shared_ptr<PasskeyAddViewModel>(new PasskeyAddViewModel(std::move(dependencies)));
}

QCoro::Task<QString> PasskeyAddViewModel::computerDeviceName()
{
    // Asking the desktop goes over D-Bus and may take a moment: not on the main thread.
    auto asking = Async::runBlocking([]() -> std::optional<QString> {
        try {
            return computerName();
        } catch (...) {
            // A throw counts as a desktop that gave no name, so deviceLabel() decides what to use
            // and the registration goes on.
            return std::nullopt;
        }
    });
    const std::optional<QString> name = co_await asking;
    co_return AuthService::deviceLabel(name);
}

QCoro::Task<> PasskeyAddViewModel::markDeviceHasPasskey()
{
    UserService users;
    auto asking = users.currentUserID(Async::CancellationToken::never());
    const std::optional<QString> userID = co_await asking;
    if (userID)
        PasskeyPromptHistoryStore().recordDevicePasskey(*userID);
}

void PasskeyAddViewModel::setResendCooldown(int seconds)
{
    // Only exactly 0 lets sendCode() through. The model writes 60 here after a successful send and
    // does no counting itself.
    if (m_resendCooldown == seconds)
        return;
    m_resendCooldown = seconds;
    Q_EMIT resendCooldownChanged();
}

void PasskeyAddViewModel::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
    updateCanSubmit();
}

// Computed afresh from the phase, the proof and the typed text; m_canSubmit only remembers what
// was last announced. The size check counts digits because setCode() stores nothing but ASCII
// digits, one UTF-16 unit each.
bool PasskeyAddViewModel::canSubmit() const
{
    if (m_phase != Phase::Proof)
        return false;
    if (asksForCode())
        return m_codeWasSent && m_code.size() == codeLength;
    return !m_password.isEmpty();
}

void PasskeyAddViewModel::setCode(const QString &typed)
{
    // A code typed in another script's digits is the same code; other numerals ("½", "Ⅻ") are
    // no digits of it.
    QString digits;
    // Walks whole code points, since some decimal digits lie outside the 16-bit range and would
    // otherwise be split into surrogates. "12-34 567" gives "123456": the dash and the space are
    // skipped and the seventh digit is never read.
    for (const char32_t character : typed.toUcs4()) {
        if (digits.size() == codeLength)
            break;
        if (QChar::category(character) == QChar::Number_DecimalDigit)
            digits.append(QChar(u'0' + QChar::digitValue(character)));
    }
    // Text that adds no digit, such as "123x" after "123", ends here and leaves a shown error in
    // place.
    if (digits == m_code)
        return;
    setCodeText(digits);
    setError(std::nullopt);
}

QCoro::Task<> PasskeyAddViewModel::load(Async::CancellationToken token)
{
    const auto self = shared_from_this();
    try {
        auto fetching = m_dependencies.service->fetchPasskeys(token);
        const PasskeyList list = co_await fetching;
        // Set before the phase, so that whoever reacts to phaseChanged already reads the right
        // asksForCode().
        setProofKind(list.proofKind);
        setPhase(list.enabled ? Phase::Proof : Phase::Unavailable);
        co_return;
    } catch (const std::exception &) {
        // A load stopped with its screen has nobody to tell.
        if (token.isCancelled())
            co_return;
        // current_exception() must be taken while the handler runs. The closure then owns the
        // exception and can word it after the handler has ended.
        setError(LocalizedText([failure = std::current_exception()] {
            return PasskeyRefusal::messageFor(failure);
        }));
    }
    // After a failed load the proof kind stays as it was, which is password if no load has
    // answered yet.
    setPhase(Phase::Proof);
}

QCoro::Task<bool> PasskeyAddViewModel::sendCode()
{
    if (m_phase != Phase::Proof || m_resendCooldown != 0)
        co_return false;
    const auto self = shared_from_this();
    // Leaving Proof before the first co_await makes a second sendCode() or a create() return at
    // once while this one waits.
    setPhase(Phase::SendingCode);
    try {
        auto sending = m_dependencies.service->sendCode(Async::CancellationToken::never());
        co_await sending;
    } catch (const std::exception &) {
        setError(LocalizedText([failure = std::current_exception()] {
            return PasskeyRefusal::messageFor(failure);
        }));
        setPhase(Phase::Proof);
        co_return false;
    }
    setCodeWasSent(true);
    setCodeText({});
    setError(std::nullopt);
    // Runs before the return to Proof; otherwise a listener on phaseChanged could ask for another
    // code with the cooldown still at 0.
    setResendCooldown(resendCooldownSeconds);
    setPhase(Phase::Proof);
    co_return true;
}

QCoro::Task<> PasskeyAddViewModel::create()
{
    if (!canSubmit())
        co_return;
    const auto self = shared_from_this();
    setPhase(Phase::Creating);
    setError(std::nullopt);
    // Copied before anything is awaited, so typing during the request does not alter the proof
    // being sent.
    const PasskeyProof proof = asksForCode() ? PasskeyProof::emailedCode(m_code)
                                             : PasskeyProof::password(m_password);
    try {
        auto fetching = m_dependencies.service->fetchRegistrationOptions(
                proof, Async::CancellationToken::never());
        const PasskeyCreationResponse response = co_await fetching;
        // The service has taken the code, whichever the proof: it proves nothing again.
        setCodeText({});
        // If a later step fails, an account proving itself by code needs a fresh sendCode() before
        // canSubmit() holds again, while a typed password is still there to submit.
        setCodeWasSent(false);

        auto creating = m_dependencies.ceremony->createPasskey(response.options);
        PasskeyRegistration registration = co_await creating;

        auto naming = m_dependencies.deviceName();
        const QString deviceName = co_await naming;
        // The prefix is cut first because cleanedPasskeyName() refuses an overlong name instead of
        // shortening it: a computer name of 95 characters is registered by its first 80. A blank
        // name yields nullopt, and the registration is sent without one.
        auto registering = m_dependencies.service->register_(
                std::move(registration),
                cleanedPasskeyName(graphemePrefix(deviceName, maximumPasskeyNameLength)),
                Async::CancellationToken::never());
        const Passkey passkey = co_await registering;
        // Stored ahead of Done, so a screen reacting to that phase finds the passkey. The password
        // is dropped only on this path; after a failure it stays for another try.
        setCreated(passkey);
        setPassword({});
    } catch (const std::exception &) {
        recoverFromCreationFailure();
        co_return;
    }
    // Stands outside the try because the passkey is registered by now and must not be reported as
    // a failed creation. The phase remains Creating until the mark is recorded.
    auto recording = m_dependencies.recordDevicePasskey();
    co_await recording;
    setPhase(Phase::Done);
}

void PasskeyAddViewModel::recoverFromCreationFailure()
{
    setPhase(Phase::Proof);
    try {
        // Rethrows the exception create() is handling in order to sort it by type. Called outside
        // a catch block, this would end the program. The std::exception handler has to come last,
        // or it would take the two specific types as well.
        throw;
    } catch (const PasskeyCeremonyError &error) {
        // None for a dismissed key dialog: the user chose that.
        setError(error.message()
                         ? std::optional(LocalizedText([error] { return *error.message(); }))
                         : std::nullopt);
    } catch (const PasskeyRefusal &refusal) {
        setError(LocalizedText([refusal] { return refusal.message(); }));
        // Any refusal empties the code field. After a wrong code codeWasSent stays true and six
        // new digits are enough; after an expired code or too many attempts it drops, and
        // sendCode() must succeed first.
        if (asksForCode()) {
            setCodeText({});
            if (needsNewCode(refusal))
                setCodeWasSent(false);
        }
    } catch (const std::exception &) {
        setError(LocalizedText([failure = std::current_exception()] {
            return PasskeyRefusal::messageFor(failure);
        }));
    }
}

void PasskeyAddViewModel::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
    updateCanSubmit();
}

void PasskeyAddViewModel::setProofKind(PasskeyProofKind kind)
{
    if (m_proofKind == kind)
        return;
    m_proofKind = kind;
    Q_EMIT proofKindChanged();
    updateCanSubmit();
}

void PasskeyAddViewModel::setCodeWasSent(bool sent)
{
    if (m_codeWasSent == sent)
        return;
    m_codeWasSent = sent;
    Q_EMIT codeWasSentChanged();
    updateCanSubmit();
}

void PasskeyAddViewModel::setCreated(const std::optional<Passkey> &passkey)
{
    if (m_created == passkey)
        return;
    m_created = passkey;
    Q_EMIT createdChanged();
}

void PasskeyAddViewModel::setCodeText(const QString &code)
{
    if (m_code == code)
        return;
    m_code = code;
    Q_EMIT codeChanged();
    updateCanSubmit();
}

void PasskeyAddViewModel::setError(const std::optional<LocalizedText> &error)
{
    // Emits nothing itself: m_error was built with errorChanged and does the announcing.
    m_error.set(error);
}

void PasskeyAddViewModel::updateCanSubmit()
{
    // Signals only when the answer flips. Typing digits one to five changes nothing; the sixth,
    // with a code sent and the phase in Proof, emits once.
    const bool can = canSubmit();
    if (m_canSubmit == can)
        return;
    m_canSubmit = can;
    Q_EMIT canSubmitChanged();
}
