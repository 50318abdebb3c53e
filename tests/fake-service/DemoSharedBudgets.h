// The demo user's shared budgets, kept for the service's life as a real service keeps them, so
// that a reload shows every create, join, change, link and removal. On the first request the demo
// holds, in the current period:
// - "Household groceries", which the user owns with Sam, while Priya has left (an inactive
//   member whose spending still counts); more than 50 purchases, among them the user's latest
//   grocery purchases of the period and the one of them her ledger shows two refunds for;
// - two budgets named "Dinners out": one the user owns, one Lena owns and the user joined;
// - "Book club snacks", which the user is not in, joined with the invite code "BOOKCLUB".
// A page after the first starts again with the purchase the page before ended with, as a list
// that moved while it was paged does. While sharing is turned off, or the user has not yet agreed
// to it, every route but the consent answers 403 "consent_required"; a budget the user is not in
// is answered 404. Refusals carry the service's codes ({"error": code}). A user who starts afresh
// (the newcomer) has no shared budget and has not yet answered the consent; only the invite code
// "BOOKCLUB" is there to join. Safe to use from any thread.
#pragma once

#include "DemoLedger.h"
#include "RouteTable.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Fake {

class DemoSharedBudgets
{
public:
    enum class Start {
        demo, // the demo's budgets, sharing agreed
        afresh, // no budget of the user's own, the consent unanswered
    };

    // The year is asked for on the first request, not before: drawing it takes a moment.
    // `userName` is how the budgets name the user to the other members.
    DemoSharedBudgets(DemoYear year, std::string userName, Start start);

    // Adds the shared-budget routes to the table, where they win over those already in it; the
    // consent's disclosure stays the one the table answered.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoSharedBudgets> budgets);

    // The user's part of a shared budget they are in.
    struct Share
    {
        std::string id;
        std::string name;
        std::string category;
        // The user's split of the limit, as a month's amount.
        Cents monthly = 0;
    };

    // The shared budgets the user is in, while sharing is on.
    std::vector<Share> userShares();
    // Whether the user shares a budget with someone still in it.
    bool sharesWithOthers();

    // The budget each of the user's linked transactions, and each refund that came with them,
    // counts in, by transaction id.
    std::map<std::string, std::string> ownLinks();
    // Raised by every change of the links, so that a copy of the year made for them can be kept
    // until it is out of date.
    unsigned long linkVersion();

private:
    struct Member
    {
        std::string id;
        std::string displayName;
        bool isUser = false;
        bool isActive = true;
        // Removed by the owner, who alone could let them back.
        bool wasRemoved = false;
    };

    struct Purchase
    {
        std::string id;
        std::string memberId;
        std::string merchant;
        std::chrono::sys_days day;
        Cents amount = 0;
        std::string category;
        std::optional<Cents> foreignAmount;
        // The purchase a refund gives money back for; empty for a purchase.
        std::string refundOf;
    };

    struct Budget
    {
        std::string id;
        std::string name;
        std::string category;
        Cents limit = 0;
        std::string period;
        std::string ownerId;
        std::vector<Member> members;
        // Newest first.
        std::vector<Purchase> purchases;
        // Percent by member id; empty for an equal split.
        std::map<std::string, int> customShares;
        std::map<std::string, std::string> invites;
    };

    struct Period
    {
        std::chrono::sys_days first;
        std::chrono::sys_days last;
    };

    // Answers 403 "consent_required" while sharing is off, else what `act` answers.
    Answer handle(const std::function<Answer()> &act);
    // Draws the demo's budgets from the year on first use; under the lock.
    void seedOnce();
    void seed(const DemoLedger &year);

    Answer list(const RecordedRequest &request) const;
    Answer create(const RecordedRequest &request);
    Answer detail(const RecordedRequest &request) const;
    Answer update(const RecordedRequest &request);
    Answer remove(const RecordedRequest &request);
    Answer leave(const RecordedRequest &request);
    Answer removeMember(const RecordedRequest &request);
    Answer transferOwnership(const RecordedRequest &request);
    Answer createInvite(const RecordedRequest &request);
    Answer revokeInvite(const RecordedRequest &request);
    Answer previewInvite(const RecordedRequest &request) const;
    Answer join(const RecordedRequest &request);
    Answer link(const RecordedRequest &request);
    Answer unlink(const RecordedRequest &request);
    Answer bulkLink(const RecordedRequest &request);
    Answer transactions(const RecordedRequest &request) const;

    Budget *userBudget(const std::string &id);
    const Budget *userBudget(const std::string &id) const;
    const Member *userMember(const Budget &budget) const;
    Period periodOf(const Budget &budget) const;
    std::vector<const Purchase *> periodPurchases(const Budget &budget) const;
    Cents spent(const Budget &budget) const;
    std::map<std::string, int> splitPercents(const Budget &budget) const;
    nlohmann::json summaryJson(const Budget &budget) const;
    nlohmann::json detailJson(const Budget &budget) const;
    static std::map<std::string, int> spentSharePercents(const Budget &budget,
                                                         std::map<std::string, Cents> contributions,
                                                         Cents total);
    nlohmann::json purchaseJson(const Budget &budget, const Purchase &purchase) const;
    // The budget the user's transaction counts in, if any.
    const Budget *linkedBudget(const std::string &transactionId) const;
    // Adds the user's transaction and its refunds to the budget; gives how many refunds came.
    int addOwnPurchase(Budget &budget, const DemoLedger::Transaction &transaction);
    std::string nextId(const std::string &prefix);

    const DemoYear m_year;
    mutable std::mutex m_mutex;
    std::shared_ptr<const DemoLedger> m_ledger;
    std::vector<Budget> m_budgets;
    // The refunds of the user's purchases, which move with them, by purchase id.
    std::map<std::string, std::vector<Purchase>> m_refunds;
    const std::string m_userName;
    const Start m_start;
    // None until the user answers.
    std::optional<bool> m_consentGranted;
    int m_lastId = 0;
    unsigned long m_linkVersion = 0;
};

} // namespace Fake
