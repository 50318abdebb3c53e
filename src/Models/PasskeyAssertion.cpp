/*
 * Encodes the signed fields for the response and hands them on with the credential id, still raw
 * bytes, and the attachment.
 */
#include "Models/PasskeyAssertion.h"

#include "Models/PasskeyCredentialObject.h"
#include "Platform/Base64Url.h"
#include "Platform/JsonBody.h"

JsonBody PasskeyAssertion::jsonObject() const
{
    // The client data goes out byte for byte, since the signature covers its hash: rebuilding that
    // JSON would break verification.
    return passkeyCredentialObject(
            credentialID,
            JsonBody()
                    .set("clientDataJSON", base64URLEncoded(clientDataJSON))
                    .set("authenticatorData", base64URLEncoded(authenticatorData))
                    .set("signature", base64URLEncoded(signature))
                    .set("userHandle", base64URLEncoded(userHandle)),
            attachment);
}
