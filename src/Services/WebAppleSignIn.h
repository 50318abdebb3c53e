// Sign in with Apple through the service's web pages: the sign-in screen opens the page in the
// user's browser with a fresh state text, and the page sends the user back with a link of our
// own scheme, "lumbry://apple-sign-in?state=...&code=..." (or "&error=..."). The state ties the
// link to the attempt that made it: a link that does not carry it back is refused, so a link
// made for someone else's attempt cannot sign this user in.
//
// How the pieces fit (the screen does this): state = makeWebSignInState(); open
// "app-sign-in/apple" of the web application with the query items "state" and "intent" through
// WebAuthenticationSession with the callback {"lumbry", "apple-sign-in", state}; an attempt that
// ran out of time shows webSignInCodeTooOldMessage(); otherwise
// parseWebAppleSignInCallback(the returned link, state) says what to do: exchange the code for a
// session, show the sentence, or stop quietly.
#pragma once

#include "Shared/LinkComponents.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The URL-safe base64 alphabet, in its order; a state is made of these characters only.
inline constexpr QLatin1StringView webSignInStateAlphabet {
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"};

// What a callback link means for the sign-in screen.
class WebAppleSignInOutcome
{
public:
    enum class Kind {
        // A one-time code to exchange for a session.
        code,
        // A sentence to show, already in the application's language.
        failed,
        // Nothing to show: the user stopped.
        cancelled
    };

    static WebAppleSignInOutcome code(const QString &oneTimeCode);
    static WebAppleSignInOutcome failed(const QString &sentence);
    static WebAppleSignInOutcome cancelled();

    Kind kind() const { return m_kind; }
    // The code, or the sentence; empty when cancelled.
    const QString &text() const { return m_text; }

    friend bool operator==(const WebAppleSignInOutcome &, const WebAppleSignInOutcome &) = default;

private:
    WebAppleSignInOutcome(Kind kind, const QString &text);

    Kind m_kind;
    QString m_text;
};

// The "error" values a callback link carries.
class WebAppleSignInErrorCode
{
public:
    enum Value {
        // "password_account": the e-mail address already belongs to a password account.
        passwordAccount,
        // "email_withheld": Apple did not share the user's e-mail address.
        emailWithheld,
        // "no_account": a sign-in for an Apple ID that has no account here.
        noAccount,
        // "cancelled": the user stopped on Apple's page.
        cancelled,
        // "failed"
        failed
    };

    constexpr WebAppleSignInErrorCode(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive; none for any other text.
    static std::optional<WebAppleSignInErrorCode> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }

    // Silent for cancelled; otherwise the sentence of the error, looked up in the application's
    // language at the call.
    WebAppleSignInOutcome outcome() const;

    friend constexpr bool operator==(WebAppleSignInErrorCode, WebAppleSignInErrorCode) = default;

private:
    Value m_value;
};

// 32 characters of webSignInStateAlphabet from the system's cryptographically secure generator,
// each drawn independently and uniformly: 192 random bits.
QString makeWebSignInState();

// Reads the link an attempt returned with (none when it ended without one), for the attempt that
// sent `expectedState`. The link is the text as it was handed over, since the host is compared as
// written. Never fails:
// - no link: cancelled;
// - a link that is not well formed, whose scheme is not "lumbry" in any letter case, whose host is
//   not exactly "apple-sign-in", or that has no query items; an empty expected state; a first
//   "state" item that is missing, has no value or differs from the expected state: the generic
//   failure ("That did not complete. Please try again.");
// - otherwise an "error" item gives that error's outcome (an unknown error counts as "failed"),
//   even when a code stands beside it; a non-empty "code" item gives the code; anything else the
//   generic failure.
WebAppleSignInOutcome parseWebAppleSignInCallback(const std::optional<QString> &callbackLink,
                                                  const QString &expectedState);

// The value of the first item named exactly `name`; none when there is no such item or that
// first one has no value ("?state" without '='). Later items of the same name are never read.
std::optional<QString> queryValue(QStringView name, const QList<LinkComponents::QueryItem> &items);

// "That sign-in took too long. Please try again." in the application's language.
QString webSignInCodeTooOldMessage();
