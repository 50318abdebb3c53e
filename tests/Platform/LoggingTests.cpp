#include "Platform/Logging.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LoggingRedaction, CredentialHeadersAreSecret)
{
    for (const auto *name : {"Authorization", "authorization", "Cookie", "Set-Cookie",
                             "X-Widget-Token", "X-Api-Key"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Logging::isSecretHeader(name));
    }
    for (const auto *name : {"Accept-Language", "Content-Type", "X-Pelfin-Platform"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Logging::isSecretHeader(name));
    }
}

TEST(LoggingRedaction, UrlsLoseCredentialsAndKeepTheRest)
{
    const struct
    {
        const char *url;
        const char *logged;
    } cases[] = {
            {"https://api.example/auth/verify/?code=123456&email=a%40b.example",
             "https://api.example/auth/verify/?code=%3Credacted%3E&email=a%40b.example"},
            {"https://user:secret@api.example/bank/?refresh_token=abc",
             "https://api.example/bank/?refresh_token=%3Credacted%3E"},
            {"lumbry://login-code?state=xyz#access_token=t",
             "lumbry://login-code?state=%3Credacted%3E"},
            {"https://api.example/bank/transactions/?limit=50&offset=100",
             "https://api.example/bank/transactions/?limit=50&offset=100"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.url);
        EXPECT_EQ(Logging::redactedUrl(QUrl(QString::fromUtf8(testCase.url))),
                  QString::fromUtf8(testCase.logged));
    }
}

TEST(LoggingRedaction, MessagesLoseTheCredentialsOfEveryAddressInThem)
{
    const struct
    {
        const char *message;
        const char *logged;
    } cases[] = {
            {"Unable to detect a web browser to launch "
             "'https://appleid.example/auth/"
             "authorize?client_id=app.pelfin&state=Zq81x&code=123456'",
             "Unable to detect a web browser to launch "
             "'https://appleid.example/auth/authorize?client_id=app.pelfin&state=%3Credacted%3E"
             "&code=%3Credacted%3E'"},
            {"Took lumbry://bank-connected?connection=cn_1&code=c0de. Then "
             "https://api.example/cb#access_token=t, done",
             "Took lumbry://bank-connected?connection=cn_1&code=%3Credacted%3E. Then "
             "https://api.example/cb, done"},
            {"Launch failed (true https://user:pw@web.example/reset?token=abc)",
             "Launch failed (true https://web.example/reset?token=%3Credacted%3E)"},
            {"GET http://127.0.0.1:8000/bank/accounts/ answered 200",
             "GET http://127.0.0.1:8000/bank/accounts/ answered 200"},
            {"qrc:/qt/qml/Pelfin/App/RootView.qml:12: TypeError: Cannot read property 'x' of null",
             "qrc:/qt/qml/Pelfin/App/RootView.qml:12: TypeError: Cannot read property 'x' of null"},
            {"://not an address, 1://nor this", "://not an address, 1://nor this"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.message);
        EXPECT_EQ(Logging::redactedMessage(QString::fromUtf8(testCase.message)),
                  QString::fromUtf8(testCase.logged));
    }
}

TEST(LoggingRedaction, TheInstalledHandlerPassesEveryMessageOnRedacted)
{
    static QStringList received;
    received.clear();
    const QtMessageHandler original
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                        const QString &text) { received.append(text); });
    const QtMessageHandler next = Logging::installRedactingMessageHandler();
    // Installing again must neither redact twice nor lose the handler behind it.
    EXPECT_EQ(Logging::installRedactingMessageHandler(), next);

    qWarning("Unable to detect a web browser to launch '%s'",
             "https://appleid.example/auth/authorize?state=Zq81x");
    qCWarning(lcAuth) << "Back with" << QUrl(u"lumbry://apple-sign-in?code=abc&state=Zq81x"_s);
    qInstallMessageHandler(original);

    ASSERT_EQ(received.size(), 2);
    for (const QString &message : std::as_const(received)) {
        SCOPED_TRACE(message.toStdString());
        EXPECT_FALSE(message.contains(u"Zq81x"_s));
        EXPECT_FALSE(message.contains(u"abc"_s));
        EXPECT_TRUE(message.contains(u"state=%3Credacted%3E"_s));
    }
}
