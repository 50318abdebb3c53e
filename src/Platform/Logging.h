// Logging categories by area, and the redaction every log line about a request goes through.
// Messages go to stderr, which the journal collects for a desktop session.
//
// Never log a token, password, one-time code or Authorization header: log a request through
// Logging::redactedUrl(), its headers through Logging::isSecretHeader(), and a link that came
// from outside through Logging::schemeAndHost(). Qt itself logs addresses it was handed (a page
// no browser took, say), so the application also passes every message through
// Logging::redactedMessage() on its way out.
#pragma once

#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>
#include <QUrl>
#include <QtGlobal>

Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcAuth)
Q_DECLARE_LOGGING_CATEGORY(lcCache)
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
Q_DECLARE_LOGGING_CATEGORY(lcKeychain)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)

namespace Logging {

// Headers whose values are credentials: Authorization, cookies, and any header whose name
// mentions a token, key, secret or password.
bool isSecretHeader(QByteArrayView name);

// The URL as it may appear in a log: user information removed, and the values of query items
// that can carry a credential (tokens, codes, passwords, keys, secrets, state, nonces) replaced
// by "<redacted>".
QString redactedUrl(const QUrl &url);

// What a log may say of a link that came from outside (a launch argument, a forwarded link, a
// service's deep link), however malformed: "scheme://host", "scheme:" without a host, or
// "<not a link>". Its path, query and fragment stay out, since a password-reset or
// verification link carries its code there, and a malformed one is not redacted reliably.
QString schemeAndHost(const QUrl &link);

// The message with every address in it ("scheme://…", up to white space, a quote or an angle
// bracket) that carries a query, a fragment or user information replaced by its redactedUrl();
// an address that does not read as a URL is cut to its schemeAndHost(). Punctuation that ends
// the address's sentence stays outside it. Safe from any thread.
QString redactedMessage(const QString &message);

// From now on every message of the process reaches the handler installed before this call (Qt's
// own when there was none) as its redactedMessage(). Gives that handler back. Installing again
// keeps a single redaction in front of the same handler.
QtMessageHandler installRedactingMessageHandler();

} // namespace Logging
