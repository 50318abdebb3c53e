#include "Services/PasskeyService.h"

#include "Models/PasskeyErrorCode.h"
#include "Models/PasskeyRefusal.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/PasskeyRouter.h"
#include "Networking/Routers/PublicPasskeyRouter.h"
#include "Platform/JsonBody.h"

#include <type_traits>
#include <utility>

namespace {

// The status carries the passkey routes' meaning: a 2xx body is read as T (and ignored for
// void, so an empty one is fine), any other status is the service's refusal.
template<typename T, Routable Router>
QCoro::Task<T> answered(APIClient &client, Router router, Async::CancellationToken token)
{
    auto requesting = client.requestStatus(std::move(router), false, std::move(token));
    const StatusAndBody answer = co_await requesting;
    if (answer.status < 200 || answer.status > 299)
        throw PasskeyRefusal::fromStatus(answer.status, answer.body);
    if constexpr (!std::is_void_v<T>)
        co_return Decoder::parse(answer.body).template value<T>();
}

} // namespace

PasskeyService::PasskeyService(APIClient &client)
    : m_client(client)
{ }

PasskeyService::PasskeyService()
    : PasskeyService(*APIClient::shared())
{ }

QCoro::Task<PasskeyCreationResponse>
PasskeyService::fetchRegistrationOptions(PasskeyProof proof, Async::CancellationToken token)
{
    return answered<PasskeyCreationResponse>(m_client, PasskeyRouter::registrationOptions(proof),
                                             std::move(token));
}

QCoro::Task<Passkey> PasskeyService::register_(PasskeyRegistration credential,
                                               std::optional<QString> name,
                                               Async::CancellationToken token)
{
    return answered<Passkey>(m_client, PasskeyRouter::register_(credential.jsonObject(), name),
                             std::move(token));
}

QCoro::Task<> PasskeyService::rename(QString id, QString name, Async::CancellationToken token)
{
    return answered<void>(m_client, PasskeyRouter::rename(id, name), std::move(token));
}

QCoro::Task<> PasskeyService::delete_(QString id, Async::CancellationToken token)
{
    return answered<void>(m_client, PasskeyRouter::delete_(id), std::move(token));
}

QCoro::Task<PasskeyList> PasskeyService::fetchPasskeys(Async::CancellationToken token)
{
    return answered<PasskeyList>(m_client, PasskeyRouter::list(), std::move(token));
}

QCoro::Task<> PasskeyService::sendCode(Async::CancellationToken token)
{
    return answered<void>(m_client, PasskeyRouter::sendCode(), std::move(token));
}

QCoro::Task<PasskeySignInOptions> PasskeyService::fetchSignInOptions(Async::CancellationToken token)
{
    return answered<PasskeySignInOptions>(m_client, PublicPasskeyRouter::signInOptions(),
                                          std::move(token));
}

QCoro::Task<LoginResponse> PasskeyService::signIn(QString sessionId, PasskeyAssertion credential,
                                                  Async::CancellationToken token)
{
    auto signingIn = answered<LoginResponse>(
            m_client, PublicPasskeyRouter::signIn(sessionId, credential.jsonObject()),
            std::move(token));
    try {
        co_return co_await signingIn;
    } catch (const APIError &error) {
        // The client turns a 401 with a text into a custom error carrying that text; what the
        // service says about a passkey it does not accept is not for the user, the fixed
        // sentence of the failed sign-in is.
        if (error.kind() != APIError::Kind::custom)
            throw;
    }
    throw PasskeyRefusal(401, PasskeyErrorCode(PasskeyErrorCode::passkeySignInFailed).rawValue(),
                         std::nullopt);
}
