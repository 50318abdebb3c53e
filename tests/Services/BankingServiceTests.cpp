/*
 * Drives BankingService against a fake HTTP service and checks the requests it sends, the answers
 * it decodes and the exceptions it raises. Each test scripts answers by method and path pattern,
 * runs the service's coroutine to its end with runTask, then reads back what the fake received;
 * answers scripted for the same route are used up in order, and unscripted requests get the demo
 * user's data. The export tests add a temporary folder, set through a static call before each test
 * and unset after it, and look at the files on disk. The last fixture checks how the next pay day
 * is read under a foreign locale and zone.
 */
#include "Services/BankingService.h"

#include "DemoUser.h"
#include "ServiceOverFake.h"
#include "Services/PageGathering.h"
#include "Services/TransactionExportFiles.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RawHttpServer.h"
#include "TestSupport/RecordingErrorReporter.h"
#include "TestSupport/RunTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <atomic>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Masks off the file type bits, so a regular file with mode 0100600 gives 0600. A failed stat
// gives 0, which matches neither 0600 nor 0700, so a missing path fails the comparison instead of
// passing by accident. It follows links, as stat does.
unsigned modeOf(const QString &path)
{
    // The struct keyword has to stay: the function of the same name hides the type without it.
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Shared by the transaction tests and, through inheritance, by the export tests. GoogleTest builds
// a new fixture for each test, so scripts, recorded requests and the page counter start afresh.
class BankingServiceTest : public ::testing::Test
{
protected:
    // The pattern is written without a leading slash, while the returned target has one and
    // includes the query string, so comparing it pins the order of the parameters too.
    std::string lastTarget(std::string_view method, std::string_view pattern) const
    {
        return m_over.lastRequest(method, pattern).target;
    }

    // The whole history, page after page, as the transactions screen reads it.
    QCoro::Task<QList<Transaction>> gatherHistory(int pageSize, Async::CancellationToken token)
    {
        // gatherPages picks the offsets and this callback turns each into a request. The callback
        // captures the fixture by pointer, so the returned task must not outlive the test.
        return gatherPages<Transaction>(
                [this, pageSize, token](int offset, PageIntake<Transaction> intake) {
                    // The intake goes into the per-page callback, which sees the page while it is
                    // being decoded. The counter goes up after the intake returns, so it counts
                    // pages really taken in, not pages asked for.
                    return m_service.fetchTransactions(
                            pageSize, offset,
                            [this,
                             intake = std::move(intake)](PaginatedResponse<Transaction> &page) {
                                intake(page);
                                ++m_pagesTakenIn;
                            },
                            token);
                },
                u"Transactions"_s, std::nullopt);
    }

    // Must stay ahead of the two references below: members are initialised in declaration order,
    // and both refer into this object.
    ServiceOverFake<BankingService> m_over;
    FakeService &m_fake = m_over.fake;
    BankingService &m_service = m_over.service();
    // Counted where the pages are decoded.
    std::atomic<int> m_pagesTakenIn = 0;
};

TEST_F(BankingServiceTest, FilteredTransactionsPutTheFiltersBeforeTheFlagAndThePage)
{
    // Sets a value for each filter that the third case expects in its query. The two dates are
    // local midnights, yet they travel as bare days, so 2026-03-01 must come out unchanged
    // whatever the zone.
    TransactionFilters everything;
    everything.search = u"coffee"_s;
    everything.direction = TransactionDirection::moneyOut;
    everything.fromDate = QDate(2026, 3, 1).startOfDay();
    everything.toDate = QDate(2026, 3, 31).startOfDay();
    // Each target is compared as a whole string. An unset filter and a false flag must leave no
    // trace in the query, while limit and offset are sent even when nothing else is.
    const struct
    {
        const char *name;
        TransactionFilters filters;
        bool excludeInternalTransfers;
        std::string target;
    } cases[] = {
            {"nothing set", {}, false, "/bank/transactions/?limit=100&offset=0"},
            {"only the flag",
             {},
             true,
             "/bank/transactions/?exclude_internal_transfers=true&limit=100&offset=0"},
            {"filters and the flag", everything, true,
             "/bank/transactions/?search=coffee&transaction_type=debit&from_date=2026-03-01"
             "&to_date=2026-03-31&exclude_internal_transfers=true&limit=100&offset=0"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto page = runTask(m_service.fetchFilteredTransactions(
                testCase.filters, testCase.excludeInternalTransfers, 100, 0, {}));
        EXPECT_LE(page.results.size(), 100);
        EXPECT_EQ(lastTarget("GET", "bank/transactions/"), testCase.target);
    }
}

TEST_F(BankingServiceTest, RecategoriseAnsweredWithARefusalThrowsItsCode)
{
    // The body carries both a code and a readable detail; the code is what must surface in the
    // exception, next to the status.
    m_fake.script("PATCH", "bank/transactions/{id}/",
                  Fake::Answer::json({{"error", "transaction_busy"}, {"detail", "Busy"}}, 409));
    try {
        // A try block instead of EXPECT_THROW, because the test goes on to inspect the exception.
        // The failure line after the call catches the case where nothing is thrown.
        runTask(m_service.recategorise(u"t1"_s, BudgetCategory::fitness, false, {}));
        ADD_FAILURE() << "recategorised";
    } catch (const CodedRefusal &refusal) {
        EXPECT_EQ(refusal.statusCode(), 409);
        EXPECT_EQ(refusal.code(), u"transaction_busy"_s);
        EXPECT_TRUE(refusal.isRetryableConflict());
    }
    const auto sent = m_fake.requestsTo("PATCH", "bank/transactions/{id}/");
    // Stops the test here if the count is wrong, since the next check indexes the list. One
    // request also shows that the service does not resend by itself after a 409, though the
    // refusal calls itself retryable.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].jsonBody(),
              (nlohmann::json {{"category", "Fitness & Personal Care"},
                               {"alwaysForMerchant", false}}));
}

TEST_F(BankingServiceTest, RecategoriseAnswered401RecoversTheSessionAndSendsAgain)
{
    // The two PATCH answers are used in order: the first attempt gets the 401, the refresh
    // supplies a new access token, and the repeated PATCH gets the success scripted last.
    m_fake.script("PATCH", "bank/transactions/{id}/",
                  Fake::Answer::json({{"detail", "Token expired"}}, 401));
    m_fake.script("POST", "auth/refresh/", {.body = R"({"accessToken":"fresh-access"})"});
    // Borrows a transaction from the demo page, so the answer has the full shape that decoding
    // expects.
    m_fake.script("PATCH", "bank/transactions/{id}/",
                  Fake::Answer::json({{"transaction",
                                       nlohmann::json::parse(Fake::DemoUser::transactionPage(1))
                                               .at("results")
                                               .at(0)},
                                      {"ruleSaved", true},
                                      {"otherTransactionsUpdated", 3}}));

    const auto answer = runTask(m_service.recategorise(u"t1"_s, std::nullopt, true, {}));
    EXPECT_TRUE(answer.ruleSaved);
    EXPECT_EQ(answer.otherTransactionsUpdated, 3);
    const auto sent = m_fake.requestsTo("PATCH", "bank/transactions/{id}/");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].header("Authorization"), "Bearer fresh-access");
    // No category is sent as an explicit null, not left out, and the repeated request must carry
    // the same body as a first one would.
    EXPECT_EQ(sent[1].jsonBody(),
              (nlohmann::json {{"category", nullptr}, {"alwaysForMerchant", true}}));
}

TEST_F(BankingServiceTest, TheDemoUserRecategorisesItsTransactionsAndRefusesUnknownOnes)
{
    // Nothing is scripted in this test, so the fake answers from its demo data. Taking the id from
    // a fetched page gives the recategorisation a transaction the fake knows.
    const auto page = runTask(m_service.fetchTransactions(1, 0, {}, {}));
    ASSERT_EQ(page.results.size(), 1);
    const Transaction &first = page.results.first();
    const auto moved = runTask(m_service.recategorise(first.id, BudgetCategory::travel, false, {}));
    EXPECT_EQ(moved.transaction.id, first.id);
    EXPECT_EQ(moved.transaction.category, u"Travel"_s);

    try {
        runTask(m_service.recategorise(u"no-such-transaction"_s, std::nullopt, false, {}));
        ADD_FAILURE() << "recategorised";
    } catch (const CodedRefusal &refusal) {
        EXPECT_EQ(refusal.statusCode(), 404);
    }
}

TEST_F(BankingServiceTest, AHistoryCancelledMidLoadTakesInNothingMoreAndClosesItsConnection)
{
    // The scripted page lets the walk get past its first request; the hold then catches the
    // second. That is why one page has been taken in by the time a request is held.
    m_fake.script("GET", "bank/transactions/", {.body = Fake::DemoUser::transactionPage(2)});
    m_over.holdNext("GET", "bank/transactions/");
    Async::CancellationScope scope;
    auto gathering = gatherHistory(2, scope.token());
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_EQ(m_pagesTakenIn, 1);

    scope.cancel();
    // Checked before the event loop runs again: cancelling must finish the walk at once, even
    // though the held transfer is still open.
    ASSERT_TRUE(gathering.isReady()) << "the walk ends with its token, not with the transfer";
    try {
        runTask(std::move(gathering));
        ADD_FAILURE() << "the history was gathered";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::noResponse);
    }
    // Closing the connection reaches the fake a little later than the cancellation, so this waits
    // for it instead of checking once.
    EXPECT_TRUE(runUntil([&] { return m_fake.wasClosedByClient(*held); }));
    // The page let go after the walk has ended goes nowhere.
    m_fake.release(*held);
    // The extra fetch gives a leftover page request time to show up. A count of exactly one more
    // means that the fetch itself was the only thing sent. It passes no page callback, so it
    // leaves the counter alone.
    const auto sentBefore = m_fake.requests().size();
    runTask(m_service.fetchTransactions(1, 0, {}, {}));
    EXPECT_EQ(m_fake.requests().size(), sentBefore + 1) << "no page was asked for after the stop";
    EXPECT_EQ(m_pagesTakenIn, 1);
}

TEST_F(BankingServiceTest, APageRefusedWith401RefreshesTheSessionOnceAndTheWalkGoesOn)
{
    // The first page succeeds, the second is refused, and the pages after the refresh come from
    // the demo data, which makes the refusal fall in the middle of the walk.
    m_fake.script("GET", "bank/transactions/", {.body = Fake::DemoUser::transactionPage(100)});
    m_fake.script("GET", "bank/transactions/",
                  Fake::Answer::json({{"detail", "Token expired"}}, 401));
    m_fake.script("POST", "auth/refresh/", {.body = R"({"accessToken":"fresh-access"})"});

    const auto history = runTask(gatherHistory(100, {}));

    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 1u);
    const auto pages = m_fake.requestsTo("GET", "bank/transactions/");
    // Needs at least four requests: the first page, the refused one, its repeat and one further
    // page. The last shows that the walk continues after the recovery.
    ASSERT_GT(pages.size(), 3u);
    EXPECT_EQ(pages[1].target, pages[2].target) << "the refused page is asked for again";
    EXPECT_EQ(pages[1].header("Authorization"), "Bearer access");
    // From the repeat onwards the new token must be in use; falling back to the old one would
    // bring another refusal.
    for (std::size_t number = 2; number < pages.size(); ++number)
        EXPECT_EQ(pages[number].header("Authorization"), "Bearer fresh-access") << number;
    // With four requests, for example, three pages are taken in, because the refused one never
    // reaches the intake.
    EXPECT_EQ(m_pagesTakenIn, int(pages.size()) - 1) << "every page but the refused one";
    EXPECT_GT(history.size(), 200);
}

// The export folder in a private temporary place, removed after each test.
class TransactionExportTest : public BankingServiceTest
{
protected:
    // The base runs first, and a temporary directory that could not be made stops the setup before
    // the export folder is redirected to a useless path.
    void SetUp() override
    {
        BankingServiceTest::SetUp();
        ASSERT_TRUE(m_root.isValid());
        TransactionExportFiles::setFolder(exportsFolder());
    }
    // The folder setting is static and outlives the fixture, so it is taken back before the
    // temporary directory is deleted with the fixture's members.
    void TearDown() override { TransactionExportFiles::setFolder({}); }

    // Only builds the path. Neither of its two levels exists at first, so a test that needs one in
    // place makes it, and otherwise the export has to create both.
    QString exportsFolder() const { return m_root.filePath(u"app/TransactionExports"_s); }
    QString todaysFile() const
    {
        return exportsFolder() + u'/' + TransactionExportFiles::fileName(QDate::currentDate());
    }
    // Queues one answer per call, so a test that exports twice calls it twice.
    void answerExportWith(const std::string &csv)
    {
        m_fake.script("GET", "bank/transactions/export/", {.body = csv, .contentType = "text/csv"});
    }

    // Deletes the directory and its content when the fixture is destroyed, which happens after
    // TearDown.
    QTemporaryDir m_root;
};

TEST_F(TransactionExportTest, OneFilePerDayHoldsTheLatestExportAndOnlyItsOwnerReadsIt)
{
    answerExportWith("date,amount\n2026-03-01,-1.00\n");
    answerExportWith("date,amount\n2026-03-02,-2.00\n");

    const QUrl first = runTask(m_service.exportTransactions({}, {}));
    const QUrl second = runTask(m_service.exportTransactions({}, {}));

    EXPECT_EQ(first, second);
    EXPECT_EQ(second.toLocalFile(), todaysFile());
    QFile file(todaysFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "date,amount\n2026-03-02,-2.00\n");
    // Hidden files are listed as well, so a temporary file left behind by the writing would show
    // up here.
    EXPECT_EQ(QDir(exportsFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList {TransactionExportFiles::fileName(QDate::currentDate())});
    EXPECT_EQ(modeOf(todaysFile()), 0600);
    EXPECT_EQ(modeOf(exportsFolder()), 0700);
    // Empty filters must add no query at all, not even a question mark.
    EXPECT_EQ(lastTarget("GET", "bank/transactions/export/"), "/bank/transactions/export/");
    EXPECT_EQ(m_fake.requestsTo("GET", "bank/transactions/export/").back().header("Accept"),
              "text/csv");
}

TEST_F(TransactionExportTest, TheDemoUserExportsWhatTheFiltersSelect)
{
    TransactionFilters groceries;
    groceries.category = BudgetCategory::groceries;
    const QUrl file = runTask(m_service.exportTransactions(groceries, {}));

    QFile csv(file.toLocalFile());
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const auto lines = csv.readAll().split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.first(), "date,description,merchant,category,amount,currency,account");
    // The text ends with a newline, so the split leaves an empty last piece. A header and two rows
    // give four pieces, and mid(1, 2) keeps just the two rows.
    for (const auto &line : lines.mid(1, lines.size() - 2))
        EXPECT_TRUE(line.contains(",Groceries,")) << line.toStdString();
}

TEST_F(TransactionExportTest, AFailedExportLeavesTheFolderAsItWas)
{
    answerExportWith("date,amount\n2026-03-01,-1.00\n");
    runTask(m_service.exportTransactions({}, {}));
    // The first export used up its own answer, so this 503 meets the second one, when a good file
    // is already in place.
    m_fake.script("GET", "bank/transactions/export/",
                  Fake::Answer::json({{"detail", "Export unavailable"}}, 503));

    EXPECT_THROW(runTask(m_service.exportTransactions({}, {})), APIError);

    QFile file(todaysFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "date,amount\n2026-03-01,-1.00\n");
}

// A CSV that the network cuts off after its status is no answer: the export fails as one, and
// writes nothing, neither a file of its own nor over the day's earlier export.
TEST_F(TransactionExportTest, AnExportCutOffOnTheWireWritesNothing)
{
    // The text is 12 + 23 × 17 = 403 bytes long, but only 100 are sent. The cut falls 3 bytes into
    // the sixth row, after a good status and five whole rows that could pass for a short export.
    const QByteArray csv = "date,amount\n" + QByteArray("2026-03-01,-1.00\n").repeated(23);
    TestSupport::RawHttpServer server([&](const TestSupport::RawRequest &) {
        return TestSupport::RawAnswer {
                .contentType = "text/csv", .body = csv, .bodyBytesSent = 100};
    });
    // A second client is needed because the fixture's service talks to the fake, while this one
    // has to reach the raw server. Both services write to the same folder, since that setting is
    // static.
    APIClient client({std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
                      []() -> QCoro::Task<> { co_return; }, server.baseUrl()});
    BankingService overCutOffAnswers(client);
    const auto exportCutOff = [&] {
        try {
            runTask(overCutOffAnswers.exportTransactions({}, {}));
            ADD_FAILURE() << "exported";
        } catch (const APIError &error) {
            EXPECT_EQ(error.kind(), APIError::Kind::noResponse);
        }
    };

    // The first run has no earlier file to protect, so it shows that no partial file appears. The
    // run further down has one, and shows that it is not overwritten.
    exportCutOff();
    EXPECT_FALSE(QFileInfo::exists(todaysFile()));

    answerExportWith("date,amount\n2026-03-01,-1.00\n");
    runTask(m_service.exportTransactions({}, {}));
    exportCutOff();
    QFile file(todaysFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "date,amount\n2026-03-01,-1.00\n");
    // Both failures really came from the wire, and neither export was sent a second time.
    EXPECT_EQ(server.requestCount("/bank/transactions/export/"), 2);
}

TEST_F(TransactionExportTest, AFolderThatIsALinkIsRefusedNotFollowed)
{
    QTemporaryDir elsewhere;
    // Makes the parent only, so that the link can take the place of the export folder itself.
    ASSERT_TRUE(QDir().mkpath(m_root.filePath(u"app"_s)));
    ASSERT_TRUE(QFile::link(elsewhere.path(), exportsFolder()));
    answerExportWith("date,amount\n");

    // The download succeeds here; the refusal comes from the file side, hence WriteError and not
    // APIError.
    EXPECT_THROW(runTask(m_service.exportTransactions({}, {})), TransactionExportFiles::WriteError);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// Whatever a link at the day's file name points at, a file or a directory outside the folder, the
// export fails as any write does and leaves the link and its target as they were.
TEST_F(TransactionExportTest, ALinkAtTheDaysFileNameIsRefusedNotFollowed)
{
    QTemporaryDir elsewhere;
    const QString outsideFile = elsewhere.filePath(u"statement.csv"_s);
    const QString outsideFolder = elsewhere.filePath(u"folder"_s);
    {
        // The inner block destroys the file object, which closes it and flushes the text to disk
        // before an export can meet it.
        QFile file(outsideFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
    }
    ASSERT_TRUE(QDir().mkpath(outsideFolder));
    ASSERT_TRUE(QDir().mkpath(exportsFolder()));

    for (const QString &target : {outsideFile, outsideFolder}) {
        SCOPED_TRACE(target.toStdString());
        // Removes the link from the previous round, not what it points at. In the first round
        // there is nothing to remove, and the result is ignored.
        QFile::remove(todaysFile());
        ASSERT_TRUE(QFile::link(target, todaysFile()));
        answerExportWith("date,amount\n2026-03-01,-1.00\n");

        EXPECT_THROW(runTask(m_service.exportTransactions({}, {})),
                     TransactionExportFiles::WriteError);
        EXPECT_EQ(QFileInfo(todaysFile()).symLinkTarget(), target);
        // The filter takes in hidden and system entries too, so the link must be the one thing in
        // the folder, with no temporary file beside it.
        EXPECT_EQ(QDir(exportsFolder())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                     | QDir::NoDotAndDotDot),
                  QStringList {TransactionExportFiles::fileName(QDate::currentDate())})
                << "nothing is left aside";
    }
    QFile file(outsideFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "kept\n");
    EXPECT_TRUE(QDir(outsideFolder).isEmpty());
}

TEST_F(TransactionExportTest, SignOutRemovesTheFolderAndReportsNothingWhenThereIsNone)
{
    TestSupport::RecordingErrorReporter::Installation recording;
    // Called first with no folder on disk: that has to count as success, not as an error to
    // report. The recorder is installed before it and stays until the end of the test, so it
    // covers both calls.
    TransactionExportFiles::clearForSignOut();

    answerExportWith("date,amount\n");
    runTask(m_service.exportTransactions({}, {}));
    TransactionExportFiles::clearForSignOut();

    EXPECT_FALSE(QFileInfo::exists(exportsFolder()));
    EXPECT_TRUE(recording.reporter().captures.isEmpty());
}

TEST(TransactionExportFileName, WritesTheDayWithFixedWidths)
{
    EXPECT_EQ(TransactionExportFiles::fileName(QDate(2024, 3, 5)),
              u"orvanta-transactions-2024-03-05.csv"_s);
    EXPECT_EQ(TransactionExportFiles::fileName(QDate(987, 11, 23)),
              u"orvanta-transactions-0987-11-23.csv"_s);
    // An invalid QDate gives 0 for year, month and day, so the name is padded with zeros instead
    // of failing.
    EXPECT_EQ(TransactionExportFiles::fileName(QDate()), u"orvanta-transactions-0000-00-00.csv"_s);
}

// The pay day comes as ISO text whatever the user's locale, calendar and zone.
class NextPayDateTest : public TestSupport::ForeignLocaleAndZoneTest
{
protected:
    ServiceOverFake<BankingService> m_over;
    FakeService &m_fake = m_over.fake;
};

TEST_F(NextPayDateTest, IsTheStartOfTheDayInTheCurrentZoneOrNoneOrUntold)
{
    // Takes the fake's own insights as a base, so that the cases differ from a complete answer in
    // the safeToSpend part alone.
    const auto demoInsights
            = nlohmann::json::parse(m_fake.routeAnswer("GET", "bank/insights/daily/")->body);
    const auto withFigures = [&](const char *nextIncomeDate) {
        auto insights = demoInsights;
        insights["safeToSpend"]["nextIncomeDate"] = nextIncomeDate;
        return insights;
    };
    auto withoutFigures = demoInsights;
    // Replaces the whole object, so the pay day goes away together with the other figures.
    withoutFigures["safeToSpend"] = {{"available", false}};
    // The first member of the expected answer tells whether there were figures, the second gives
    // the day. An empty or unreadable day keeps the first true, which sets it apart from an answer
    // without figures.
    const struct
    {
        const char *name;
        nlohmann::json insights;
        PayDayAnswer expected;
    } cases[] = {
            {"an ISO day",
             withFigures("2026-12-18"),
             {true, QDate(2026, 12, 18).startOfDay(QTimeZone::systemTimeZone())}},
            {"no figures", withoutFigures, {false, std::nullopt}},
            {"an empty day", withFigures(""), {true, std::nullopt}},
            {"day first with slashes", withFigures("18/12/2026"), {true, std::nullopt}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.script("GET", "bank/insights/daily/", Fake::Answer::json(testCase.insights));
        const auto payDay = runTask(m_over.service().fetchNextPayDate({}));
        EXPECT_EQ(payDay, testCase.expected);
        // Adelaide is half an hour off whole hours: midnight there, not in UTC.
        if (payDay.day) {
            // The offset is 37800 seconds, or +10:30. Midnight there on 18 December is 13:30 UTC
            // on the 17th, so a day read as UTC would fail this check.
            EXPECT_EQ(payDay.day->toOffsetFromUtc(10 * 3600 + 1800).time(), QTime(0, 0));
        }
    }
}

} // namespace
