// A service over a signed-in client of the in-process fake service: what the service tests call,
// with the fake at hand to script answers and read what was sent.
#pragma once

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RunTask.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Awaits a call for its outcome alone, so that calls with different results fit one table.
template<typename T> QCoro::Task<> completion(QCoro::Task<T> call)
{
    co_await call;
}

template<typename Service> class ServiceOverFake
{
public:
    ServiceOverFake()
    {
        fake.start();
        m_client = std::make_unique<APIClient>(
                APIClient::Dependencies {m_tokens, []() -> QCoro::Task<> { co_return; },
                                         QUrl(QString::fromStdString(fake.baseUrl()))});
        m_service = std::make_unique<Service>(*m_client);
    }

    Service &service() { return *m_service; }

    // One requirement of the service, called with example arguments, and the request it must
    // send.
    template<typename Capability> struct Route
    {
        const char *name;
        std::function<QCoro::Task<>(Capability &)> call;
        std::string method;
        std::string target;
    };

    // Calls each requirement against the fake's answers, which must decode, and checks the
    // method and target of the request it sent.
    template<typename Capability, std::size_t Count>
    void expectRoutes(const Route<Capability> (&routes)[Count])
    {
        for (const auto &route : routes) {
            SCOPED_TRACE(route.name);
            try {
                TestSupport::runTask(route.call(*m_service));
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what();
            }
            const auto sent = fake.requests();
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.back().method, route.method);
            EXPECT_EQ(sent.back().target, route.target);
        }
    }

    // The last request to the pattern, as it arrived; the test fails when there is none.
    Fake::RecordedRequest lastRequest(std::string_view method, std::string_view pattern) const
    {
        const auto requests = fake.requestsTo(method, pattern);
        if (requests.empty()) {
            ADD_FAILURE() << "nothing was sent to " << method << ' ' << pattern;
            return {};
        }
        return requests.back();
    }

    FakeService fake;

private:
    std::shared_ptr<MemorySessionTokens> m_tokens = std::make_shared<MemorySessionTokens>(
            QStringLiteral("access"), QStringLiteral("refresh"));
    std::unique_ptr<APIClient> m_client;
    std::unique_ptr<Service> m_service;
};
