/*
 * Turns the fake service's command line into a FakeOptions, or throws std::invalid_argument with a
 * message that tells what was expected. parse() starts from the defaults, lets the environment
 * replace the transaction count, then walks the arguments as options and values, so a later
 * duplicate wins. Numbers, zone and moment each have a helper that checks the text before it
 * becomes a value. The text of --at is kept until the end, since it can be read only once the zone
 * is known.
 */
#include "FakeOptions.h"

#include "DemoZone.h"
#include "FakeService.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace Fake {

namespace {

using namespace std::chrono;

// parse() checks an option against this list before it asks for a value, so an unknown last
// argument is called unknown rather than short of a value. --data has no branch of its own there:
// an option added here without one would land in the final else and set the data directory.
constexpr std::array valuedOptions {std::string_view("--port"),
                                    std::string_view("--data"),
                                    std::string_view("--transactions"),
                                    std::string_view("--delay"),
                                    std::string_view("--access-token-seconds"),
                                    std::string_view("--at"),
                                    std::string_view("--zone")};

// 1970-01-01, where the clock's days begin.
constexpr qint64 unixEpochJulianDay = 2'440'588;

// A whole number from `lowest` to `highest`, or the message naming the option.
long long parseNumber(std::string_view option, std::string_view text, long long lowest,
                      long long highest)
{
    long long number = -1;
    // from_chars stops at the first character that cannot belong to the number, so "80x" yields 80
    // with the end short of the text, and the comparison of the ends refuses it. Empty text and a
    // number too large for long long come back as an error.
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

DemoZone parseZone(std::string_view text)
{
    if (auto zone = DemoZone::named(text))
        return *zone;
    throw std::invalid_argument("--zone needs a time zone such as \"Pacific/Auckland\", not \""
                                + std::string(text) + "\"");
}

// "YYYY-MM-DD HH:MM:SS" on the clocks of the zone; a time a change of the clocks skips is the
// moment an hour later.
sys_seconds parseMoment(std::string_view text, const DemoZone &zone)
{
    // Both ways to fail, no space and an unreadable half, share this message.
    const auto refused = [&] {
        return std::invalid_argument("--at needs a moment such as \"2026-12-31 23:58:00\", not \""
                                     + std::string(text) + "\"");
    };
    const auto space = text.find(' ');
    if (space == std::string_view::npos)
        throw refused();
    const auto date = QDate::fromString(QString::fromUtf8(text.data(), qsizetype(space)),
                                        QStringLiteral("yyyy-MM-dd"));
    const auto time = QTime::fromString(
            QString::fromUtf8(text.substr(space + 1).data(), qsizetype(text.size() - space - 1)),
            QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        throw refused();
    // For 1970-01-02 the Julian day 2440589 less the epoch's gives day 1, and 23:58:00 is
    // 86,280,000 ms, or 86,280 s. The zone then makes a UTC moment of the two.
    return zone.momentOf(sys_days(days(date.toJulianDay() - unixEpochJulianDay)),
                         seconds(time.msecsSinceStartOfDay() / 1000));
}

} // namespace

const char *const FakeOptions::usage
        = "usage: pelfin-fake-service [--port N] [--data DIRECTORY] [--transactions N]\n"
          "                           [--delay MS] [--access-token-seconds N]\n"
          "                           [--at 'YYYY-MM-DD HH:MM:SS'] [--zone ZONE]\n"
          "Serves the fake of the web service on 127.0.0.1 until interrupted.\n"
          "  --port N          port to listen on, 0 for any free port (default 8000)\n"
          "  --data DIRECTORY  directory of the demo data (default: the source tree's)\n"
          "  --transactions N  about N transactions of history for the users, from 1000 to\n"
          "                    1000000, instead of a year's (for measuring at scale); the\n"
          "                    environment's PELFIN_FAKE_TRANSACTIONS when not given\n"
          "  --delay MS        holds every answer back MS milliseconds, up to 60000\n"
          "  --access-token-seconds N\n"
          "                    the access token of a sign-in lasts N seconds, from 1 to\n"
          "                    86400, then is refused until auth/refresh/ renews it\n"
          "                    (default: it never expires)\n"
          "  --at 'YYYY-MM-DD HH:MM:SS'\n"
          "                    the service's clock starts at that moment of the user's zone\n"
          "                    and runs on from it (default: the machine's clock)\n"
          "  --zone ZONE       the zone the user lives in until the application reports hers,\n"
          "                    such as Pacific/Auckland (default: the machine's, TZ honoured)\n";

FakeOptions FakeOptions::parse(std::span<const std::string_view> arguments,
                               std::optional<std::string_view> transactionsFromEnvironment)
{
    FakeOptions options;
    options.dataDirectory = FakeService::sourceDataDirectory();
    // Read before the arguments, so that --transactions replaces it. A value out of range is
    // refused even when --transactions follows, and the message then names the variable.
    if (transactionsFromEnvironment)
        options.transactions
                = parseTransactions(transactionsVariable, *transactionsFromEnvironment);
    std::optional<std::string_view> moment;
    std::optional<DemoZone> zone;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view option = arguments[index];
        if (option == "--help") {
            // Parsing goes on after --help, so a wrong argument later on still throws.
            options.help = true;
            continue;
        }
        if (std::ranges::find(valuedOptions, option) == valuedOptions.end())
            throw std::invalid_argument("unknown option \"" + std::string(option) + "\"");
        if (index + 1 == arguments.size())
            throw std::invalid_argument(std::string(option) + " needs a value");
        // Steps over the value, so that the loop's own increment lands on the next option. A value
        // is taken as it comes, even one that begins with two dashes.
        const std::string_view value = arguments[++index];
        if (option == "--port")
            options.port = int(parseNumber(option, value, 0, 65535));
        else if (option == "--transactions")
            options.transactions = parseTransactions(option, value);
        else if (option == "--delay")
            options.delay = milliseconds(parseNumber(option, value, 0, 60'000));
        else if (option == "--access-token-seconds")
            options.accessTokenLifetime = seconds(parseNumber(option, value, 1, 86'400));
        else if (option == "--at")
            moment = value;
        else if (option == "--zone")
            zone = parseZone(value);
        else
            options.dataDirectory = value;
    }
    // The moment is read on the zone's clocks, whichever order the two came in.
    const auto userZone = zone.value_or(DemoZone::ofThisMachine());
    // Without --at only the zone is replaced, and the clock that options.time was made with stays.
    if (moment)
        options.time = DemoTime::runningOnFrom(parseMoment(*moment, userZone), userZone);
    else
        options.time.zone = userZone;
    return options;
}

} // namespace Fake
