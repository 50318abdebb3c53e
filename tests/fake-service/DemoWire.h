// How the service writes the demo user's values into its answers: amounts as decimal text,
// days as "yyyy-MM-dd", moments as UTC internet date-times without a fraction.
#pragma once

#include "DemoLedger.h"
#include "RecordedRequest.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Fake::DemoWire {

// "-84.20"
std::string moneyText(Cents cents);
// "$2,350.00" for 2,350 or -2,350 dollars, as the service words an amount in its sentences, which
// say themselves whether it is over or under.
std::string spokenMoney(Cents cents);
// "2026-03-01"
std::string dayText(std::chrono::sys_days day);
// The day of a "yyyy-MM-dd" text; none for any other text or a day no calendar has.
std::optional<std::chrono::sys_days> dayOf(std::string_view text);
// "2026-03-01T09:30:00Z"
std::string momentText(std::chrono::sys_seconds moment);
// "fortnightly", "monthly", "quarterly"
std::string frequencyText(DemoLedger::Frequency frequency);

// Decimal text of a non-negative amount with at most two fraction digits ("500", "12.5"); none
// for any other text.
std::optional<Cents> centsOf(std::string_view text);

// Without the spaces, tabs and line breaks at either end.
std::string trimmed(const std::string &text);

// The base URL of the host the request named ("http://127.0.0.1:8000/"), to which links in an
// answer point as a real service's do; empty for a request without a Host header, whose links are
// then relative to the base.
std::string baseUrlOf(const RecordedRequest &request);

// ASCII letters in lower case, for the comparisons of ids and texts that ignore case.
std::string lowerCase(std::string text);

} // namespace Fake::DemoWire
