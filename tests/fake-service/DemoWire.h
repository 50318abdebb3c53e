// How the service writes the demo user's values into its answers: amounts as decimal text,
// days as "yyyy-MM-dd", moments as UTC internet date-times without a fraction.
#pragma once

#include "DemoLedger.h"

#include <chrono>
#include <string>

namespace Fake::DemoWire {

// "-84.20"
std::string moneyText(Cents cents);
// "2026-03-01"
std::string dayText(std::chrono::sys_days day);
// "2026-03-01T09:30:00Z"
std::string momentText(std::chrono::sys_seconds moment);
// "fortnightly", "monthly", "quarterly"
std::string frequencyText(DemoLedger::Frequency frequency);

// ASCII letters in lower case, for the comparisons of ids and texts that ignore case.
std::string lowerCase(std::string text);

} // namespace Fake::DemoWire
