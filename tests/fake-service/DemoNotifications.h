// The demo user's notifications as the service would have sent them up to the moment the year was
// drawn, from the same figures the screens show: the alert of the budget most at risk, the budget
// period that went over, the weekly digests of the last weeks' spending and the reminders of the
// bills that have them; with the events of the data directory's notifications-page.json (badges,
// shared budgets), which carry no figures. The newest first; those of the last three days are
// unread. Worded in the language asked for.
#pragma once

#include "DemoLanguage.h"
#include "DemoLedger.h"

#include <nlohmann/json.hpp>

namespace Fake::DemoNotifications {

// `budgets` and `history` as user/budgets/ and user/budgets/history/ answer them; `events` a list
// of notifications.
nlohmann::json inbox(const DemoLedger &ledger, const nlohmann::json &budgets,
                     const nlohmann::json &history, const nlohmann::json &events,
                     DemoLanguage language = DemoLanguage::english);

} // namespace Fake::DemoNotifications
