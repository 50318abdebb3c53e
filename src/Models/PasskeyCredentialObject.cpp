/*
 * Builds the outer JSON of a passkey credential around a response object that the caller has
 * already filled in.
 */
#include "Models/PasskeyCredentialObject.h"

#include "Platform/Base64Url.h"
#include "Platform/JsonBody.h"

using namespace Qt::StringLiterals;

JsonBody passkeyCredentialObject(const QByteArray &credentialID, const JsonBody &response,
                                 const std::optional<QString> &attachment)
{
    // Encoded once, so that both id members hold the same text.
    const QString id = base64URLEncoded(credentialID);
    return JsonBody()
            .set("id", id)
            .set("rawId", id)
            .set("type", u"public-key"_s)
            .set("response", response)
            .setIfPresent("authenticatorAttachment", attachment);
}
