// pelfin-fake-service: the fake of the web service for local runs of the application.

#include "FakeService.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

constexpr auto usage
        = "usage: pelfin-fake-service [--port N] [--data DIRECTORY]\n"
          "Serves the fake of the web service on 127.0.0.1 until interrupted.\n"
          "  --port N          port to listen on, 0 for any free port (default 8000)\n"
          "  --data DIRECTORY  directory of the demo data (default: the source tree's)\n";

struct Options
{
    int port = 8000;
    std::filesystem::path dataDirectory = FakeService::sourceDataDirectory();
    bool help = false;
};

int parsePort(std::string_view text)
{
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        throw std::invalid_argument("--port needs a number from 0 to 65535, not \""
                                    + std::string(text) + "\"");
    return port;
}

Options parseOptions(int argc, char **argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option != "--port" && option != "--data")
            throw std::invalid_argument("unknown option \"" + std::string(option) + "\"");
        if (index + 1 == argc)
            throw std::invalid_argument(std::string(option) + " needs a value");
        const std::string_view value = argv[++index];
        if (option == "--port")
            options.port = parsePort(value);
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
        FakeService service(options.dataDirectory);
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
