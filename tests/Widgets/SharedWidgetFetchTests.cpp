/*
 * Runs the widget's summary fetch against a scripted HTTP server on this computer and checks what
 * comes out. credentialFor points a credential at that server, the fixture's fetch runs the
 * request to its end, and kindOf reduces the outcome to a Kind that a table can name.
 * requestSummary and mayCarryToken are also called directly, where the request itself or the
 * refusal to make one is the point. The last two tests turn to an owner object, whose run shares
 * one flight among callers with the same token.
 */
#include "Widgets/SharedWidgetFetch.h"

#include "Platform/BuildInfo.h"
#include "Shared/AnswerLimits.h"
#include "Shared/ClientHeaders.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RawHttpServer.h"
#include "TestSupport/RunTask.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SharedWidgetFetchTestsFile {

// Reads as a whole summary, so a case that pairs it with a refusing status shows that the status
// is judged and a good body does not rescue the answer.
const QByteArray summaryBody = R"({"generatedAt":"2026-01-24T08:15:02Z","currency":"AUD",
    "hasBank":true,"refreshAfterSeconds":600,"safeToSpend":{"available":false},
    "budgets":[],"bills":[]})";

// The moment is fixed at 2033-05-18T03:33:20Z, so the credential does not vary with the clock of
// the machine running the tests.
WidgetCredential credentialFor(const QUrl &baseURL, const QString &token = u"widget-token"_s)
{
    return {token, QDateTime::fromSecsSinceEpoch(2'000'000'000, QTimeZone::utc()), baseURL};
}

// The order must be that of the alternatives in WidgetFetchOutcome::value, because kindOf casts
// the variant's index straight to this type. An alternative added or moved there has to be added
// or moved here, or the tables compare the wrong kinds.
enum class Kind { summary, updateRequired, signedOut, failed };

Kind kindOf(const WidgetFetchOutcome &outcome)
{
    return Kind(outcome.value.index());
}

class SharedWidgetFetchTests : public LanguageTest
{
protected:
    // Blocks until the fetch has finished. The false says that this is not a release build; a
    // release build would refuse the test server's plain http address before sending.
    WidgetFetchOutcome fetch(const WidgetCredential &credential,
                             std::optional<QString> appVersion = u"3.1.0"_s)
    {
        return TestSupport::runTask(
                SharedWidgetFetch::fetchSummary(credential, network, std::move(appVersion), false));
    }

    // gtest builds the fixture anew for each test, so no connection carries over, and the manager
    // outlives the servers and tasks local to a test's body.
    QNetworkAccessManager network;
};

TEST_F(SharedWidgetFetchTests, ClassifiesEveryKindOfAnswer)
{
    // Both bodies carry the same status text. The second has another code and no storeUrl, and
    // with it a 426 is an ordinary failure instead of a request to update.
    const QByteArray refusal
            = R"({"code":"app_update_required","status":"update_required","storeUrl":"https://example.com/get"})";
    const QByteArray otherRefusal = R"({"code":"too_old","status":"update_required"})";
    // 299 and 300 stand on either side of the end of the success range: the same body is a summary
    // at 299 and a failure at 300. Success alone is not enough, since 204 has nothing to read and
    // the HTML page is not JSON.
    const struct
    {
        int status;
        QByteArray body;
        Kind expected;
    } cases[] = {
            {401, summaryBody, Kind::signedOut}, {426, refusal, Kind::updateRequired},
            {426, otherRefusal, Kind::failed},   {200, summaryBody, Kind::summary},
            {299, summaryBody, Kind::summary},   {204, {}, Kind::failed},
            {300, summaryBody, Kind::failed},    {200, "<html>down</html>", Kind::failed},
            {503, summaryBody, Kind::failed},
    };
    for (const auto &scenario : cases) {
        TestSupport::RawHttpServer server([&](const TestSupport::RawRequest &) {
            TestSupport::RawAnswer answer;
            answer.status = scenario.status;
            answer.body = scenario.body;
            return answer;
        });
        const auto outcome = fetch(credentialFor(server.baseUrl()));
        EXPECT_EQ(kindOf(outcome), scenario.expected)
                << scenario.status << " " << scenario.body.constData();
        if (scenario.expected == Kind::updateRequired) {
            // EXPECT_EQ above does not leave the loop, so if another kind came back std::get would
            // throw here and gtest would report the exception.
            EXPECT_EQ(std::get<WidgetFetchOutcome::UpdateRequired>(outcome.value).url,
                      QUrl(u"https://example.com/get"_s));
        }
    }
}

// The summary is read under a bound, the client's for JSON answers unless given another: an
// answer past it, or a head that declares one, fails at once, and no part of it is read as a
// summary.
TEST_F(SharedWidgetFetchTests, AnAnswerPastItsBoundFailsAtOnce)
{
    const qint64 limit = 1000;
    QByteArray atLimit = summaryBody;
    // JSON allows blanks after its last bracket, so the padded body still reads as a summary at
    // exactly 1000 bytes. summaryBody has to stay shorter than the limit, or nothing is padded and
    // the case no longer sits on the bound.
    atLimit.append(QByteArray(limit - atLimit.size(), ' '));
    const struct
    {
        const char *name;
        TestSupport::RawAnswer answer;
        // Without a value the call omits its last argument and the default bound holds,
        // AnswerLimits' json. The declaring case claims one byte more than that; the chunked case
        // really sends 1000 bytes more.
        std::optional<qint64> answerLimit;
        Kind expected;
    } cases[] = {
            {"at the bound", {.body = atLimit}, limit, Kind::summary},
            {"a byte past it", {.body = atLimit + ' '}, limit, Kind::failed},
            // Each of these would wait out the minute's time-out if the fetch read on.
            {"a byte past it, its length undeclared, then silent",
             {.body = atLimit + ' ', .declaresLength = false, .stall = true},
             limit,
             Kind::failed},
            {"declaring more than the JSON bound, then silent",
             {.claimedLength = AnswerLimits {}.json + 1, .stall = true},
             std::nullopt,
             Kind::failed},
            {"past the JSON bound in 1 MiB chunks, then silent",
             {.body = atLimit + QByteArray(AnswerLimits {}.json, ' '),
              .chunkSize = 1024 * 1024,
              .stall = true},
             std::nullopt,
             Kind::failed},
    };
    for (const auto &scenario : cases) {
        SCOPED_TRACE(scenario.name);
        TestSupport::RawHttpServer server(
                [&](const TestSupport::RawRequest &) { return scenario.answer; });
        const auto credential = credentialFor(server.baseUrl());
        const WidgetFetchOutcome outcome = TestSupport::runTask(
                scenario.answerLimit
                        ? SharedWidgetFetch::fetchSummary(credential, network, u"3.1.0"_s, false,
                                                          *scenario.answerLimit)
                        : SharedWidgetFetch::fetchSummary(credential, network, u"3.1.0"_s, false));
        EXPECT_EQ(kindOf(outcome), scenario.expected);
    }
}

TEST_F(SharedWidgetFetchTests, SendsTheApplicationsHeadersInOrderWithTheStoredLanguage)
{
    // Has to come before the request: the distribution header checked at the end repeats the
    // suffix in this identifier.
    SharedIdentifiers::setBundleIdentifier(u"app.pelfin.Pelfin-setapp.Widgets"_s);
    storeChoice(u"es"_s);
    TestSupport::RawHttpServer server([](const TestSupport::RawRequest &) {
        TestSupport::RawAnswer answer;
        answer.body = summaryBody;
        return answer;
    });
    EXPECT_EQ(kindOf(fetch(credentialFor(server.baseUrl(), u"tok"_s))), Kind::summary);

    // Stops the test when nothing arrived, since first() may not be called on an empty list.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/bank/widgets/summary/");
    QList<QPair<QByteArray, QByteArray>> expected {{"Authorization", "Bearer tok"},
                                                   {"Accept", "application/json"}};
    // The expected platform headers come from the function itself, so this pins their place
    // between Accept and Accept-Language and not their values.
    expected += ClientHeaders::platform();
    expected.append(qMakePair(QByteArray("Accept-Language"), QByteArray("es")));
    expected.append(qMakePair(QByteArray("X-Pelfin-App-Version"), QByteArray("3.1.0")));
    QList<QPair<QByteArray, QByteArray>> sent;
    // Picks the expected headers out of what arrived, in the order of arrival, so those the
    // network library adds itself do not matter. Names match whatever their case and are stored in
    // the expected spelling; a header sent twice is listed twice and fails the comparison.
    for (const auto &header : request.headers) {
        for (const auto &wanted : expected) {
            if (header.first.compare(wanted.first, Qt::CaseInsensitive) == 0)
                sent.append({wanted.first, header.second});
        }
    }
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(request.header("X-Pelfin-Distribution"), QByteArray("setapp"));

    // requestSummary only builds the request, so the header can be read from it without another
    // round trip.
    const auto withoutToken = SharedWidgetFetch::requestSummary(credentialFor(server.baseUrl(), {}),
                                                                std::nullopt, false);
    EXPECT_EQ(withoutToken->rawHeader("Authorization"), QByteArray("Bearer "));
}

TEST_F(SharedWidgetFetchTests, LeavesOutTheVersionHeaderWithoutAVersion)
{
    TestSupport::RawHttpServer server([](const TestSupport::RawRequest &) {
        return TestSupport::RawAnswer {.body = summaryBody};
    });
    fetch(credentialFor(server.baseUrl()), std::nullopt);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests().first().header("X-Pelfin-App-Version"));
}

TEST_F(SharedWidgetFetchTests, AppendsTheSummaryPathWithOneSlash)
{
    // A host that may not have the token gives no request at all, with or without the final slash.
    // The joined path is therefore checked on the loopback address below, which a development
    // build accepts.
    for (const QString &base :
         {u"https://api.example.com/v2"_s, u"https://api.example.com/v2/"_s}) {
        const QUrl url(base);
        EXPECT_EQ(SharedWidgetFetch::requestSummary(credentialFor(url), {}, false), std::nullopt)
                << base.toStdString();
    }
    QUrl withoutSlash(u"http://127.0.0.1:8000/api"_s);
    QUrl withSlash(u"http://127.0.0.1:8000/api/"_s);
    EXPECT_EQ(SharedWidgetFetch::requestSummary(credentialFor(withoutSlash), {}, false)->url(),
              QUrl(u"http://127.0.0.1:8000/api/bank/widgets/summary/"_s));
    EXPECT_EQ(SharedWidgetFetch::requestSummary(credentialFor(withSlash), {}, false)->url(),
              QUrl(u"http://127.0.0.1:8000/api/bank/widgets/summary/"_s));
}

TEST_F(SharedWidgetFetchTests, SendsTheTokenOnlyToTheServiceOrThisComputerInDevelopment)
{
    const QString production = QString::fromUtf8(BuildInfo::productionApiHost.data(),
                                                 qsizetype(BuildInfo::productionApiHost.size()));
    // A release build accepts the production host over https and refuses it over http or with a
    // user name in the address. The loopback address passes only in a development build, which
    // still refuses other hosts, even over https.
    const struct
    {
        QString url;
        bool isReleaseBuild;
        bool allowed;
    } cases[] = {
            {u"https://"_s + production + u"/"_s, true, true},
            {u"http://"_s + production + u"/"_s, true, false},
            {u"https://elsewhere.example/"_s, false, false},
            {u"http://elsewhere"_s, false, false},
            {u"http://127.0.0.1:8000/"_s, false, true},
            {u"http://localhost:8000/"_s, true, false},
            {u"https://user:pw@"_s + production + u"/"_s, true, false},
    };
    for (const auto &scenario : cases)
        EXPECT_EQ(SharedWidgetFetch::mayCarryToken(QUrl(scenario.url), scenario.isReleaseBuild),
                  scenario.allowed)
                << scenario.url.toStdString();

    EXPECT_EQ(kindOf(fetch(credentialFor(QUrl(u"http://elsewhere"_s)))), Kind::failed);
}

TEST_F(SharedWidgetFetchTests, ConcurrentCallersShareOneFlightThatACancelledWaiterDoesNotStop)
{
    SharedWidgetFetch owner;
    int started = 0;
    TestSupport::RawHttpServer server([](const TestSupport::RawRequest &) {
        return TestSupport::RawAnswer {.body = summaryBody};
    });
    // Counts how often the owner really starts a fetch, apart from how often it is asked for one.
    const auto operation = [&] {
        ++started;
        return SharedWidgetFetch::fetchSummary(credentialFor(server.baseUrl()), network, u"3.1.0"_s,
                                               false);
    };
    Async::CancellationScope leaving;
    // Three callers ask before the test waits for a result, so the later two find the first one's
    // flight still open.
    auto first = owner.run(u"widget-token"_s, operation);
    auto second = owner.run(u"widget-token"_s, operation);
    auto cancelled = owner.run(u"widget-token"_s, operation, leaving.token());
    // Only the third caller leaves. Its own task throws, while the flight goes on and gives the
    // other two equal outcomes.
    leaving.cancel();
    EXPECT_THROW(TestSupport::runTask(std::move(cancelled)), Async::Cancelled);

    const auto firstOutcome = TestSupport::runTask(std::move(first));
    EXPECT_EQ(kindOf(firstOutcome), Kind::summary);
    EXPECT_EQ(TestSupport::runTask(std::move(second)), firstOutcome);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(server.requests().size(), 1);

    // The landed outcome is not kept for later callers: the same token starts a second operation.
    EXPECT_EQ(TestSupport::runTask(owner.run(u"widget-token"_s, operation)), firstOutcome);
    EXPECT_EQ(started, 2) << "a caller after the flight landed asks again";
}

TEST_F(SharedWidgetFetchTests, NeverJoinsAFlightMadeWithAnotherToken)
{
    SharedWidgetFetch owner;
    QList<QString> started;
    // Holds both operations open, so the second caller arrives while the first flight is under
    // way. If the first could finish at once, the test would not tell separate flights from
    // consecutive ones.
    TestSupport::Gate answer;
    const auto operationFor = [&](const QString &token) {
        // The captures live in the lambda object and not in the coroutine's frame, so they are
        // used up to the await and not after it.
        return [&started, &answer, token]() -> QCoro::Task<WidgetFetchOutcome> {
            started.append(token);
            co_await answer;
            co_return WidgetFetchOutcome {WidgetFetchOutcome::SignedOut {}};
        };
    };
    auto previousUser = owner.run(u"old"_s, operationFor(u"old"_s));
    auto nextUser = owner.run(u"new"_s, operationFor(u"new"_s));
    answer.open();
    TestSupport::runTask(std::move(previousUser));
    TestSupport::runTask(std::move(nextUser));
    EXPECT_EQ(started, (QList<QString> {u"old"_s, u"new"_s}));
}

} // namespace SharedWidgetFetchTestsFile
