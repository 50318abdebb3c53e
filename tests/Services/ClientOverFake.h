// A signed-in client of the in-process fake service, with the fake at hand to script answers,
// hold them and read what was sent.
#pragma once

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RunTask.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ClientOverFake
{
public:
    // Signed in as the user of the access token: the demo user's unless another is named. The
    // service stands at `time`, an ordinary afternoon unless the test names another.
    explicit ClientOverFake(const QString &accessToken = QStringLiteral("access"),
                            Fake::DemoTime time = TestSupport::ordinaryServiceTime())
        : fake(std::move(time))
        , m_tokens(std::make_shared<MemorySessionTokens>(accessToken, QStringLiteral("refresh")))
    {
        fake.start();
        m_client = std::make_unique<APIClient>(
                APIClient::Dependencies {m_tokens, []() -> QCoro::Task<> { co_return; },
                                         QUrl(QString::fromStdString(fake.baseUrl()))});
    }

    APIClient &client() { return *m_client; }

    // The next request to the route gets no answer until the test releases it or the client
    // closes its connection.
    void holdNext(std::string method, std::string_view pattern)
    {
        fake.script(std::move(method), pattern, Fake::Answer {.held = true});
    }
    // The request waiting at a held answer, once one is; the test fails when none comes.
    std::optional<Fake::RequestId> heldRequest()
    {
        if (!TestSupport::runUntil([this] { return fake.heldCount() == 1; })) {
            ADD_FAILURE() << "no request reached the held answer";
            return std::nullopt;
        }
        return fake.heldRequests().front();
    }

    FakeService fake;

private:
    std::shared_ptr<MemorySessionTokens> m_tokens;
    std::unique_ptr<APIClient> m_client;
};
