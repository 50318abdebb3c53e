/*
 * Remembers what the user did to recurring expenses and lays it over lists that are passed in.
 * confirm(), changeReminder() and remove() record a change under the lower-cased id, and both
 * forms of applied() return a changed copy of their list, asking changeOf() about each entry. The
 * map of changes is shared and guarded by a mutex. Ids are not checked against a list, so an
 * unknown one is also answered with 204.
 */
#include "DemoRecurringChanges.h"

#include "DemoWire.h"

namespace Fake {

namespace {

using nlohmann::json;

Answer noContent()
{
    return Answer {204, {}, std::nullopt};
}

} // namespace

Answer DemoRecurringChanges::confirm(const std::string &id)
{
    const std::lock_guard lock(m_mutex);
    m_changes[DemoWire::lowerCase(id)].confirmed = true;
    return noContent();
}

Answer DemoRecurringChanges::changeReminder(const std::string &id, const RecordedRequest &request)
{
    std::optional<int> daysBefore;
    // An empty body turns the reminder off, leaving `daysBefore` unset. Parsing without exceptions
    // gives a discarded value for broken JSON, which is_object() then refuses.
    if (!request.body.empty()) {
        const auto body = json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("daysBefore")
            || !body.at("daysBefore").is_number_integer() || body.at("daysBefore").get<int>() < 0)
            return Answer::json({{"detail", "daysBefore must be a whole number of days."}}, 400);
        daysBefore = body.at("daysBefore").get<int>();
    }
    const std::lock_guard lock(m_mutex);
    // Stored as an optional within an optional: the outer one says the reminder was changed, the
    // inner one holds the days or nothing for "off".
    m_changes[DemoWire::lowerCase(id)].reminderDaysBefore = daysBefore;
    return noContent();
}

Answer DemoRecurringChanges::remove(const std::string &id)
{
    const std::lock_guard lock(m_mutex);
    m_changes[DemoWire::lowerCase(id)].removed = true;
    return noContent();
}

json DemoRecurringChanges::applied(const json &expenses) const
{
    json kept = json::array();
    for (auto expense : expenses) {
        const auto change = changeOf(expense.at("id").get<std::string>());
        // Removal wins over the other changes, whichever came first.
        if (change && change->removed)
            continue;
        if (change && change->confirmed)
            expense["confirmed"] = true;
        if (change && change->reminderDaysBefore)
            expense["reminderDaysBefore"] = *change->reminderDaysBefore
                    ? json(**change->reminderDaysBefore)
                    : json(nullptr);
        kept.push_back(std::move(expense));
    }
    return kept;
}

std::vector<DemoLedger::Bill>
DemoRecurringChanges::applied(const std::vector<DemoLedger::Bill> &bills) const
{
    std::vector<DemoLedger::Bill> kept;
    for (auto bill : bills) {
        const auto change = changeOf(bill.id);
        if (change && change->removed)
            continue;
        if (change && change->confirmed)
            bill.confirmed = true;
        if (change && change->reminderDaysBefore)
            bill.reminderDaysBefore = *change->reminderDaysBefore;
        kept.push_back(std::move(bill));
    }
    return kept;
}

std::optional<DemoRecurringChanges::Change>
DemoRecurringChanges::changeOf(const std::string &id) const
{
    // Taken anew for each lookup, so a caller must not already hold it. The change is returned as
    // a copy, usable after the lock is released.
    const std::lock_guard lock(m_mutex);
    const auto found = m_changes.find(DemoWire::lowerCase(id));
    if (found == m_changes.end())
        return std::nullopt;
    return found->second;
}

} // namespace Fake
