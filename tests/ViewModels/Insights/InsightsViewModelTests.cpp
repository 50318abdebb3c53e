/*
 * Checks an insights view model against a scripted fake client: which routes it asks, in which
 * order it applies the answers, and what stays on show when requests fail. The fixture shares one
 * fake between the view model and the services it is given, so a count per route covers whatever
 * any of them sent. A scripted answer serves one request, after which the route gives its demo
 * answer again; a test that needs another failure scripts it anew. Held answers keep a run open,
 * so a second call, a switch of language or a cancellation can be tried in the middle of it.
 */
#include "ViewModels/Insights/InsightsViewModel.h"

#include "Services/AdvanceService.h"
#include "Services/ClientOverFake.h"
#include "Services/TaxService.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// The routes one load asks, once each. Tests script failures over the whole list, so a route left
// out would still answer and count as a success.
constexpr std::array insightsPaths {"advance/offer/", "bank/income/insights/",
                                    "bank/cashflow/forecast/", "bank/insights/daily/",
                                    "tax/status/"};
constexpr auto insightsDailyPath = "bank/insights/daily/";

class InsightsViewModelTest : public LanguageTest
{
protected:
    // The demo answer to the route, held until the test releases it.
    void holdDemo(const char *path)
    {
        // The demo body is read first and scripted back with the held flag, so the answer released
        // later has the usual content.
        m_over.fake.script(
                "GET", path,
                Fake::Answer {.body = m_over.fake.routeAnswer("GET", path)->body, .held = true});
    }

    // Counts from the start of the test, with held, failed and cancelled requests included.
    std::size_t sent(const char *path) const { return m_over.fake.requestCount("GET", path); }

    // Returns without waiting for the requests the switch sets off; the caller has to run the loop
    // until they show up.
    static void switchTo(const QString &choice)
    {
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    }

    // Declared before the view model because members are built in this order and destroyed in
    // reverse: the client exists when the model takes it and outlives the model.
    ClientOverFake m_over;
    InsightsViewModel m_model {m_over.client(), std::make_shared<AdvanceService>(m_over.client()),
                               std::make_shared<TaxService>(m_over.client())};
};

TEST_F(InsightsViewModelTest, AnswersAreAppliedInTheirOrderWhateverOrderTheyArriveIn)
{
    QStringList applied;
    for (const auto &[signal, name] : {std::pair {&InsightsViewModel::offerChanged, "offer"},
                                       std::pair {&InsightsViewModel::incomesChanged, "incomes"},
                                       std::pair {&InsightsViewModel::cashflowChanged, "cashflow"},
                                       std::pair {&InsightsViewModel::dailyChanged, "daily"}})
        QObject::connect(&m_model, signal, &m_model,
                         [&applied, label = name] { applied << QString::fromLatin1(label); });
    holdDemo("advance/offer/");
    holdDemo("bank/income/insights/");
    auto loading = m_model.loadIfNeeded();
    EXPECT_TRUE(m_model.isLoading());
    // Waits until both held requests are in and daily has been asked too. Releasing earlier could
    // miss a request, and its load would then never end.
    ASSERT_TRUE(
            runUntil([&] { return m_over.fake.heldCount() == 2 && sent(insightsDailyPath) == 1; }));
    for (const auto id : m_over.fake.heldRequests())
        m_over.fake.release(id);
    runTask(std::move(loading));
    EXPECT_EQ(applied, (QStringList {u"offer"_s, u"incomes"_s, u"cashflow"_s, u"daily"_s}));
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_FALSE(m_model.error());

    // With an offer held, a first load asks nothing.
    runTask(m_model.loadIfNeeded());
    // The counts are totals, so 1 means the second call added nothing to the first load.
    for (const auto *path : insightsPaths)
        EXPECT_EQ(sent(path), 1u) << path;
}

TEST_F(InsightsViewModelTest, NothingToShowIsToldWithTheRetryHintAndAFailedRefreshKeepsAllAndSaysSo)
{
    for (const auto *path : insightsPaths)
        m_over.fake.script("GET", path, Fake::Answer::json({{"detail", "down"}}, 500));
    QSignalSpy loading(&m_model, &InsightsViewModel::isLoadingChanged);
    runTask(m_model.loadIfNeeded());
    // Two changes: on at the start of the load and off at its end.
    EXPECT_EQ(loading.size(), 2);
    EXPECT_EQ(m_model.errorText(), u"Could not load insights. Press Ctrl-R to try again."_s);
    EXPECT_FALSE(m_model.taxAvailable());

    // A refresh clears the message before any answer and fills what the service gives.
    auto refreshing = m_model.refresh();
    EXPECT_FALSE(m_model.error());
    // Ends at once although the first refresh is still running, which the next check shows. The
    // total of 2 for the offer is then one from the load and one from the first refresh.
    runTask(m_model.refresh());
    EXPECT_TRUE(m_model.isRefreshing());
    runTask(std::move(refreshing));
    EXPECT_EQ(sent("advance/offer/"), 2u) << "a refresh while one runs asks nothing";
    ASSERT_TRUE(m_model.hasDaily());

    for (const auto *path : insightsPaths)
        m_over.fake.script("GET", path, Fake::Answer::json({{"detail", "down"}}, 500));
    runTask(m_model.refresh());
    EXPECT_TRUE(m_model.hasDaily()) << "a failed request keeps what was shown";
    EXPECT_TRUE(m_model.hasCashflow());
    EXPECT_EQ(m_model.errorText(), u"Could not refresh insights. Press Ctrl-R to try again."_s);

    // One answer that comes is fresh enough to say nothing.
    for (const auto *path : insightsPaths) {
        // Daily keeps its demo answer, so one success out of five is enough to leave the error
        // unset.
        if (std::string_view(path) != insightsDailyPath)
            m_over.fake.script("GET", path, Fake::Answer::json({{"detail", "down"}}, 500));
    }
    runTask(m_model.refresh());
    EXPECT_FALSE(m_model.error());
}

TEST_F(InsightsViewModelTest, DailyReloadsDuringOneRunBecomeOneMoreRequest)
{
    holdDemo(insightsDailyPath);
    auto first = m_model.reloadDaily();
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    // Each of these calls finishes while the first request is still held. Together they leave one
    // request to follow, so the total ends at 2 and not 4.
    for (int call = 0; call < 3; ++call)
        runTask(m_model.reloadDaily());
    EXPECT_EQ(sent(insightsDailyPath), 1u);
    m_over.fake.release(*held);
    // The first task also covers the request that follows it, so the count can be checked right
    // after it without another wait.
    runTask(std::move(first));
    EXPECT_EQ(sent(insightsDailyPath), 2u);
    EXPECT_TRUE(m_model.hasDaily());
}

// The service words the insights in the language asked for: a switch asks for all of them again
// in the new one while what is shown stays, another switch cancels that at the wire, and a
// failure keeps what was shown under the failed refresh's line.
TEST_F(InsightsViewModelTest, ASwitchOfLanguageAsksAgainAndKeepsWhatIsShown)
{
    AppTranslator::shared()->refresh();
    runTask(m_model.loadIfNeeded());
    ASSERT_TRUE(m_model.hasDaily());
    const QString english = m_model.daily()->moneyMoment.title;
    const auto lastLanguage = [this] {
        return m_over.fake.requestsTo("GET", insightsDailyPath).back().header("Accept-Language");
    };
    // The count alone would be met as soon as the request is sent; the refreshing flag makes sure
    // its answer has been dealt with too. The number is a running total: load 1, held Spanish 2,
    // English 3, Spanish 4, failed English 5.
    const auto askedAgain = [&](std::size_t reads) {
        return runUntil(
                [&] { return sent(insightsDailyPath) == reads && !m_model.isRefreshing(); });
    };

    holdDemo(insightsDailyPath);
    switchTo(u"es"_s);
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_EQ(lastLanguage(), "es");
    EXPECT_TRUE(m_model.isRefreshing());
    // A switch counts as a refresh, not a first load, since there are insights on show already.
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_EQ(m_model.daily()->moneyMoment.title, english);

    switchTo(u"en"_s);
    EXPECT_TRUE(runUntil([&] { return m_over.fake.wasClosedByClient(*held); }));
    ASSERT_TRUE(askedAgain(3));
    EXPECT_EQ(lastLanguage(), "en");
    EXPECT_EQ(m_model.daily()->moneyMoment.title, english);

    switchTo(u"es"_s);
    ASSERT_TRUE(askedAgain(4));
    const QString spanish = m_model.daily()->moneyMoment.title;
    EXPECT_NE(spanish, english);
    EXPECT_FALSE(m_model.error());

    for (const auto *path : insightsPaths)
        m_over.fake.script("GET", path, Fake::Answer::json({{"detail", "down"}}, 500));
    switchTo(u"en"_s);
    ASSERT_TRUE(askedAgain(5));
    // The title is still the Spanish one although English is now chosen, while the error line is
    // already worded in English.
    EXPECT_EQ(m_model.daily()->moneyMoment.title, spanish);
    EXPECT_TRUE(m_model.hasCashflow());
    EXPECT_EQ(m_model.errorText(), u"Could not refresh insights. Press Ctrl-R to try again."_s);
}

} // namespace
