/*
 * Answers the redemption of a handoff code and lists the recurring charges that it adds. The one
 * thing kept between calls is the day of the first successful redemption, guarded by the mutex:
 * redeem sets it, and redeemedExpenses works out each due date from it. Until it is set, the list
 * of charges is empty. The charges themselves are written out in the code rather than stored.
 */
#include "DemoHandoff.h"

#include "DemoLedger.h"
#include "DemoWire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace Fake {

namespace {

using nlohmann::json;
using namespace std::chrono;

// Has to match the number of charges redeemedExpenses lists, since redeem reports it without
// counting them.
constexpr int handedOver = 3;

Answer refusal(const std::string &detail, int status)
{
    return Answer::json({{"detail", detail}}, status);
}

// The first of the charge's days, `first` and one period after another, that is not yet past.
sys_days nextOnOrAfter(sys_days first, const std::string &frequency, sys_days today)
{
    if (frequency == "monthly") {
        const year_month_day start(first);
        // Months are counted from the first due day, not from the previous one, so a charge on the
        // 31st falls on the last day of a shorter month and returns to the 31st after it.
        for (months later {0};; ++later) {
            const auto month = start.year() / start.month() + later;
            const auto day = sys_days(month / std::min(start.day(), (month / last).day()));
            if (day >= today)
                return day;
        }
    }
    const days period(frequency == "weekly" ? 7 : 14);
    if (first >= today)
        return first;
    // Rounds the days gone by up to whole periods: for a weekly charge, 8 days after the first
    // gives (8 + 7 - 1) / 7 = 2 periods, so day 14, while 7 days gives 13 / 7 = 1, which is today.
    return first + period * ((today - first + period - days(1)) / period);
}

json handedOverCharge(const char *id, const char *label, const char *merchant,
                      const char *averageAmount, const char *frequency, sys_days nextExpected,
                      const char *category, const char *annualTotal)
{
    return {{"id", id},
            {"label", label},
            {"merchantName", merchant},
            {"averageAmount", averageAmount},
            {"frequency", frequency},
            {"lastCharged", nullptr},
            {"nextExpected", DemoWire::dayText(nextExpected)},
            {"category", category},
            {"categoryLabel", category},
            {"annualTotal", annualTotal},
            {"occurrenceCount", nullptr},
            {"confirmed", false},
            {"reminderDaysBefore", nullptr}};
}

} // namespace

DemoHandoff::DemoHandoff(std::shared_ptr<const DemoToday> today)
    : m_today(std::move(today))
{ }

Answer DemoHandoff::redeem(const RecordedRequest &request)
{
    // With exceptions off, a body that is not JSON parses to a discarded value, which is no object
    // and so is refused below.
    const auto body = json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("code") || !body.at("code").is_string())
        return refusal("code must be the handoff code as text.", 400);
    const auto code = body.at("code").get<std::string>();
    if (code == foreignCurrencyCode) {
        return refusal(std::string("These charges are in ") + DemoLedger::foreignCurrency
                               + ", but your account uses " + DemoLedger::homeCurrency + ".",
                       409);
    }
    if (code != chargesCode)
        return refusal("This code is not valid or has expired.", 404);
    // Held over both the check and the setting, so that of two redemptions at once just one
    // reports an import. A later one leaves the first day in place, so the due dates do not shift.
    const std::lock_guard lock(m_mutex);
    const bool alreadyTracked = m_redeemedOn.has_value();
    if (!alreadyTracked)
        m_redeemedOn = m_today->day();
    return Answer::json({{"imported", alreadyTracked ? 0 : handedOver},
                         {"alreadyTracked", alreadyTracked ? handedOver : 0},
                         {"source", "assistant"}});
}

json DemoHandoff::redeemedExpenses() const
{
    const std::lock_guard lock(m_mutex);
    if (!m_redeemedOn)
        return json::array();
    // The charges fall on the days the assistant saw them next due on the day they were handed
    // over, and then once a period: a day already past gives way to the next, today's stays.
    const auto redeemedOn = *m_redeemedOn;
    const auto today = m_today->day();
    const auto charge = [&](const char *id, const char *label, const char *merchant,
                            const char *averageAmount, const char *frequency, days firstDue,
                            const char *category, const char *annualTotal) {
        return handedOverCharge(id, label, merchant, averageAmount, frequency,
                                nextOnOrAfter(redeemedOn + firstDue, frequency, today), category,
                                annualTotal);
    };
    // The yearly totals are fixed texts, so a changed amount needs its total changed too: 12 x
    // 84.50 = 1014.00 and 26 x 38.00 = 988.00.
    return json::array(
            {charge("5d0c7e3a-2f86-4b1d-9a47-e83b6c1f5a29", "Car insurance", "Coastline Insurance",
                    "84.50", "monthly", days(9), "Transport", "1014.00"),
             charge("a83f5b12-6c9e-4d07-b2e1-47d9c0a6e8f3", "Swimming lessons",
                    "Little Dolphins Swim School", "38.00", "fortnightly", days(4), "Family",
                    "988.00"),
             // The assistant could not read an amount from what it was shown, and
             // hands the words over as they stood.
             charge("e17b9d64-3a2f-4c85-9b06-d5f8a1c4e237", "Tutoring", "Bright Minds Tutoring",
                    "varies", "weekly", days(2), "Family", "varies")});
}

} // namespace Fake
