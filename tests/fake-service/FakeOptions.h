// The standalone fake service's launch options, read from its command line.
#pragma once

#include "DemoTime.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Fake {

struct FakeOptions
{
    static const char *const usage;
    // The environment's variable that asks for a history of that many transactions.
    static constexpr auto transactionsVariable = "PELFIN_FAKE_TRANSACTIONS";

    int port = 8000;
    std::filesystem::path dataDirectory;
    std::size_t transactions = 0;
    std::chrono::milliseconds delay {0};
    std::optional<std::chrono::seconds> accessTokenLifetime;
    // The machine's clock and zone unless --at or --zone chose others.
    DemoTime time = DemoTime::ofThisMachine();
    bool help = false;

    // The options of the arguments after the program's name; `transactionsFromEnvironment` is
    // what the environment asks for when --transactions does not. Throws std::invalid_argument
    // naming the option and the value it refuses.
    static FakeOptions parse(std::span<const std::string_view> arguments,
                             std::optional<std::string_view> transactionsFromEnvironment);
};

} // namespace Fake
