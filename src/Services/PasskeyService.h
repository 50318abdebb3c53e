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

    QCoro::Task<PasskeyCreationResponse> fetchRegistrationOptions(PasskeyProof proof) override;
    QCoro::Task<Passkey> register_(PasskeyRegistration credential,
                                   std::optional<QString> name) override;
    QCoro::Task<> rename(QString id, QString name) override;
    QCoro::Task<> delete_(QString id) override;
    QCoro::Task<PasskeyList> fetchPasskeys() override;
    QCoro::Task<> sendCode() override;

    QCoro::Task<PasskeySignInOptions> fetchSignInOptions() override;
    QCoro::Task<LoginResponse> signIn(QString sessionId, PasskeyAssertion credential) override;

private:
    APIClient &m_client;
};
