/*
 * Lists the requests expected from the two passkey routers, one for a signed-in user managing
 * passkeys and one for signing in, and feeds them to the shared RouteCatalogueTest. Helper
 * functions build the nested credentials as JsonBody values, the form the routers take, while the
 * expected bodies are written separately as nlohmann JSON. The public rows also state their
 * session kind, because a row otherwise expects an authenticated one.
 */
#include "Networking/RouteCatalogue.h"

#include "Networking/Routers/PasskeyRouter.h"
#include "Networking/Routers/PublicPasskeyRouter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;

namespace {

// A credential as the security key's ceremony hands it over: nested members the router must pass
// through untouched.
JsonBody registrationCredential()
{
    // Must hold the same members and values as registrationCredentialJSON below; a change to one
    // without the other fails both register rows. The nested object and the string list show that
    // structure survives as well as plain strings.
    return JsonBody()
            .set("id", u"Xw0p0G5ZjP9aWt9yO1qF8d"_s)
            .set("rawId", u"Xw0p0G5ZjP9aWt9yO1qF8d"_s)
            .set("type", u"public-key"_s)
            .set("authenticatorAttachment", u"cross-platform"_s)
            .set("response",
                 JsonBody()
                         .set("clientDataJSON", u"eyJ0eXBlIjoid2ViYXV0aG4uY3JlYXRlIn0"_s)
                         .set("attestationObject", u"o2NmbXRkbm9uZQ"_s)
                         .set("transports", QList<QString> {u"usb"_s, u"nfc"_s}));
}

// Written out by hand instead of being derived from registrationCredential(), so a fault in
// turning JsonBody into JSON cannot appear on both sides of the comparison.
const auto registrationCredentialJSON = R"({
    "id": "Xw0p0G5ZjP9aWt9yO1qF8d", "rawId": "Xw0p0G5ZjP9aWt9yO1qF8d", "type": "public-key",
    "authenticatorAttachment": "cross-platform",
    "response": {"clientDataJSON": "eyJ0eXBlIjoid2ViYXV0aG4uY3JlYXRlIn0",
                 "attestationObject": "o2NmbXRkbm9uZQ", "transports": ["usb", "nfc"]}
})"_json;

std::vector<RouteCatalogue::Row> passkeyRoutes()
{
    // An absent name and an empty one differ: std::nullopt leaves "name" out of the body, while an
    // empty string is sent as "". Braces around pairs that start with a string make a JSON object,
    // so the first register row expects {"credential": {...}}, not an array. For sendCode the body
    // is an explicit empty object, since leaving the field out would demand a request with no
    // body. The id "pk 7?#" becomes pk%207%3F%23, which keeps its delimiters from starting a query
    // or fragment.
    return {
            {.name = "registrationOptions with a password proof",
             .built
             = built(PasskeyRouter::registrationOptions(PasskeyProof::password(u"s3cret pass"_s))),
             .method = "POST",
             .path = "auth/passkeys/register/options/",
             .body = R"({"currentPassword": "s3cret pass"})"_json},
            {.name = "registrationOptions with an emailed code proof",
             .built
             = built(PasskeyRouter::registrationOptions(PasskeyProof::emailedCode(u"204816"_s))),
             .method = "POST",
             .path = "auth/passkeys/register/options/",
             .body = R"({"code": "204816"})"_json},
            {.name = "register without a name sends only the credential",
             .built = built(PasskeyRouter::register_(registrationCredential(), std::nullopt)),
             .method = "POST",
             .path = "auth/passkeys/register/",
             .body = nlohmann::json {{"credential", registrationCredentialJSON}}},
            {.name = "register with an empty name sends it",
             .built = built(PasskeyRouter::register_(registrationCredential(), u""_s)),
             .method = "POST",
             .path = "auth/passkeys/register/",
             .body = nlohmann::json {{"credential", registrationCredentialJSON}, {"name", ""}}},
            {.name = "rename",
             .built = built(PasskeyRouter::rename(u"pk_2a91c7"_s, u"Desk key"_s)),
             .method = "PATCH",
             .path = "auth/passkeys/pk_2a91c7/",
             .body = R"({"name": "Desk key"})"_json},
            {.name = "rename an id with a space and URL delimiters keeps it one segment",
             .built = built(PasskeyRouter::rename(u"pk 7?#"_s, u"Desk key"_s)),
             .method = "PATCH",
             .path = "auth/passkeys/pk%207%3F%23/",
             .body = R"({"name": "Desk key"})"_json},
            {.name = "delete carries no body",
             .built = built(PasskeyRouter::delete_(u"pk_2a91c7"_s)),
             .method = "DELETE",
             .path = "auth/passkeys/pk_2a91c7/"},
            {.name = "list carries no body",
             .built = built(PasskeyRouter::list()),
             .method = "GET",
             .path = "auth/passkeys/"},
            {.name = "sendCode posts an empty object",
             .built = built(PasskeyRouter::sendCode()),
             .method = "POST",
             .path = "auth/passkeys/register/code/",
             .body = nlohmann::json::object()},
    };
}

// GoogleTest calls passkeyRoutes() while it registers the tests, after static initialisation, so
// registrationCredentialJSON is ready by then.
INSTANTIATE_TEST_SUITE_P(PasskeyRouter, RouteCatalogueTest, ::testing::ValuesIn(passkeyRoutes()),
                         RouteCatalogue::rowName);

// The sign-in counterpart of registrationCredential(): its response carries a signature and user
// handle in place of an attestation. The signIn row repeats these values in its expected body, so
// the two must change together.
JsonBody assertionCredential()
{
    return JsonBody()
            .set("id", u"Xw0p0G5ZjP9aWt9yO1qF8d"_s)
            .set("type", u"public-key"_s)
            .set("response",
                 JsonBody()
                         .set("authenticatorData", u"SZYN5YgOjGh0NBcP"_s)
                         .set("signature", u"MEUCIQD3"_s)
                         .set("userHandle", u"dXNyXzhmMmM0MWQ3"_s));
}

std::vector<RouteCatalogue::Row> publicPasskeyRoutes()
{
    // Both rows set the session explicitly, as Row defaults to RouterSession::authenticated and
    // the session check would otherwise fail. The signIn row also shows that the credential is
    // nested beside "sessionId" and not merged into the same object.
    return {
            {.name = "signIn",
             .built = built(PublicPasskeyRouter::signIn(u"pks_4e7d0b82"_s, assertionCredential())),
             .method = "POST",
             .path = "auth/passkeys/authenticate/",
             .body = R"({"sessionId": "pks_4e7d0b82",
                         "credential": {"id": "Xw0p0G5ZjP9aWt9yO1qF8d", "type": "public-key",
                                        "response": {"authenticatorData": "SZYN5YgOjGh0NBcP",
                                                     "signature": "MEUCIQD3",
                                                     "userHandle": "dXNyXzhmMmM0MWQ3"}}})"_json,
             .session = RouterSession::publicAccess},
            {.name = "signInOptions posts an empty object",
             .built = built(PublicPasskeyRouter::signInOptions()),
             .method = "POST",
             .path = "auth/passkeys/authenticate/options/",
             .body = nlohmann::json::object(),
             .session = RouterSession::publicAccess},
    };
}

// A second instantiation of the same suite; its own prefix keeps these test names apart from those
// of the PasskeyRouter rows.
INSTANTIATE_TEST_SUITE_P(PublicPasskeyRouter, RouteCatalogueTest,
                         ::testing::ValuesIn(publicPasskeyRoutes()), RouteCatalogue::rowName);

} // namespace
