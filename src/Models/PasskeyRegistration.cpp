/*
 * Writes a new passkey as the JSON the register request sends, supplying the attestation response
 * and leaving the shared frame to passkeyCredentialObject().
 */
#include "Models/PasskeyRegistration.h"

#include "Models/PasskeyCredentialObject.h"
#include "Platform/Base64Url.h"
#include "Platform/JsonBody.h"

JsonBody PasskeyRegistration::jsonObject() const
{
    return passkeyCredentialObject(
            credentialID,
            JsonBody()
                    .set("clientDataJSON", base64URLEncoded(clientDataJSON))
                    .set("attestationObject", base64URLEncoded(attestationObject)),
            attachment);
}
