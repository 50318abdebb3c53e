// The users of the fake service and the world each of them lives in: the demo user, with a year of
// banking that ends at the service's moment, on the user's day, so that the application always
// shows recent data, and each user who starts afresh (DemoFreshAccounts.h): the newcomer
// (DemoNewcomer.h) and every account signed up while the service runs. Two banks, an everyday
// account, a savings account, a credit card and a US-dollar account; a salary every second
// Thursday, bills that also show as recurring expenses, transfers between the accounts, a trip paid
// in US dollars, round-ups, tags, purchases the bank could not put in a category; and everything
// the service works out from all that, over the same transactions, so that no screen contradicts
// another. Every change the application can make is kept until the service stops.
#pragma once

#include "DemoData.h"
#include "DemoFreshAccounts.h"
#include "DemoToday.h"
#include "RouteTable.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace Fake::DemoUser {

// Adds each user's answers to the table, where they win over the routes already in it; a request
// is answered in the world of the user whose access token it carries (the demo user's without
// one). Each world holds the profile (auth/user/, and the user that the sign-in answers carry)
// with the e-mail disclosure; the accounts, connections, transactions (their pages, CSV export and
// recategorising, which is kept), recurring expenses and the accounts counted in safe-to-spend of
// bank/; the budgets (DemoBudgets.h), the pay-period planner (DemoPeriodOverview.h), the goals
// (DemoGoals.h), the game (DemoGame.h), the inbox (DemoInbox.h), the setup checklist, the friend
// groups (DemoFriendGroups.h), the notification switches; the income, forecast, daily,
// safe-to-spend and net-worth insights; the tags with the changes the user makes
// (DemoTagChanges.h); the shared budgets (DemoSharedBudgets.h), whose links the transactions name;
// the tax tools (DemoTax.h); the redemption of the assistant's handoff codes (DemoHandoff.h),
// whose charges then join the recurring expenses; and the widget token with the summary the
// widgets fetch with it, made of the same figures. The world of the demo user starts from the
// documents of `demo`; a data directory without them has the banking routes only. The world of one
// who starts afresh has their profile and nothing else of the demo user's until their bank is
// connected (DemoNewcomer.h); it is made at their first request. The year ends on the day of
// `today` when it is read, which follows the zone a PATCH of auth/user/ reports. Pages of
// transactions link to their neighbours with absolute URLs on the host the request named, as a real
// service does; relative to the base for a request without a Host header. A number of
// `transactions` gives both users a history of about that many instead of the year (DemoLedger.h),
// for measuring the application at scale.
void addRoutes(RouteTable &routes, const DemoData &demo,
               std::shared_ptr<const DemoFreshAccounts> freshAccounts,
               std::shared_ptr<DemoToday> today, std::size_t transactions = 0);

// The newest `count` transactions of a year that ends on one fixed afternoon (at most the whole
// year), or of a history of about `history` transactions at the density the fake serves with
// `transactions` (addRoutes), as the JSON text of one page of bank/transactions/; for
// benchmarks. Its links name http://127.0.0.1:8000/, where scripts/run serves the fake.
// Throws std::invalid_argument for a count below 1.
std::string transactionPage(int count, std::size_t history = 0);

} // namespace Fake::DemoUser
