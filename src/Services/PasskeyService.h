// The passkey requests over the API client. It keeps nothing between calls, so calls may overlap
// and each resumes where it was awaited.
#pragma once

#include "Services/PasskeyManaging.h"
#include "Services/PasskeySigningIn.h"

class APIClient;

class PasskeyService final
    : public PasskeyManaging
    , public PasskeySigningIn
{
public:
    // The client must outlive the service.
    explicit PasskeyService(APIClient &client);
    // Over the shared client.
    PasskeyService();

    QCoro::Task<PasskeyCreationResponse>
    fetchRegistrationOptions(PasskeyProof proof, Async::CancellationToken token) override;
    QCoro::Task<Passkey> register_(PasskeyRegistration credential, std::optional<QString> name,
                                   Async::CancellationToken token) override;
    QCoro::Task<> rename(QString id, QString name, Async::CancellationToken token) override;
    QCoro::Task<> delete_(QString id, Async::CancellationToken token) override;
    QCoro::Task<PasskeyList> fetchPasskeys(Async::CancellationToken token) override;
    QCoro::Task<> sendCode(Async::CancellationToken token) override;

    QCoro::Task<PasskeySignInOptions> fetchSignInOptions(Async::CancellationToken token) override;
    QCoro::Task<LoginResponse> signIn(QString sessionId, PasskeyAssertion credential,
                                      Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
