/*
 * Builds the requests that manage passkeys within an existing session, each returned as a router
 * for the caller to send. To add a passkey, registrationOptions comes first with a proof of the
 * account, and register_ then sends the credential created from its answer.
 */
#include "Networking/Routers/PasskeyRouter.h"

using namespace Qt::StringLiterals;

PasskeyRouter PasskeyRouter::registrationOptions(const PasskeyProof &proof)
{
    return PasskeyRouter(
            {.method = "POST", .path = u"auth/passkeys/register/options/"_s, .body = proof.body()});
}

// The credential is nested under its own key, beside the name. The trailing underscore is needed
// because register is a C++ keyword.
PasskeyRouter PasskeyRouter::register_(const JsonBody &credential,
                                       const std::optional<QString> &name)
{
    return PasskeyRouter(
            {.method = "POST",
             .path = u"auth/passkeys/register/"_s,
             .body = JsonBody().set("credential", credential).setIfPresent("name", name)});
}

PasskeyRouter PasskeyRouter::rename(const QString &id, const QString &name)
{
    return PasskeyRouter({.method = "PATCH",
                          .path = {u"auth/passkeys/{id}/"_s, {id}},
                          .body = JsonBody().set("name", name)});
}

PasskeyRouter PasskeyRouter::delete_(const QString &id)
{
    return PasskeyRouter({.method = "DELETE", .path = {u"auth/passkeys/{id}/"_s, {id}}});
}

PasskeyRouter PasskeyRouter::list()
{
    return PasskeyRouter({.method = "GET", .path = u"auth/passkeys/"_s});
}

PasskeyRouter PasskeyRouter::sendCode()
{
    return PasskeyRouter(
            {.method = "POST", .path = u"auth/passkeys/register/code/"_s, .body = JsonBody()});
}
