/*
 * Builds the requests for sign-in, sign-up, e-mail confirmation, password reset and sign-in with
 * Apple. Each method is static and returns a router holding a POST with a JSON body, so passwords,
 * codes and tokens travel in the body and not in the path. The steps of a flow are tied together
 * only by values the caller passes on: the challenge id links verifyLoginCode and resendLoginCode
 * to one login, and a reset asked for with passwordReset is finished by passwordResetConfirm with
 * a code.
 */
#include "Networking/Routers/PublicAuthRouter.h"

using namespace Qt::StringLiterals;

// Without a device token the body holds just email and password; the key is left out rather than
// sent as null.
PublicAuthRouter PublicAuthRouter::login(const QString &email, const QString &password,
                                         const std::optional<QString> &deviceToken)
{
    return PublicAuthRouter({.method = "POST",
                             .path = u"auth/login/"_s,
                             .body = JsonBody()
                                             .set("email", email)
                                             .set("password", password)
                                             .setIfPresent("deviceToken", deviceToken)});
}

// The device label is sent even when rememberDevice is false.
PublicAuthRouter PublicAuthRouter::verifyLoginCode(const QString &challengeId, const QString &code,
                                                   bool rememberDevice, const QString &deviceLabel)
{
    return PublicAuthRouter({.method = "POST",
                             .path = u"auth/login/verify/"_s,
                             .body = JsonBody()
                                             .set("challengeId", challengeId)
                                             .set("code", code)
                                             .set("rememberDevice", rememberDevice)
                                             .set("deviceLabel", deviceLabel)});
}

PublicAuthRouter PublicAuthRouter::resendLoginCode(const QString &challengeId)
{
    return PublicAuthRouter({.method = "POST",
                             .path = u"auth/login/resend/"_s,
                             .body = JsonBody().set("challengeId", challengeId)});
}

PublicAuthRouter PublicAuthRouter::signup(const QString &email, const QString &password,
                                          const QString &firstName, const QString &lastName,
                                          const QString &product,
                                          const InstallSource &installSource)
{
    // The name keys have underscores here, while appleSignIn sends firstName and lastName to its
    // own path, so code shared by the two would have to keep both spellings.
    auto body = JsonBody()
                        .set("email", email)
                        .set("password", password)
                        .set("first_name", firstName)
                        .set("last_name", lastName)
                        .set("product", product);
    // Adds the install source's own entries to the body in place, so it has to run before the body
    // is handed to the request.
    installSource.addBodyEntries(body);
    return PublicAuthRouter({.method = "POST", .path = u"accounts/signup/"_s, .body = body});
}

PublicAuthRouter PublicAuthRouter::verifyEmail(const QString &code)
{
    return PublicAuthRouter({.method = "POST",
                             .path = u"accounts/signup/verify/"_s,
                             .body = JsonBody().set("code", code)});
}

PublicAuthRouter PublicAuthRouter::resendVerification(const QString &email)
{
    return PublicAuthRouter({.method = "POST",
                             .path = u"accounts/signup/resend/"_s,
                             .body = JsonBody().set("email", email)});
}

PublicAuthRouter PublicAuthRouter::passwordReset(const QString &email)
{
    return PublicAuthRouter({.method = "POST",
                             .path = u"accounts/password/reset/"_s,
                             .body = JsonBody().set("email", email)});
}

// The new password goes under the key "password". No e-mail address is sent, so the code is all
// that ties this request to the reset.
PublicAuthRouter PublicAuthRouter::passwordResetConfirm(const QString &code,
                                                        const QString &newPassword)
{
    return PublicAuthRouter({.method = "POST",
                             .path = u"accounts/password/reset/verified/"_s,
                             .body = JsonBody().set("code", code).set("password", newPassword)});
}

PublicAuthRouter PublicAuthRouter::appleSignIn(const QString &identityToken,
                                               const std::optional<QString> &authorizationCode,
                                               const QString &nonce, const QString &firstName,
                                               const QString &lastName, AppleSignInIntent intent,
                                               const InstallSource &installSource)
{
    // The authorization code is judged by presence, so an empty one that is present is still sent,
    // unlike the name parts below, which are dropped when empty.
    auto body = JsonBody()
                        .set("identityToken", identityToken)
                        .set("nonce", nonce)
                        .set("intent", intent.rawValue())
                        .setIfPresent("authorizationCode", authorizationCode);
    // Each name part is tested by itself: with the first name "Ana" and an empty last name, only
    // firstName is added.
    if (!firstName.isEmpty())
        body.set("firstName", firstName);
    if (!lastName.isEmpty())
        body.set("lastName", lastName);
    installSource.addBodyEntries(body);
    return PublicAuthRouter({.method = "POST", .path = u"auth/external/apple/"_s, .body = body});
}

PublicAuthRouter PublicAuthRouter::appleAppCode(const QString &code)
{
    return PublicAuthRouter({.method = "POST",
                             .path = u"auth/external/apple/app-code/"_s,
                             .body = JsonBody().set("code", code)});
}
