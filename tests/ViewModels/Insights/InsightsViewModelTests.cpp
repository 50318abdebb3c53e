#include "ViewModels/Insights/InsightsViewModel.h"

#include "Services/AdvanceService.h"
#include "Services/ClientOverFake.h"
#include "Services/TaxService.h"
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
        m_over.fake.script(
                "GET", path,
                Fake::Answer {.body = m_over.fake.routeAnswer("GET", path)->body, .held = true});
    }

    std::size_t sent(const char *path) const { return m_over.fake.requestCount("GET", path); }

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
    for (const auto *path : insightsPaths)
        EXPECT_EQ(sent(path), 1u) << path;
}

TEST_F(InsightsViewModelTest, NothingToShowIsToldWithTheRetryHintAndAFailedRefreshKeepsAllAndSaysSo)
{
    for (const auto *path : insightsPaths)
        m_over.fake.script("GET", path, Fake::Answer::json({{"detail", "down"}}, 500));
    QSignalSpy loading(&m_model, &InsightsViewModel::isLoadingChanged);
    runTask(m_model.loadIfNeeded());
    EXPECT_EQ(loading.size(), 2);
    EXPECT_EQ(m_model.errorText(), u"Could not load insights. Press Ctrl-R to try again."_s);
    EXPECT_FALSE(m_model.taxAvailable());

    // A refresh clears the message before any answer and fills what the service gives.
    auto refreshing = m_model.refresh();
    EXPECT_FALSE(m_model.error());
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
    for (int call = 0; call < 3; ++call)
        runTask(m_model.reloadDaily());
    EXPECT_EQ(sent(insightsDailyPath), 1u);
    m_over.fake.release(*held);
    runTask(std::move(first));
    EXPECT_EQ(sent(insightsDailyPath), 2u);
    EXPECT_TRUE(m_model.hasDaily());
}

} // namespace
