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
        {"lumbry://login-code?state=xyz#access_token=t", "lumbry://login-code?state=%3Credacted%3E"},
        {"https://api.example/bank/transactions/?limit=50&offset=100",
         "https://api.example/bank/transactions/?limit=50&offset=100"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.url);
        EXPECT_EQ(Logging::redactedUrl(QUrl(QString::fromUtf8(testCase.url))),
                  QString::fromUtf8(testCase.logged));
    }
}
