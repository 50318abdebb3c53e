// What the demo user changed of their recurring expenses: charges confirmed, reminders set or
// turned off, charges turned off. Kept for the service's life, as a real service keeps them, so
// that a reload shows the change. Ids are compared ignoring case: the application addresses a
// charge by the upper-case form of the id the list gave in lower case. Safe to use from any
// thread.
#pragma once

#include "Answer.h"
#include "DemoLedger.h"
#include "RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Fake {

class DemoRecurringChanges
{
public:
    // The three requests on one listed charge. PATCH takes {"daysBefore": a whole number of at
    // least 0} or no body at all (the reminder off); anything else is refused (400) and changes
    // nothing.
    Answer confirm(const std::string &id);
    Answer changeReminder(const std::string &id, const RecordedRequest &request);
    Answer remove(const std::string &id);

    // The list's charges (JSON objects as bank/recurring-expenses/ gives them) with the changes.
    nlohmann::json applied(const nlohmann::json &expenses) const;
    std::vector<DemoLedger::Bill> applied(const std::vector<DemoLedger::Bill> &bills) const;

private:
    struct Change
    {
        bool confirmed = false;
        // Set once a reminder was changed; holds none when it was turned off.
        std::optional<std::optional<int>> reminderDaysBefore;
        bool removed = false;
    };

    // The change of the id, if any, copied under the lock.
    std::optional<Change> changeOf(const std::string &id) const;

    mutable std::mutex m_mutex;
    std::map<std::string, Change> m_changes;
};

} // namespace Fake
