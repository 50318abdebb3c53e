#include "Platform/Logging.h"

#include <QUrlQuery>

#include <array>

using namespace Qt::StringLiterals;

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

constexpr std::array secretWords = {"token"_L1, "code"_L1, "password"_L1, "secret"_L1,
                                    "key"_L1,   "auth"_L1, "state"_L1,    "nonce"_L1,
                                    "otp"_L1,   "pin"_L1,  "credential"_L1};

bool mentionsSecret(QStringView name)
{
    for (const auto word : secretWords) {
        if (name.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

bool isSecretHeader(QByteArrayView name)
{
    const auto text = QString::fromLatin1(name);
    return text.compare("cookie"_L1, Qt::CaseInsensitive) == 0
            || text.compare("set-cookie"_L1, Qt::CaseInsensitive) == 0 || mentionsSecret(text);
}

QString redactedUrl(const QUrl &url)
{
    QUrl safe = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    if (safe.hasQuery()) {
        QUrlQuery query(safe);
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

} // namespace Logging
