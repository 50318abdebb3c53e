// A gamification service over a signed-in client of the in-process fake, with the shared coin
// wallet of its own for as long as it lives, and short ways to script answers and read bodies.
#pragma once

#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class GameServiceOverFake
{
public:
    // At an ordinary afternoon unless the test names the service's time.
    explicit GameServiceOverFake(Fake::DemoTime time = TestSupport::ordinaryServiceTime())
        : over(QStringLiteral("access"), std::move(time))
    {
        CoinStore::setShared(coins);
    }
    GameServiceOverFake(const GameServiceOverFake &) = delete;
    GameServiceOverFake &operator=(const GameServiceOverFake &) = delete;

    void answer(std::string method, std::string_view path, const nlohmann::json &document)
    {
        over.fake.script(std::move(method), path, Fake::Answer::json(document));
    }
    // The demo document, answered once the test releases the request.
    void hold(std::string method, std::string_view path, const nlohmann::json &document)
    {
        over.fake.script(std::move(method), path,
                         Fake::Answer {.body = document.dump(), .held = true});
    }
    void fail(std::string method, std::string_view path, int status = 500)
    {
        over.fake.script(std::move(method), path, Fake::Answer::json({{"detail", "down"}}, status));
    }
    nlohmann::json demo(std::string_view file) const { return over.fake.demo(file); }
    std::size_t sent(std::string_view method, std::string_view path) const
    {
        return over.fake.requestCount(method, path);
    }
    nlohmann::json lastBody(std::string_view method, std::string_view path) const
    {
        const auto requests = over.fake.requestsTo(method, path);
        if (requests.empty()) {
            ADD_FAILURE() << "nothing was sent to " << path;
            return {};
        }
        return nlohmann::json::parse(requests.back().body);
    }

    ClientOverFake over;
    std::shared_ptr<GamificationService> service
            = std::make_shared<GamificationService>(over.client());
    std::shared_ptr<CoinStore> coins = std::make_shared<CoinStore>(service);
};
