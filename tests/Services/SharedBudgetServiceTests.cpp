#include "Services/SharedBudgetService.h"

#include "Platform/Decimal.h"
#include "ServiceOverFake.h"
#include "Services/BankingService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using Kind = DecodingError::Kind;

namespace {

Decimal amount(const QString &text)
{
    const auto value = Decimal::fromString(text);
    EXPECT_TRUE(value) << text.toStdString();
    return value.value_or(Decimal());
}

class SharedBudgetServiceTest : public ::testing::Test
{
protected:
    // The refusal the call ends in; a default refusal, after a test failure, when it ends
    // otherwise.
    CodedRefusal refusalOf(QCoro::Task<> call)
    {
        try {
            runTask(std::move(call));
            ADD_FAILURE() << "the call was not refused";
        } catch (const CodedRefusal &refusal) {
            return refusal;
        }
        return CodedRefusal(0, std::nullopt, std::nullopt, {}, std::nullopt);
    }

    ServiceOverFake<SharedBudgetService> m_fake;
    SharedBudgetServicing &m_service = m_fake.service();
};

TEST_F(SharedBudgetServiceTest, EveryRequirementSendsItsRouteAndReadsTheDemoAnswer)
{
    // A grocery purchase of the demo user that no budget counts yet, for the link and unlink.
    BankingService banking(m_fake.client());
    FilteredTransactionsServicing &transactions = banking;
    const auto groceries = runTask(transactions.fetchFilteredTransactions(
            {.direction = TransactionDirection::moneyOut, .category = BudgetCategory::groceries},
            true, 200, 0, {}));
    const auto unlinked = std::ranges::find_if(
            groceries.results, [](const Transaction &listed) { return !listed.sharedBudgetId; });
    ASSERT_NE(unlinked, groceries.results.end());
    const QString purchase = unlinked->id;
    const std::string purchasePath = "/shared-budgets/sb-household/links/"
            + QString::fromLatin1(QUrl::toPercentEncoding(purchase)).toStdString() + "/";

    // In an order the demo's budgets allow: each call changes what the next ones find.
    const ServiceOverFake<SharedBudgetService>::Route<SharedBudgetServicing> routes[] = {
            {"setConsent", [](auto &s) { return s.setConsent(true, {}); }, "POST",
             "/shared-budgets/consent/"},
            {"create",
             [](auto &s) {
                 return completion(
                         s.create(u"Groceries"_s, u"Groceries"_s, u"800"_s, u"monthly"_s, {}));
             },
             "POST", "/shared-budgets/"},
            {"detail", [](auto &s) { return completion(s.detail(u"sb-household"_s, {})); }, "GET",
             "/shared-budgets/sb-household/"},
            {"update",
             [](auto &s) {
                 return completion(s.update(u"sb-household"_s, {.name = u"Food"_s}, {}));
             },
             "PATCH", "/shared-budgets/sb-household/"},
            {"removeMember",
             [](auto &s) { return s.removeMember(u"sb-household"_s, u"sb-household-m2"_s, {}); },
             "DELETE", "/shared-budgets/sb-household/members/sb-household-m2/"},
            {"createInvite",
             [](auto &s) { return completion(s.createInvite(u"sb-household"_s, {})); }, "POST",
             "/shared-budgets/sb-household/invites/"},
            {"previewInvite",
             [](auto &s) { return completion(s.previewInvite(u"BOOKCLUB"_s, {})); }, "GET",
             "/shared-budgets/invites/BOOKCLUB/"},
            {"join", [](auto &s) { return completion(s.join(u"BOOKCLUB"_s, {})); }, "POST",
             "/shared-budgets/join/"},
            {"transferOwnership",
             [](auto &s) {
                 return completion(
                         s.transferOwnership(u"sb-dinners-own"_s, u"sb-dinners-own-m2"_s, {}));
             },
             "POST", "/shared-budgets/sb-dinners-own/transfer-ownership/"},
            {"leave", [](auto &s) { return s.leave(u"sb-dinners-own"_s, {}); }, "POST",
             "/shared-budgets/sb-dinners-own/leave/"},
            {"link", [&](auto &s) { return completion(s.link(u"sb-household"_s, purchase, {})); },
             "POST", "/shared-budgets/sb-household/links/"},
            {"unlink",
             [&](auto &s) { return completion(s.unlink(u"sb-household"_s, purchase, {})); },
             "DELETE", purchasePath},
            {"bulkLink",
             [](auto &s) { return completion(s.bulkLink(u"sb-household"_s, {}, false, {})); },
             "POST", "/shared-budgets/sb-household/links/apply/"},
            {"transactions",
             [](auto &s) {
                 return completion(s.transactions(u"sb-household"_s, u"current"_s, 20, 40, {}));
             },
             "GET", "/shared-budgets/sb-household/transactions/?period=current&limit=20&offset=40"},
            {"delete", [](auto &s) { return s.delete_(u"sb-household"_s, {}); }, "DELETE",
             "/shared-budgets/sb-household/"},
            {"consent", [](auto &s) { return completion(s.consent({})); }, "GET",
             "/shared-budgets/consent/"},
            {"list", [](auto &s) { return completion(s.list({})); }, "GET", "/shared-budgets/"},
    };
    m_fake.expectRoutes(routes);
}

// The demo budget is worked out by the fake: its figures must add up the way the service's do.
TEST_F(SharedBudgetServiceTest, TheDemoBudgetAddsUpAcrossItsAnswers)
{
    const auto list = runTask(m_service.list({}));
    const auto detail = runTask(m_service.detail(u"sb-household"_s, {}));
    const auto page
            = runTask(m_service.transactions(u"sb-household"_s, detail.periodStart, 100, 0, {}));

    const auto listed = std::ranges::find(list.budgets, detail.id, &SharedBudgetSummary::id);
    ASSERT_NE(listed, list.budgets.end());
    const auto &summary = *listed;
    EXPECT_EQ(summary.id, detail.id);
    EXPECT_EQ(summary.name, detail.name);
    EXPECT_EQ(summary.limit, detail.limit);
    EXPECT_EQ(summary.spent, detail.spent);
    EXPECT_EQ(summary.percentUsed, detail.percentUsed);
    EXPECT_EQ(summary.period, detail.period);
    EXPECT_EQ(summary.periodStart, detail.periodStart);
    EXPECT_EQ(summary.periodEnd, detail.periodEnd);
    EXPECT_EQ(summary.daysLeft, detail.daysLeft);
    EXPECT_EQ(summary.memberCount,
              std::ranges::count_if(detail.members, &SharedBudgetMember::isActive));
    EXPECT_EQ(summary.isOwner, detail.isOwner);
    EXPECT_EQ(amount(detail.limit) - amount(detail.spent), amount(detail.remaining));

    int splitPercents = 0;
    int spentShares = 0;
    Decimal contributions;
    for (const auto &member : detail.members) {
        SCOPED_TRACE(member.displayName.toStdString());
        splitPercents += member.splitPercent;
        spentShares += member.spentSharePercent;
        contributions += amount(member.contribution);
        EXPECT_EQ(amount(member.shareOfLimit),
                  (amount(detail.limit) * Decimal::fromInt(member.splitPercent))
                          .divided(Decimal::fromInt(100), 2, RoundingMode::plain));
        const bool inSplit = std::ranges::any_of(detail.split.shares, [&](const auto &share) {
            return share.memberId == member.id && share.percent == member.splitPercent;
        });
        EXPECT_TRUE(inSplit);
    }
    EXPECT_EQ(splitPercents, 100);
    EXPECT_EQ(spentShares, 100);
    EXPECT_EQ(contributions, amount(detail.spent));

    EXPECT_EQ(page.currency, detail.currency);
    EXPECT_EQ(page.periodStart, detail.periodStart);
    EXPECT_EQ(page.count, page.transactions.size());
    int mine = 0;
    for (const auto &member : detail.members) {
        Decimal counted;
        for (const auto &transaction : page.transactions) {
            if (transaction.member.id != member.id)
                continue;
            const Decimal value = amount(transaction.amount.value_or(QString()));
            counted += transaction.isRefund ? -value : value;
            mine += transaction.isMine && member.isCurrentUser;
        }
        EXPECT_EQ(counted, amount(member.contribution)) << member.displayName.toStdString();
    }
    EXPECT_EQ(mine, detail.myLinkedCount);
}

TEST_F(SharedBudgetServiceTest, EveryStatusOutside2xxIsARefusalWithTheServicesCode)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        CodedRefusal refusal;
        bool retryable;
    } cases[] = {
            {"the owner may not leave",
             Fake::Answer::json(
                     {{"error", "owner_cannot_leave"}, {"detail", "Hand the budget over first."}},
                     403),
             CodedRefusal(403, u"owner_cannot_leave"_s, u"Hand the budget over first."_s, {},
                          std::nullopt),
             false},
            {"a conflict that clears by itself",
             Fake::Answer::json({{"error", "retry_later"}}, 409),
             CodedRefusal(409, u"retry_later"_s, std::nullopt, {}, std::nullopt), true},
            {"a busy transaction", Fake::Answer::json({{"error", "transaction_busy"}}, 409),
             CodedRefusal(409, u"transaction_busy"_s, std::nullopt, {}, std::nullopt), true},
            {"another conflict", Fake::Answer::json({{"error", "budget_full"}}, 409),
             CodedRefusal(409, u"budget_full"_s, std::nullopt, {}, std::nullopt), false},
            {"fields named beside the code",
             Fake::Answer::json({{"error", "invalid"}, {"name", {"Too long."}}}, 400),
             CodedRefusal(400, u"invalid"_s, std::nullopt, {u"name"_s}, std::nullopt), false},
            {"a body that is not JSON",
             {.status = 502, .body = "<html>Bad gateway</html>", .contentType = "text/html"},
             CodedRefusal(502, std::nullopt, std::nullopt, {}, std::nullopt),
             false},
            {"an empty body",
             {.status = 503, .body = {}, .contentType = std::nullopt},
             CodedRefusal(503, std::nullopt, std::nullopt, {}, std::nullopt),
             false},
            {"the first status past 2xx", Fake::Answer::json({{"error", "moved"}}, 300),
             CodedRefusal(300, u"moved"_s, std::nullopt, {}, std::nullopt), false},
            {"a 404", Fake::Answer::json({{"detail", "Not found."}}, 404),
             CodedRefusal(404, std::nullopt, u"Not found."_s, {}, std::nullopt), false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.fake.script("POST", "shared-budgets/{id}/leave/", testCase.answer);
        const CodedRefusal refusal = refusalOf(m_service.leave(u"sb-1"_s, {}));
        EXPECT_TRUE(refusal == testCase.refusal)
                << refusal.statusCode() << " " << refusal.code().value_or(u"-"_s).toStdString()
                << " " << refusal.message().value_or(u"-"_s).toStdString();
        EXPECT_EQ(refusal.isRetryableConflict(), testCase.retryable);
    }
}

TEST_F(SharedBudgetServiceTest, A2xxAnswerIsReadAsTheAnswerAndOnlyThat)
{
    const auto demo = nlohmann::json::parse(
            m_fake.fake.routeAnswer("GET", "shared-budgets/sb-household/")->body);
    auto withExtraKey = demo;
    withExtraKey["theme"] = "green";
    auto withoutMembers = demo;
    withoutMembers.erase("members");

    const struct
    {
        const char *name;
        Fake::Answer answer;
        // None when the answer reads.
        std::optional<Kind> failure;
    } cases[] = {
            {"the last 2xx status", Fake::Answer::json(demo, 299), std::nullopt},
            {"a key the budget does not know", Fake::Answer::json(withExtraKey), std::nullopt},
            {"no content",
             {.status = 204, .body = {}, .contentType = std::nullopt},
             Kind::dataCorrupted},
            {"a required key missing", Fake::Answer::json(withoutMembers), Kind::keyNotFound},
            {"a list instead of the budget", Fake::Answer::json(nlohmann::json::array()),
             Kind::typeMismatch},
    };
    const auto expected = runTask(m_service.detail(u"sb-household"_s, {}));
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.fake.script("GET", "shared-budgets/{id}/", testCase.answer);
        try {
            const auto detail = runTask(m_service.detail(u"sb-household"_s, {}));
            EXPECT_FALSE(testCase.failure) << "read an answer that should fail";
            EXPECT_EQ(detail, expected);
        } catch (const DecodingError &error) {
            EXPECT_EQ(std::optional(error.kind()), testCase.failure) << error.what();
        }
    }
}

TEST_F(SharedBudgetServiceTest, RequirementsWithoutAResultIgnoreTheBody)
{
    m_fake.fake.script("DELETE", "shared-budgets/{id}/",
                       {.status = 204, .body = {}, .contentType = std::nullopt});
    EXPECT_NO_THROW(runTask(m_service.delete_(u"sb-1"_s, {})));

    m_fake.fake.script("POST", "shared-budgets/{id}/leave/", {.body = "not JSON at all"});
    EXPECT_NO_THROW(runTask(m_service.leave(u"sb-1"_s, {})));
}

TEST_F(SharedBudgetServiceTest, AnUnauthorisedAnswerIsTheClientsErrorNotARefusal)
{
    m_fake.fake.script("GET", "shared-budgets/{id}/",
                       Fake::Answer::json({{"error", "not_authenticated"}}, 401),
                       FakeService::Repeat::Always);
    try {
        runTask(m_service.detail(u"sb-1"_s, {}));
        ADD_FAILURE() << "the call succeeded";
    } catch (const APIError &) {
        SUCCEED();
    } catch (const CodedRefusal &refusal) {
        ADD_FAILURE() << "refused with " << refusal.statusCode();
    }
}

TEST_F(SharedBudgetServiceTest, ABulkLinkWithoutFiltersSendsTheDryRunFlagAlone)
{
    runTask(m_service.bulkLink(u"sb-household"_s, {}, true, {}));
    EXPECT_EQ(m_fake.lastRequest("POST", "shared-budgets/{id}/links/apply/").jsonBody(),
              (nlohmann::json {{"dryRun", true}}));
}

} // namespace
