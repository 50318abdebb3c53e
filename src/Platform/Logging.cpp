/*
 * Keeps credentials out of log text by looking at names and address parts, not at what a value
 * looks like. Once installed, handleRedacted() receives each Qt message, has redactedMessage()
 * rewrite the addresses in it and passes the result to the handler that was there before. Each
 * address found goes through redactedAddress(), which leaves it alone, redacts it as a URL or cuts
 * it to scheme and host.
 */
#include "Platform/Logging.h"

#include <QUrlQuery>

#include <array>
#include <atomic>

using namespace Qt::StringLiterals;

// The QtInfoMsg threshold keeps debug messages off until a logging rule turns them on.
Q_LOGGING_CATEGORY(lcNetwork, "pelfin.network", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAuth, "pelfin.auth", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCache, "pelfin.cache", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPreferences, "pelfin.preferences", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKeychain, "pelfin.keychain", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "pelfin.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalytics, "pelfin.analytics", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "pelfin.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWidgets, "pelfin.widgets", QtInfoMsg)

namespace Logging {

namespace {

// Matched anywhere in a name and in any case: "access_token" and "X-Api-Key" match, but so does a
// harmless "author". A word added here affects both headers and query items.
constexpr std::array secretWords
        = {"token"_L1, "code"_L1,  "password"_L1, "secret"_L1, "key"_L1,       "auth"_L1,
           "state"_L1, "nonce"_L1, "otp"_L1,      "pin"_L1,    "credential"_L1};

bool mentionsSecret(QStringView name)
{
    for (const auto word : secretWords) {
        if (name.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isSchemeCharacter(QChar character)
{
    // Qt counts letters and digits of every script, so the bound narrows them to ASCII, the only
    // ones a scheme may have.
    return (character.isLetterOrNumber() && character.unicode() < 0x80) || character == u'+'
            || character == u'-' || character == u'.';
}

bool endsAddress(QChar character)
{
    return character.isSpace() || character == u'\'' || character == u'"' || character == u'<'
            || character == u'>';
}

// Closes the sentence around an address rather than belonging to it.
bool isTrailingPunctuation(QChar character)
{
    return QStringView(u".,;:!?)]}").contains(character);
}

QString redactedAddress(QStringView text)
{
    const QUrl url(text.toString(), QUrl::StrictMode);
    // The second parse is the tolerant one, which can still find a scheme and host in text that
    // strict parsing rejects.
    if (!url.isValid())
        return schemeAndHost(QUrl(text.toString()));
    // With nothing to hide, the text stays exactly as written instead of being re-encoded by QUrl.
    if (!url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty())
        return text.toString();
    return redactedUrl(url);
}

// Atomic because any thread may log while the handler is being installed.
std::atomic<QtMessageHandler> handlerAfterRedaction {nullptr};

void handleRedacted(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (const QtMessageHandler next = handlerAfterRedaction.load())
        next(type, context, redactedMessage(message));
}

} // namespace

bool isSecretHeader(QByteArrayView name)
{
    // "cookie" contains none of the secret words, so both cookie headers are compared whole;
    // Authorization is caught by "auth".
    const auto text = QString::fromLatin1(name);
    return text.compare("cookie"_L1, Qt::CaseInsensitive) == 0
            || text.compare("set-cookie"_L1, Qt::CaseInsensitive) == 0 || mentionsSecret(text);
}

QString redactedUrl(const QUrl &url)
{
    QUrl safe = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    if (safe.hasQuery()) {
        QUrlQuery query(safe);
        // Taken encoded, so that an escaped & or = inside a value is not read as a separator when
        // the items are put back.
        auto items = query.queryItems(QUrl::FullyEncoded);
        for (auto &[name, value] : items) {
            if (mentionsSecret(name))
                value = u"<redacted>"_s;
        }
        query.setQueryItems(items);
        safe.setQuery(query);
    }
    return safe.toString(QUrl::FullyEncoded);
}

QString schemeAndHost(const QUrl &link)
{
    const QString scheme = link.scheme();
    if (scheme.isEmpty())
        return u"<not a link>"_s;
    const QString host = link.host(QUrl::FullyEncoded);
    if (host.isEmpty())
        return scheme + u':';
    return scheme + u"://"_s + host;
}

QString redactedMessage(const QString &message)
{
    const QStringView text(message);
    QString redacted;
    qsizetype copied = 0;
    for (qsizetype separator = text.indexOf(u"://"); separator >= 0;
         separator = text.indexOf(u"://", separator + 3)) {
        qsizetype start = separator;
        // Stopping at copied keeps text already written from being taken again, and the length
        // sliced below from going negative.
        while (start > copied && isSchemeCharacter(text.at(start - 1)))
            --start;
        // A scheme starts with a letter.
        while (start < separator && !text.at(start).isLetter())
            ++start;
        if (start == separator)
            continue;
        qsizetype end = separator + 3;
        while (end < text.size() && !endsAddress(text.at(end)))
            ++end;
        while (end > separator + 3 && isTrailingPunctuation(text.at(end - 1)))
            --end;
        redacted += text.sliced(copied, start - copied);
        redacted += redactedAddress(text.sliced(start, end - start));
        copied = end;
        // The loop adds 3 before it searches, so the next search starts exactly at end.
        separator = end - 3;
    }
    if (copied == 0)
        return message;
    return redacted + text.sliced(copied);
}

QtMessageHandler installRedactingMessageHandler()
{
    const QtMessageHandler previous = qInstallMessageHandler(handleRedacted);
    // On a second install the previous handler is handleRedacted() itself; storing it would make
    // it call itself without end.
    if (previous != handleRedacted)
        handlerAfterRedaction.store(previous);
    return handlerAfterRedaction.load();
}

} // namespace Logging
