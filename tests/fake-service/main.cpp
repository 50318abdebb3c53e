// pelfin-fake-service: the fake of the web service for local runs of the application.

#include "FakeService.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr auto usage
        = "usage: pelfin-fake-service [--port N] [--data DIRECTORY] [--transactions N]\n"
          "                           [--delay MS]\n"
          "Serves the fake of the web service on 127.0.0.1 until interrupted.\n"
          "  --port N          port to listen on, 0 for any free port (default 8000)\n"
          "  --data DIRECTORY  directory of the demo data (default: the source tree's)\n"
          "  --transactions N  about N transactions of history for the users, from 1000 to\n"
          "                    1000000, instead of a year's (for measuring at scale); the\n"
          "                    environment's PELFIN_FAKE_TRANSACTIONS when not given\n"
          "  --delay MS        holds every answer back MS milliseconds, up to 60000\n";

constexpr auto transactionsVariable = "PELFIN_FAKE_TRANSACTIONS";

struct Options
{
    int port = 8000;
    std::filesystem::path dataDirectory = FakeService::sourceDataDirectory();
    std::size_t transactions = 0;
    std::chrono::milliseconds delay {0};
    bool help = false;
};

// A whole number from `lowest` to `highest`, or the message naming the option.
long long parseNumber(std::string_view option, std::string_view text, long long lowest,
                      long long highest)
{
    long long number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < lowest
        || number > highest)
        throw std::invalid_argument(std::string(option) + " needs a number from "
                                    + std::to_string(lowest) + " to " + std::to_string(highest)
                                    + ", not \"" + std::string(text) + "\"");
    return number;
}

std::size_t parseTransactions(std::string_view option, std::string_view text)
{
    return std::size_t(parseNumber(option, text, 1'000, 1'000'000));
}

Options parseOptions(int argc, char **argv)
{
    Options options;
    if (const char *fromEnvironment = std::getenv(transactionsVariable))
        options.transactions = parseTransactions(transactionsVariable, fromEnvironment);
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option != "--port" && option != "--data" && option != "--transactions"
            && option != "--delay")
            throw std::invalid_argument("unknown option \"" + std::string(option) + "\"");
        if (index + 1 == argc)
            throw std::invalid_argument(std::string(option) + " needs a value");
        const std::string_view value = argv[++index];
        if (option == "--port")
            options.port = int(parseNumber(option, value, 0, 65535));
        else if (option == "--transactions")
            options.transactions = parseTransactions(option, value);
        else if (option == "--delay")
            options.delay = std::chrono::milliseconds(parseNumber(option, value, 0, 60'000));
        else
            options.dataDirectory = value;
    }
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::invalid_argument &error) {
        std::cerr << "pelfin-fake-service: " << error.what() << '\n' << usage;
        return EXIT_FAILURE;
    }
    if (options.help) {
        std::cout << usage;
        return EXIT_SUCCESS;
    }

    // Blocked before the service starts its threads, so that they inherit the mask and the
    // signals reach only sigwait() below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // The application beside it reads the machine's clock and zone: the worlds follow them.
        FakeService service(Fake::DemoTime::ofThisMachine(), options.dataDirectory,
                            options.transactions);
        service.delayEveryAnswer(options.delay);
        service.start(options.port);
        std::cout << "The fake service listens on " << service.baseUrl() << " (demo data from "
                  << options.dataDirectory.string() << ")" << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
        service.stop();
    } catch (const std::exception &error) {
        std::cerr << "pelfin-fake-service: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
