// What the signed-in user's passkey screens ask of the service: proving the account, registering
// the passkey a security key created, and listing, renaming and deleting passkeys. Sent on the
// authenticated session. Every call fails with the client's APIError when no answer came or the
// session is over, with a PasskeyRefusal for any other status outside 200 to 299, and with the
// DecodingError of a 2xx answer that does not read.
#pragma once

#include "Models/Passkey.h"
#include "Models/PasskeyCreationResponse.h"
#include "Models/PasskeyList.h"
#include "Models/PasskeyRegistration.h"
#include "Networking/Requests/PasskeyProof.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// Arguments are taken by value, so an implementation may suspend before it reads them.
class PasskeyManaging
{
public:
    virtual ~PasskeyManaging() = default;

    // The options the security key creates the passkey from.
    virtual QCoro::Task<PasskeyCreationResponse>
    fetchRegistrationOptions(PasskeyProof proof, Async::CancellationToken token) = 0;
    // Sends the credential as its jsonObject(); an absent name is left out, an empty one sent.
    // Gives the new passkey.
    virtual QCoro::Task<Passkey> register_(PasskeyRegistration credential,
                                           std::optional<QString> name,
                                           Async::CancellationToken token)
            = 0;
    // The id as it came in the list. Any 2xx succeeds, with a body or without.
    virtual QCoro::Task<> rename(QString id, QString name, Async::CancellationToken token) = 0;
    virtual QCoro::Task<> delete_(QString id, Async::CancellationToken token) = 0;
    virtual QCoro::Task<PasskeyList> fetchPasskeys(Async::CancellationToken token) = 0;
    // Has the service e-mail the code of an emailedCode proof.
    virtual QCoro::Task<> sendCode(Async::CancellationToken token) = 0;
};
