// How often links from outside may open a page in the browser: at most once a second. Any program
// of the user can hand the application links (a second launch forwards them), and without a limit
// a flood of https links starts a browser for each; a person following links never notices it.
#pragma once

#include "Platform/MonotonicClock.h"

#include <chrono>
#include <memory>
#include <optional>

class ExternalPageLimit
{
public:
    static constexpr std::chrono::seconds interval {1};

    explicit ExternalPageLimit(std::shared_ptr<MonotonicClock> clock);

    // True, counting the page as opened, when no page was let through in the last interval.
    // Refused pages do not count: one page a second still opens during a flood.
    bool admit();

private:
    std::shared_ptr<MonotonicClock> m_clock;
    std::optional<std::chrono::nanoseconds> m_lastAdmitted;
};
