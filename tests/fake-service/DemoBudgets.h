// The user's category budgets, kept for the service's life as a real service keeps them: the
// budgets the user starts with (the demo's from user-budgets.json, which gives their settings),
// every budget made, every change of its alerts and every removal. Everything a budget shows of
// its periods is worked out from the year's debits of its category: the figures of the current
// period (spent, remaining, the share spent, the standing, its last day and the days left), the
// history of its periods and the transactions of each, the spending missions, and the
// suggestions for the categories still without a budget. Safe to use from any thread.
#pragma once

#include "DemoLedger.h"
#include "DemoPeriod.h"
#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fake {

class DemoBudgets
{
public:
    struct Budget
    {
        std::string id;
        // A key of the category catalogue ("Dining").
        std::string category;
        // The limit of one period.
        Cents amount = 0;
        DemoPeriod period = DemoPeriod::monthly;
        std::vector<int> alertPoints;
        bool paceAlert = true;
        // The first day of its first period.
        std::chrono::sys_days since;
    };

    // One period of a budget as the year shows it.
    struct Standing
    {
        std::chrono::sys_days first;
        std::chrono::sys_days last;
        Cents spent = 0;
    };

    // `seed` is a list of budget records ("id", "category", "amount", "periodType",
    // "alertPoints", "paceAlert"), which have counted since before the year. Throws
    // nlohmann::json::exception for a record without them.
    DemoBudgets(DemoYear year, const nlohmann::json &seed);

    // Adds the routes of user/budgets/ and user/gamification/mission(s)/, which win over those
    // already in the table. Budgets are made (an existing budget of the category is replaced) and
    // their alerts changed with the bodies the application sends; a body that cannot be read is
    // refused with 400 and a message for each field it gets wrong, and a budget the user does not
    // have with 404.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoBudgets> budgets);

    std::vector<Budget> budgets() const;
    // The period of the budget that holds `day`, with what was spent in it up to the year's last
    // day.
    static Standing standing(const DemoLedger &ledger, const Budget &budget,
                             std::chrono::sys_days day);

    // The budgets as user/budgets/ lists them, with the figures of their current periods.
    nlohmann::json list() const;
    // The budget periods of user/budgets/history/: the current one of each budget ("pending")
    // and the closed ones before it, newest first.
    nlohmann::json history() const;
    // One page of the budget's debits in the period that starts on "period_start", or in the
    // current period without one; "limit" and "offset" choose the page. None for a budget the
    // user does not have. Throws std::invalid_argument naming the item for a "period_start" not
    // written "yyyy-MM-dd", and as DemoRecords::transactions does.
    std::optional<nlohmann::json>
    transactions(const std::string &budgetId,
                 const std::vector<std::pair<std::string, std::string>> &query,
                 const std::string &baseUrl) const;
    // For the spending categories without a budget, the most spent on first: what a month of the
    // last three cost on average, as a limit for each period.
    nlohmann::json suggestions() const;
    // A spending mission on each budget; the mission of the day is the first budget not yet over.
    nlohmann::json missions() const;
    nlohmann::json mission() const;

private:
    Answer create(const RecordedRequest &request);
    Answer changeAlerts(const RecordedRequest &request);
    Answer remove(const RecordedRequest &request);
    nlohmann::json budgetJson(const DemoLedger &ledger, const Budget &budget) const;

    const DemoYear m_year;
    mutable std::mutex m_mutex;
    std::vector<Budget> m_budgets;
    int m_lastId = 0;
};

} // namespace Fake
