// The fake service's answers in the user area are what local runs and view-model tests see: they
// must decode, or every screen over them only ever shows its load error.
#include "Models/BudgetSuggestion.h"
#include "Models/CategoryBudget.h"
#include "Models/ChallengeDefinition.h"
#include "Models/CharityPartner.h"
#include "Models/CurrentQuest.h"
#include "Models/DonationHistoryResponse.h"
#include "Models/FriendGroupBoard.h"
#include "Models/FriendGroupConsentState.h"
#include "Models/FriendGroupInvite.h"
#include "Models/FriendGroupInvitePreview.h"
#include "Models/FriendGroupList.h"
#include "Models/LeaderboardResponse.h"
#include "Models/Mission.h"
#include "Models/PeriodOverview.h"
#include "Models/PerkDefinition.h"
#include "Models/TriviaQuestion.h"
#include "Models/TriviaResult.h"
#include "Models/UserChallenge.h"

#include "FakeService.h"

#include "Platform/Decoder.h"
#include "TestSupport/OrdinaryTime.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// Asks the service for one route and decodes the body as T. A missing route or a body that does
// not decode throws, which ends the calling test as failed, so a call whose result is discarded
// still checks the route, the status and the decoding.
template<typename T>
T decodeRouteAnswer(const FakeService &service, std::string_view path,
                    std::string_view method = "GET", std::string body = {})
{
    const std::optional<Fake::Answer> answer = service.routeAnswer(method, path, std::move(body));
    if (!answer)
        throw std::runtime_error("no route answers " + std::string(method) + " "
                                 + std::string(path));
    // Any status below 300 passes, so a POST may answer 201 as well as 200. ASSERT_LT cannot stand
    // here, because it returns without a value and this function returns T.
    EXPECT_LT(answer->status, 300) << answer->body;
    return Decoder::parse(QByteArray::fromStdString(answer->body)).value<T>();
}

TEST(FakeUserAnswersTest, DecodeUnderTheBudgetAndPlannerRecords)
{
    // Each test builds a service of its own, so nothing posted in one test can affect another.
    const FakeService service {TestSupport::ordinaryServiceTime()};

    const auto budgets = decodeRouteAnswer<QList<CategoryBudget>>(service, "user/budgets/");
    // An empty list would decode without a single CategoryBudget being read, so the list must hold
    // something for the decoding to count.
    EXPECT_FALSE(budgets.isEmpty());

    const auto suggestions
            = decodeRouteAnswer<QList<BudgetSuggestion>>(service, "user/budgets/suggestions/");
    // Ends the test on an empty list, over which the loop below would pass without checking
    // anything.
    ASSERT_FALSE(suggestions.isEmpty());
    for (const BudgetSuggestion &suggestion : suggestions)
        EXPECT_TRUE(suggestion.missingPeriods().isEmpty())
                << "the service drops an incomplete suggestion: "
                << suggestion.category.toStdString();

    const auto overview = decodeRouteAnswer<PeriodOverview>(service, "user/period-overview/");
    EXPECT_FALSE(overview.expenseItems.isEmpty());
}

TEST(FakeUserAnswersTest, DecodeUnderTheGameRecords)
{
    const FakeService service {TestSupport::ordinaryServiceTime()};

    // The home screen's missions and quest sections show something in a local run.
    EXPECT_TRUE(decodeRouteAnswer<std::optional<Mission>>(service, "user/gamification/mission/"));
    // Unlike the single mission above, which may decode to an empty optional, this route answers
    // with a list, and it needs at least one entry.
    EXPECT_FALSE(
            decodeRouteAnswer<QList<Mission>>(service, "user/gamification/missions/").isEmpty());
    EXPECT_TRUE(decodeRouteAnswer<std::optional<CurrentQuest>>(service,
                                                               "user/gamification/current-quest/"));

    const auto perks = decodeRouteAnswer<QList<PerkDefinition>>(service, "user/marketplace/perks/");
    // One and the same perk must be owned and have an expiry; an owned perk without one beside
    // another that expires does not satisfy this.
    EXPECT_TRUE(std::any_of(perks.begin(), perks.end(), [](const PerkDefinition &perk) {
        return perk.isOwned && perk.expiresAt;
    })) << "an owned perk with its expiry";

    const auto charities = decodeRouteAnswer<QList<CharityPartner>>(service, "user/charities/");
    EXPECT_TRUE(std::any_of(charities.begin(), charities.end(), [](const CharityPartner &charity) {
        return charity.contributedText().has_value();
    }));
    // The donation itself is not compared: the call passes when the status is below 300 and the
    // body decodes as a CharityDonation.
    decodeRouteAnswer<CharityDonation>(service, "user/donations/", "POST",
                                       R"({"charityId": "charity-coasts", "coins": 20})");
    EXPECT_FALSE(decodeRouteAnswer<DonationHistoryResponse>(service, "user/donations/history/")
                         .results.isEmpty());

    EXPECT_FALSE(
            decodeRouteAnswer<QList<ChallengeDefinition>>(service, "user/challenges/available/")
                    .isEmpty());
    // Slug and status must match on the same challenge, so a daily trivia in another state beside
    // some other active challenge is not enough.
    const auto active = decodeRouteAnswer<QList<UserChallenge>>(service, "user/challenges/active/");
    EXPECT_TRUE(std::any_of(active.begin(), active.end(), [](const UserChallenge &challenge) {
        return challenge.challengeSlug == u"daily_trivia" && challenge.status == u"active";
    })) << "the daily trivia under way";
    decodeRouteAnswer<UserChallenge>(service, "user/challenges/review_week/enroll/", "POST");
    // Must stay ahead of the purchase below and use the same service, since the coins it brings
    // pay for the perk.
    decodeRouteAnswer<UserChallenge>(service, "user/challenges/daily_checkin/complete/", "POST");
    // The check-in's new level brings the coins for a perk.
    EXPECT_TRUE(decodeRouteAnswer<PerkDefinition>(service, "user/marketplace/purchase/", "POST",
                                                  R"({"perkId": "spending_insights_7d"})")
                        .isOwned);
    // Four options give the indexes 0 to 3, which the table of outcomes below goes through one by
    // one.
    EXPECT_EQ(decodeRouteAnswer<TriviaQuestion>(service, "user/challenges/trivia/today/")
                      .options.size(),
              4);
    // Each option leads to an outcome of its own; a body without the answer is refused.
    const struct
    {
        int answerIndex;
        int status;
        // Compared only for a status of 200, so the false values in the row for index 3 are never
        // read.
        bool correct;
        // Separate from correct: indexes 0 and 1 are both right answers, but only 0 brings a
        // challenge with its result.
        bool carriesChallenge;
    } outcomes[] = {{0, 200, true, true},
                    {1, 200, true, false},
                    {2, 200, false, false},
                    {3, 503, false, false}};
    for (const auto &outcome : outcomes) {
        SCOPED_TRACE(outcome.answerIndex);
        // Calls the route directly because decodeRouteAnswer would count the 503 expected for
        // index 3 as a failure. The nested braces build a JSON object, as each inner pair starts
        // with a string; for index 0 the body is
        // {"answerIndex":0,"questionId":"trivia-sinking-fund"}.
        const auto answer
                = service.routeAnswer("POST", "user/challenges/trivia/answer/",
                                      nlohmann::json {{"questionId", "trivia-sinking-fund"},
                                                      {"answerIndex", outcome.answerIndex}}
                                              .dump());
        // Guards the dereferences below; without a route the whole test ends here, not just this
        // outcome.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, outcome.status);
        // A refusal has no TriviaResult to decode, so for index 3 the status is the whole check.
        if (outcome.status != 200)
            continue;
        const auto result
                = Decoder::parse(QByteArray::fromStdString(answer->body)).value<TriviaResult>();
        EXPECT_EQ(result.correct, outcome.correct);
        EXPECT_EQ(result.challenge.has_value(), outcome.carriesChallenge);
    }
    EXPECT_EQ(service.routeAnswer("POST", "user/challenges/trivia/answer/", "{}")->status, 400);

    const auto weekly = decodeRouteAnswer<LeaderboardResponse>(service, "user/leaderboard/weekly/");
    EXPECT_TRUE(std::none_of(weekly.entries.begin(), weekly.entries.end(),
                             [](const LeaderboardEntry &entry) { return entry.isCurrentUser; }))
            << "a board the user is not on";
    decodeRouteAnswer<LeaderboardResponse>(service, "user/leaderboard/monthly/");

    EXPECT_FALSE(
            decodeRouteAnswer<FriendGroupList>(service, "user/friend-groups/").groups.isEmpty());
    // Reading, creating and joining a group must all answer with a board that has entries. Each
    // tuple deduces to three const char pointers, and the braced list needs that common type; a
    // std::string in one row would stop it compiling.
    for (const auto &[method, path, body] :
         {std::tuple {"GET", "user/friend-groups/group-flat/", ""},
          std::tuple {"POST", "user/friend-groups/", R"({"name": "Cousins"})"},
          std::tuple {"POST", "user/friend-groups/join/", R"({"code": "CLIMBERS"})"}}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(
                decodeRouteAnswer<FriendGroupBoard>(service, path, method, body).entries.isEmpty());
    }
    // These last three answers only have to arrive with a status below 300 and decode; their
    // contents are not compared.
    decodeRouteAnswer<FriendGroupInvite>(service, "user/friend-groups/group-flat/invites/", "POST");
    decodeRouteAnswer<FriendGroupInvitePreview>(service, "user/friend-groups/invites/CLIMBERS/");
    decodeRouteAnswer<FriendGroupConsentState>(service, "user/friend-groups/consent/");
}

} // namespace
