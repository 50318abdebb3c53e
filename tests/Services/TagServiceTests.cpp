#include "Services/TagService.h"

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "ServiceOverFake.h"
#include "Services/BankingService.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RunTask.h"

#include <QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

class TagServiceTest : public ::testing::Test
{
protected:
    ServiceOverFake<TagService> m_fake;
    TagServicing &m_service = m_fake.service();
};

TEST_F(TagServiceTest, EveryRequirementSendsItsRouteAndReadsTheDemoAnswer)
{
    // The newest of the demo user's transactions, which the add and the remove tag.
    BankingService banking(m_fake.client());
    FilteredTransactionsServicing &transactions = banking;
    const auto newest = runTask(transactions.fetchFilteredTransactions({}, false, 1, 0, {}));
    ASSERT_FALSE(newest.results.isEmpty());
    const QString transaction = newest.results.first().id;
    const std::string path = "/tags/tag-1/transactions/"
            + QString::fromLatin1(QUrl::toPercentEncoding(transaction)).toStdString() + "/";

    const ServiceOverFake<TagService>::Route<TagServicing> routes[] = {
            {"create", [](auto &s) { return completion(s.create(u"Holiday"_s, {})); }, "POST",
             "/tags/"},
            {"add", [&](auto &s) { return completion(s.add(u"tag-1"_s, transaction, {})); }, "POST",
             path},
            {"remove", [&](auto &s) { return completion(s.remove(u"tag-1"_s, transaction, {})); },
             "DELETE", path},
            {"bulkApply", [](auto &s) { return completion(s.bulkApply(u"tag-1"_s, {}, true, {})); },
             "POST", "/tags/tag-1/apply/"},
            {"summary",
             [](auto &s) {
                 return completion(s.summary(QDate(2026, 2, 1), QDate(2026, 2, 28), {}));
             },
             "GET", "/tags/summary/?from_date=2026-02-01&to_date=2026-02-28"},
            {"reportOpened",
             [](auto &s) { return s.reportOpened(u"tag-1"_s, TagSurface::insights, {}); }, "POST",
             "/tags/tag-1/opened/"},
            {"list", [](auto &s) { return completion(s.list({})); }, "GET", "/tags/"},
    };
    m_fake.expectRoutes(routes);
}

TEST_F(TagServiceTest, TheOpeningIsReportedWithWhereItHappened)
{
    for (const auto surface : TagSurface::allCases()) {
        SCOPED_TRACE(surface.rawValue().toStdString());
        runTask(m_service.reportOpened(u"tag-2"_s, surface, {}));
        EXPECT_EQ(m_fake.lastRequest("POST", "tags/{tagID}/opened/").jsonBody(),
                  (nlohmann::json {{"source", surface.rawValue().toStdString()}}));
    }
}

TEST_F(TagServiceTest, AReportOfAnOpeningNeverFails)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
    } cases[] = {
            {"a refusal", Fake::Answer::json({{"error", "tag_not_found"}}, 404)},
            {"a fault of the service",
             {.status = 500, .body = "oops", .contentType = "text/plain"}},
            {"a conflict", Fake::Answer::json({{"error", "retry_later"}}, 409)},
            {"the connection dropped", {.dropConnection = true}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.fake.script("POST", "tags/{tagID}/opened/", testCase.answer);
        EXPECT_NO_THROW(runTask(m_service.reportOpened(u"tag-1"_s, TagSurface::home, {})));
    }
    EXPECT_NO_THROW(runTask(m_service.reportOpened(u""_s, TagSurface::home, {})))
            << "a tag id the path refuses";

    m_fake.fake.script("POST", "tags/{tagID}/opened/",
                       Fake::Answer::json({{"detail", "Signed out."}}, 401));
    m_fake.fake.script("POST", "auth/refresh/", Fake::Answer::json({{"detail", "Expired."}}, 401));
    EXPECT_NO_THROW(runTask(m_service.reportOpened(u"tag-1"_s, TagSurface::home, {})))
            << "the session is over";
    EXPECT_EQ(m_fake.fake.requestCount("POST", "auth/refresh/"), 1u);
}

TEST(TagServiceUnreachable, AReportOfAnOpeningToAnUnreachableServiceReturns)
{
    QUrl closed;
    {
        FakeService stopped {TestSupport::ordinaryServiceTime()};
        stopped.start();
        closed = QUrl(QString::fromStdString(stopped.baseUrl()));
    }
    APIClient client({std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
                      []() -> QCoro::Task<> { co_return; }, closed});
    TagService service(client);
    EXPECT_NO_THROW(runTask(service.reportOpened(u"tag-1"_s, TagSurface::transactions, {})));
}

// Days are sent as the days they are, in a time zone half an hour off UTC with summer time and a
// locale that writes digits and dates its own way.
class TagSummaryDaysTest : public TestSupport::ForeignLocaleAndZoneTest
{
protected:
    ServiceOverFake<TagService> m_fake;
};

TEST_F(TagSummaryDaysTest, EachBoundIsSentOnlyWhenGivenAsTheDayItNames)
{
    const struct
    {
        const char *name;
        std::optional<QDate> from;
        std::optional<QDate> to;
        std::string target;
    } cases[] = {
            {"neither", std::nullopt, std::nullopt, "/tags/summary/"},
            {"only the first", QDate(2026, 2, 1), std::nullopt,
             "/tags/summary/?from_date=2026-02-01"},
            {"only the last", std::nullopt, QDate(2026, 2, 28),
             "/tags/summary/?to_date=2026-02-28"},
            {"the days summer time starts and ends", QDate(2026, 4, 5), QDate(2026, 10, 4),
             "/tags/summary/?from_date=2026-04-05&to_date=2026-10-04"},
            {"the turn of the year", QDate(2025, 12, 31), QDate(2026, 1, 1),
             "/tags/summary/?from_date=2025-12-31&to_date=2026-01-01"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto summary = runTask(m_fake.service().summary(testCase.from, testCase.to, {}));
        EXPECT_EQ(m_fake.lastRequest("GET", "tags/summary/").target, testCase.target);
        EXPECT_EQ(summary.fromDate.has_value(), testCase.from.has_value());
        EXPECT_EQ(summary.toDate.has_value(), testCase.to.has_value());
    }
}

} // namespace
