// A service over a signed-in client of the in-process fake service: what the service tests call,
// with the fake at hand to script answers and read what was sent.
#pragma once

#include "ClientOverFake.h"
#include "FakeService.h"
#include "TestSupport/RunTask.h"

#include <QCoroTask>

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

template<typename Service> class ServiceOverFake : public ClientOverFake
{
public:
    // At an ordinary afternoon unless the test names the service's time.
    explicit ServiceOverFake(Fake::DemoTime time = TestSupport::ordinaryServiceTime())
        : ClientOverFake(QStringLiteral("access"), std::move(time))
        , m_service(std::make_unique<Service>(client()))
    { }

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

private:
    std::unique_ptr<Service> m_service;
};
