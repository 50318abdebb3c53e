// The newcomer: the fake service's user for walking the onboarding against it. The sign-in
// newcomer@orvanta.example (DemoAccounts.h) opens a world of its own (DemoUser.h) with no bank
// connected, no budget, goal or shared budget, a game not yet played and no answer to any
// consent, in the arm of the onboarding experiment that asks for a bank ("bank_first").
//
// Connecting a bank goes as it does with the service: the consent link (POST
// bank/connections/auth-link/) names the bank's page, the page sends the browser back to the
// application with returnLink, and the application posts that link's query items to
// bank/callback/. A callback with the link's code connects the bank; any other is refused with
// {"success": false, "detail": <sentence>} and changes nothing. Until then the routes whose
// answers come from the bank answer the newcomer as the data directory's route tables do (empty
// pages and objects), or 404 where they have no route; from then on they answer with the demo
// user's year, which the bank brought along. The connection lasts as long as the service.
//
// The newcomer's requests are told apart by the access token of its sessions; every other request
// is the demo user's. Every account signed up while the fake runs (DemoFreshAccounts.h) is
// answered as the newcomer is, each with a bank of its own to connect.
#pragma once

#include "DemoFreshAccounts.h"
#include "RouteTable.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

namespace Fake::DemoNewcomer {

inline constexpr std::string_view email = "newcomer@orvanta.example";
inline constexpr std::string_view accessToken = "demo-access-newcomer-9d4b2a";
// The link the bank's consent page ends with when the user consents.
inline constexpr std::string_view returnLink = "lumbry://bank-connected?code=demo-consent-7c1e";

// A started session of the newcomer, as the sign-in answers carry it.
nlohmann::json session();
// The newcomer's profile before any change.
nlohmann::json profile();

// Wraps the routes of `routes` that answer for the signed-in user so that they answer each of
// `freshAccounts` as above: the experiments, the consent link and callback, and the bank's routes;
// routes the table lacks stay without. Must come after DemoUser::addRoutes. `withoutBank` holds
// the routes of the data directory's tables. A consent connects the bank of the account that
// gave it.
void addRoutes(RouteTable &routes, const RouteTable &withoutBank,
               std::shared_ptr<const DemoFreshAccounts> freshAccounts);

} // namespace Fake::DemoNewcomer
