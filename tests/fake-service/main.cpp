// pelfin-fake-service: the fake of the web service for local runs of the application.

#include "FakeOptions.h"
#include "FakeService.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::optional<std::string_view> transactions;
    if (const char *fromEnvironment = std::getenv(Fake::FakeOptions::transactionsVariable))
        transactions = fromEnvironment;
    Fake::FakeOptions options;
    try {
        options = Fake::FakeOptions::parse(arguments, transactions);
    } catch (const std::invalid_argument &error) {
        std::cerr << "pelfin-fake-service: " << error.what() << '\n' << Fake::FakeOptions::usage;
        return EXIT_FAILURE;
    }
    if (options.help) {
        std::cout << Fake::FakeOptions::usage;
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
        // The application beside it reads the machine's clock and zone, which the worlds follow
        // unless the options chose a moment or a zone for them.
        FakeService service(options.time, options.dataDirectory, options.transactions);
        service.delayEveryAnswer(options.delay);
        if (options.accessTokenLifetime)
            service.expireAccessTokensAfter(*options.accessTokenLifetime);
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
