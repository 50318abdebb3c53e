/*
 * Cleans and holds the typed code and runs the two requests made for its challenge, each bracketed
 * by the phase. updateCode(), verify() and resend() return early unless the phase is idle, and
 * both requests leave idle before they first suspend, so neither can start while the other runs. A
 * failed request returns to idle with an error; an accepted code ends in signedIn, which nothing
 * here leaves.
 */
#include "ViewModels/SignIn/LoginCodeViewModel.h"

#include "Services/AuthService.h"
#include "Services/LoginCodeVerifying.h"
#include "ViewModels/App/AppRouting.h"
#include "ViewModels/SignIn/SignInFailure.h"

#include <QChar>
#include <QList>
#include <QStringView>

#include <exception>
#include <utility>

namespace {

// The numeric characters of the text, in order, at most a whole code of them. Counted by code
// point, so that digits beyond the basic plane count once.
QString codeCharacters(const QString &typed)
{
    QString kept;
    int count = 0;
    // For "12-34 5678" the dash and the space are skipped, the count reaches 6 at the digit 6, and
    // the 7 and 8 are dropped, which gives "123456".
    for (const char32_t character : QStringView(typed).toUcs4()) {
        if (count == LoginCodeViewModel::codeLength())
            break;
        if (!QChar::isNumber(character))
            continue;
        kept += QStringView(QChar::fromUcs4(character));
        ++count;
    }
    return kept;
}

bool isComplete(const QString &code)
{
    return QStringView(code).toUcs4().size() == LoginCodeViewModel::codeLength();
}

} // namespace

LoginCodeViewModel::LoginCodeViewModel(const QString &challengeId,
                                       std::shared_ptr<LoginCodeVerifying> service, SignIn signIn)
    : m_challengeId(challengeId)
    , m_service(std::move(service))
    , m_signIn(std::move(signIn))
{ }

std::shared_ptr<LoginCodeViewModel>
LoginCodeViewModel::create(const QString &challengeId, std::shared_ptr<LoginCodeVerifying> service,
                           SignIn signIn)
{
    // The constructor is private, so make_shared cannot reach it; shared ownership from the start
    // is what shared_from_this() in verify() and resend() relies on.
    return std::shared_ptr<LoginCodeViewModel>(
            new LoginCodeViewModel(challengeId, std::move(service), std::move(signIn)));
}

void LoginCodeViewModel::defaultSignInAction(const LoginResponse &response)
{
    AppRouting::shared()->startSession(response.accessToken, response.refreshToken);
}

void LoginCodeViewModel::setRememberDevice(bool remember)
{
    if (m_rememberDevice == remember)
        return;
    m_rememberDevice = remember;
    Q_EMIT rememberDeviceChanged();
}

bool LoginCodeViewModel::updateCode(const QString &text)
{
    if (m_phase != Phase::idle)
        return false;
    const QString cleaned = codeCharacters(text);
    // Text that cleans to the same code leaves the error alone: after a refusal has emptied the
    // field, empty text coming back does not wipe the message.
    if (cleaned != m_code) {
        setCode(cleaned);
        setError(std::nullopt);
    }
    return isComplete(m_code);
}

QCoro::Task<> LoginCodeViewModel::verify()
{
    if (m_phase != Phase::idle || !isComplete(m_code))
        co_return;
    const auto self = shared_from_this();
    setPhase(Phase::verifying);
    std::optional<LoginResponse> response;
    std::optional<LocalizedText> failure;
    try {
        auto verifying = m_service->verifyLoginCode(m_challengeId, m_code, m_rememberDevice,
                                                    Async::CancellationToken::never());
        response = co_await verifying;
    } catch (const std::exception &error) {
        failure = signInFailureSentence(error);
    }
    if (response) {
        setPhase(Phase::signedIn);
        m_signIn(*response);
        co_return;
    }
    // Idle comes first and the error last, so that a screen moving the focus on errorChanged finds
    // a model that accepts input again.
    setPhase(Phase::idle);
    setCode({});
    setError(failure);
}

QCoro::Task<bool> LoginCodeViewModel::resend()
{
    if (m_phase != Phase::idle)
        co_return false;
    const auto self = shared_from_this();
    setPhase(Phase::resending);
    std::optional<LocalizedText> failure;
    try {
        auto resending
                = m_service->resendLoginCode(m_challengeId, Async::CancellationToken::never());
        co_await resending;
    } catch (const std::exception &error) {
        failure = signInFailureSentence(error);
    }
    if (!failure)
        setCode({});
    setError(failure);
    // Idle comes last, so input is accepted only after the old code and error are settled.
    setPhase(Phase::idle);
    co_return !failure;
}

void LoginCodeViewModel::setCode(const QString &code)
{
    if (m_code == code)
        return;
    m_code = code;
    Q_EMIT codeChanged();
}

void LoginCodeViewModel::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void LoginCodeViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
