/*
 * Covers the insights screen, beginning with its pure rules: which cards appear in which order,
 * how net pay is added up and how an income row reads. The remaining tests run a real screen over
 * a faked client, with shared stores, feature flags and a router around it. They usually load once
 * through the view model, then change something from outside, such as a perk, a router request or
 * a scripted answer, and check the cards shown. Request counts for each path show which parts were
 * loaded again and which were left alone.
 */
#include "ViewModels/Insights/InsightsScreen.h"

#include "Models/GamificationProfile.h"
#include "Models/TransactionChanges.h"
#include "Platform/UserDefaults.h"
#include "Services/AdvanceService.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagService.h"
#include "Services/FeatureFlagStore.h"
#include "Services/OffboardedStore.h"
#include "Services/TaxService.h"
#include "Services/UserService.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Insights/InsightsViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace InsightsScreenTests {

using Cell = InsightsScreen::Cell;
using Inputs = InsightsScreen::CellInputs;

TEST(InsightsCellsTest, TheCardsStandInTheirOrderUnderTheirConditions)
{
    // Every condition is met here, so each case below has to state only what it takes away.
    const Inputs everything {.hasDaily = true,
                             .momentType = u"payday"_s,
                             .hasSafeToSpendFigures = true,
                             .radarAvailable = true,
                             .hasCashflow = true,
                             .hasAlerts = true,
                             .hasCategories = true,
                             .ownsForecast = true,
                             .ownsSpending = true,
                             .taxAvailable = true};
    // Works on a copy, so changes made for one case do not reach the next.
    const auto with = [&](auto change) {
        Inputs inputs = everything;
        change(inputs);
        return inputs;
    };
    const struct
    {
        const char *name;
        Inputs inputs;
        QList<Cell> cells;
    } cases[] = {
            {"everything",
             everything,
             {Cell::MoneyMoment, Cell::SafeToSpend, Cell::SubscriptionRadar, Cell::FinancialHealth,
              Cell::Income, Cell::CashPosition, Cell::NextThirtyDays, Cell::Alerts,
              Cell::SpendingBreakdown, Cell::Tags, Cell::RecurringExpenses, Cell::TaxTime}},
            {"no forecast: one card stands for all of it, whatever the perks",
             with([](Inputs &i) {
                 // Both perks are still owned, yet the cards that depend on the forecast give way
                 // to a single one. Tax is switched off as well, which removes the last card.
                 i.hasCashflow = false;
                 i.taxAvailable = false;
             }),
             {Cell::MoneyMoment, Cell::SafeToSpend, Cell::SubscriptionRadar, Cell::FinancialHealth,
              Cell::Income, Cell::ForecastUnavailable, Cell::Tags, Cell::RecurringExpenses}},
            {"no daily insights: no daily cards",
             with([](Inputs &i) { i.hasDaily = false; }),
             {Cell::FinancialHealth, Cell::Income, Cell::CashPosition, Cell::NextThirtyDays,
              Cell::Alerts, Cell::SpendingBreakdown, Cell::Tags, Cell::RecurringExpenses,
              Cell::TaxTime}},
            {"a moment of another type, no figures, no radar",
             with([](Inputs &i) {
                 // The type is compared exactly, so a capital letter is enough to hide the moment.
                 // Each of the three daily cards has its own condition, and here all three fail.
                 i.momentType = u"Payday"_s;
                 i.hasSafeToSpendFigures = false;
                 i.radarAvailable = false;
             }),
             {Cell::FinancialHealth, Cell::Income, Cell::CashPosition, Cell::NextThirtyDays,
              Cell::Alerts, Cell::SpendingBreakdown, Cell::Tags, Cell::RecurringExpenses,
              Cell::TaxTime}},
            {"perks missing: locked cards, even without categories",
             with([](Inputs &i) {
                 // A missing perk shows its locked card whether or not there is data behind it.
                 // The alerts disappear too, although hasAlerts is still true, so they depend on
                 // the forecast perk.
                 i.ownsForecast = false;
                 i.ownsSpending = false;
                 i.hasCategories = false;
             }),
             {Cell::MoneyMoment, Cell::SafeToSpend, Cell::SubscriptionRadar, Cell::FinancialHealth,
              Cell::Income, Cell::CashPosition, Cell::LockedForecast, Cell::LockedSpending,
              Cell::Tags, Cell::RecurringExpenses, Cell::TaxTime}},
            {"perks owned, no alerts and no categories",
             with([](Inputs &i) {
                 // With the perks owned, empty data simply leaves the card out; no locked card
                 // takes its place.
                 i.hasAlerts = false;
                 i.hasCategories = false;
             }),
             {Cell::MoneyMoment, Cell::SafeToSpend, Cell::SubscriptionRadar, Cell::FinancialHealth,
              Cell::Income, Cell::CashPosition, Cell::NextThirtyDays, Cell::Tags,
              Cell::RecurringExpenses, Cell::TaxTime}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InsightsScreen::cellsFor(c.inputs), c.cells);
    }
    for (const auto *type : {"bill_due", "payday", "tight_cash", "found_money"})
        EXPECT_TRUE(InsightsScreen::showsMoneyMoment(QString::fromLatin1(type))) << type;
    // Neither a different case nor a leading space is forgiven, and an empty type shows nothing.
    for (const auto *type : {"", "other", "BILL_DUE", " payday"})
        EXPECT_FALSE(InsightsScreen::showsMoneyMoment(QString::fromLatin1(type))) << type;
}

// An income in which only the net pay matters; nullopt stands for one the service could not infer.
IncomeInsights incomeWith(std::optional<QString> netPay)
{
    return {.sourceLabel = u"Employer"_s, .inferredNetPay = std::move(netPay)};
}

TEST(InsightsCellsTest, TheNetPayAddsOnlyWholeWireNumbers)
{
    // A text counts only if all of it is a number, so " 100", "1,000.00" and "weekly" add nothing,
    // and "nan" is refused as well. Negative amounts do count: -20 and 50 make 30.
    const struct
    {
        QList<IncomeInsights> incomes;
        double total;
    } cases[] = {
            {{}, 0},
            {{incomeWith(u"1200.50"_s)}, 1200.5},
            {{incomeWith(u"1000"_s), incomeWith(u"weekly"_s)}, 1000},
            {{incomeWith(u" 100"_s), incomeWith(u"1,000.00"_s), incomeWith(std::nullopt)}, 0},
            {{incomeWith(u"nan"_s), incomeWith(u"-20"_s), incomeWith(u"50"_s)}, 30},
            // Summed exactly: doubles would add up to 0.30000000000000004.
            {{incomeWith(u"0.1"_s), incomeWith(u"0.2"_s)}, 0.3},
    };
    // Compared exactly and not approximately, because the 0.1 and 0.2 case is there to catch a sum
    // made in doubles.
    for (const auto &c : cases)
        EXPECT_EQ(InsightsScreen::estimatedNetPay(c.incomes), c.total);
}

TEST(InsightsIncomeRowTest, NamesCyclesAndAmountsReadAsTheCardShowsThem)
{
    // The cycle is matched without regard to case, an unknown one becomes "Other period" and a
    // missing one stays empty. An empty label falls back to "Income". Net pay that is missing or
    // unreadable clears hasNetPay and leaves the amount at 0, so the flag tells it apart from a
    // real zero.
    const struct
    {
        IncomeInsights income;
        QString name;
        QString cycle;
        bool hasNetPay;
        double netPay;
    } cases[] = {
            {{.sourceLabel = u"Acme"_s, .inferredNetPay = u"2100.5"_s, .payCycle = u"MONTHLY"_s},
             u"Acme"_s,
             u"Monthly"_s,
             true,
             2100.5},
            {{.sourceLabel = QString(),
              .inferredNetPay = u"weekly"_s,
              .payCycle = u"fortnightly"_s},
             u"Income"_s,
             u"Fortnightly"_s,
             false,
             0},
            {{.sourceLabel = u"Bonus"_s, .payCycle = u"bi_weekly"_s},
             u"Bonus"_s,
             u"Other period"_s,
             false,
             0},
            {{.sourceLabel = u"Side gig"_s}, u"Side gig"_s, QString(), false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto row = InsightsIncomeRow::from(0, c.income);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.payCycle, c.cycle);
        EXPECT_EQ(row.hasNetPay, c.hasNetPay);
        EXPECT_DOUBLE_EQ(row.netPay, c.netPay);
    }
}

class InsightsScreenTest : public LanguageTest
{
protected:
    InsightsScreenTest()
    {
        // The flag store reports through a callback; an empty one is enough, as these tests look
        // only at the flags.
        m_flags = std::make_shared<FeatureFlagStore>(FeatureFlagService(m_over.client()),
                                                     UserDefaults::standard(),
                                                     [](const AnalyticsSignal &) {});
    }

    // Takes the shared coin and offboarded stores as they are at the time of the call. The router,
    // flags and transaction changes belong to the fixture, so tests can act on the same objects
    // the screen listens to.
    std::unique_ptr<InsightsScreen> makeScreen()
    {
        return std::make_unique<InsightsScreen>(InsightsScreen::Dependencies {
                .client = &m_over.client(),
                .advance = std::make_shared<AdvanceService>(m_over.client()),
                .coins = CoinStore::shared(),
                .flags = m_flags,
                .router = m_router,
                .offboarded = OffboardedStore::shared(),
                .changes = m_changes,
                .currencies = CurrencyStore::create(std::make_shared<UserService>(m_over.client())),
                .tax = std::make_shared<TaxService>(m_over.client()),
                .safeToSpend = std::make_shared<BankingService>(m_over.client())});
    }

    // Puts the perks into the shared coin store as if a profile had arrived, with a ticket taken
    // from the store just before. It then waits until the store shows them, so a screen made
    // afterwards starts with them.
    void holdPerks(const QStringList &perks)
    {
        GamificationProfile wallet;
        wallet.entitlements = perks;
        const auto coins = CoinStore::shared();
        coins->applyProfile(wallet, coins->ticket());
        ASSERT_TRUE(runUntil([&] { return coins->entitlements() == perks; }));
    }

    // The demo forecast with `count` categories.
    void answerCategories(int count)
    {
        auto forecast = nlohmann::json::parse(
                m_over.fake.routeAnswer("GET", "bank/cashflow/forecast/")->body);
        // A reference into the forecast, so the edits below change the document that is sent in
        // the end.
        auto &categories = forecast["expenseBreakdown"]["categories"];
        // Has to be a copy: the next line empties the array this entry comes from.
        const auto model = categories.at(0);
        categories = nlohmann::json::array();
        for (int index = 0; index < count; ++index) {
            auto category = model;
            // Labels count from 1 and amounts rise by ten, so index 2 is "Group 3" with 30.
            category["label"] = "Group " + std::to_string(index + 1);
            category["amount"] = 10.0 * (index + 1);
            categories.push_back(category);
        }
        m_over.fake.script("GET", "bank/cashflow/forecast/", Fake::Answer::json(forecast));
    }

    std::size_t sent(const char *path) const { return m_over.fake.requestCount("GET", path); }

    // Stands first because the stores and services below are built from its client; it is
    // therefore also destroyed last.
    ClientOverFake m_over;
    TestSupport::HomeStores m_stores {m_over.client()};
    std::shared_ptr<FeatureFlagStore> m_flags;
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
};

TEST_F(InsightsScreenTest, APerkBoughtElsewhereSwapsTheLockedCardWithoutARequest)
{
    const auto screen = makeScreen();
    runTask(screen->vm()->loadIfNeeded());
    ASSERT_TRUE(screen->vm()->hasCashflow());
    EXPECT_TRUE(screen->shownCells().contains(u"LockedForecast"_s));
    // Counted after the load, so any request made because of the perk would show up in the
    // comparison at the end.
    const auto requests = m_over.fake.requests().size();

    QSignalSpy cells(screen.get(), &InsightsScreen::shownCellsChanged);
    holdPerks({QString::fromLatin1(InsightsScreen::forecastPerk)});
    // One signal for the whole swap: the locked card goes and the real one comes in a single
    // change.
    EXPECT_EQ(cells.size(), 1);
    EXPECT_FALSE(screen->shownCells().contains(u"LockedForecast"_s));
    EXPECT_TRUE(screen->shownCells().contains(u"NextThirtyDays"_s));
    // Only the forecast perk was added, so the spending card has to stay locked.
    EXPECT_TRUE(screen->shownCells().contains(u"LockedSpending"_s));
    EXPECT_EQ(m_over.fake.requests().size(), requests);
}

TEST_F(InsightsScreenTest, RefreshReloadsThenMarksTagTotalsStaleOnceThenAsksForTheCoins)
{
    const auto screen = makeScreen();
    runTask(screen->vm()->loadIfNeeded());
    // Holds back the coin request, the last step of a refresh, so everything before it can be
    // checked while the refresh is stopped there.
    m_over.holdNext("GET", "user/gamification/");

    auto refreshing = screen->refresh();
    ASSERT_TRUE(runUntil([&] { return m_over.fake.heldCount() == 1; }));
    // The coins are asked for only once the insights are in and the tag totals marked stale.
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 1);
    // Two requests each: one from the first load and one from the refresh.
    for (const auto *path : {"bank/income/insights/", "bank/cashflow/forecast/",
                             "bank/insights/daily/", "advance/offer/", "tax/status/"})
        EXPECT_EQ(sent(path), 2u) << path;
    for (const auto id : m_over.fake.heldRequests())
        m_over.fake.release(id);
    runTask(std::move(refreshing));
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 1);
    // The only coin request is the refresh's own, so the first load through the view model did not
    // ask for the coins.
    EXPECT_EQ(sent("user/gamification/"), 1u);
}

TEST_F(InsightsScreenTest, ARecurringRequestIsTakenAtStartAndWheneverItIsMade)
{
    // Set before the screen exists, so no change signal can tell the screen about it; it has to
    // look at the router when it appears.
    m_router->setShowRecurringExpenses(true);
    const auto screen = makeScreen();
    QSignalSpy pushes(screen.get(), &InsightsScreen::recurringExpensesRequested);
    EXPECT_EQ(pushes.count(), 0);
    screen->appear();
    EXPECT_EQ(pushes.count(), 1);
    // The screen clears the request as it takes it, so the same request is not served again later.
    EXPECT_FALSE(m_router->showRecurringExpenses());

    // Asked for again while it stands, it is not pushed twice; once gone, it is again.
    m_router->setShowRecurringExpenses(true);
    // The page is still open, so the request is cleared without a second push. Only
    // recurringExpensesClosed makes the screen ready to push again.
    EXPECT_EQ(pushes.count(), 1);
    EXPECT_FALSE(m_router->showRecurringExpenses());
    screen->recurringExpensesClosed();
    m_router->setShowRecurringExpenses(true);
    EXPECT_EQ(pushes.count(), 2);
    // appear also started a load; it is allowed to finish before the fixture goes away.
    ASSERT_TRUE(runUntil([&] { return !screen->vm()->isLoading(); }));
}

TEST_F(InsightsScreenTest, TheStartUpStopsWithTheScreen)
{
    // The forecast is held so that the start-up is certainly still under way when the screen is
    // destroyed.
    m_over.holdNext("GET", "bank/cashflow/forecast/");
    auto screen = makeScreen();
    screen->appear();
    EXPECT_TRUE(screen->vm()->isLoading());
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    screen.reset();
    // Destroying the screen cancels the request that is open at that moment.
    ASSERT_TRUE(runUntil([&] { return m_over.fake.wasClosedByClient(*held); }));
    // The start-up would have asked for the coins after the insights; a count of zero shows that
    // it did not carry on.
    EXPECT_EQ(sent("user/gamification/"), 0u);
}

TEST_F(InsightsScreenTest, ClosingTheBreakdownClearsTheRequestAndReloadsTheDailyInsightsOnce)
{
    const auto screen = makeScreen();
    runTask(screen->vm()->loadIfNeeded());
    QSignalSpy shown(screen.get(), &InsightsScreen::showBreakdownChanged);
    // The breakdown is opened through the router, and the screen's own property follows that
    // request.
    m_router->setShowSafeToSpendBreakdown(true);
    EXPECT_TRUE(screen->showBreakdown());
    screen->breakdownClosed();
    EXPECT_FALSE(screen->showBreakdown());
    // One change for opening and one for closing.
    EXPECT_EQ(shown.size(), 2);
    ASSERT_TRUE(runUntil([&] { return sent("bank/insights/daily/") == 2; }));
    // Closing reloads the daily insights alone; the forecast keeps the single request of the first
    // load.
    EXPECT_EQ(sent("bank/cashflow/forecast/"), 1u);

    // The safe-to-spend card asks through the same request.
    screen->openBreakdown();
    EXPECT_TRUE(m_router->showSafeToSpendBreakdown());
}

TEST_F(InsightsScreenTest, TheCardSettingsEditInTheBufferCurrencyOnlyWhenItWasConverted)
{
    const auto screen = makeScreen();
    runTask(screen->vm()->loadIfNeeded());
    auto daily
            = nlohmann::json::parse(m_over.fake.routeAnswer("GET", "bank/insights/daily/")->body);
    // The buffer is given in a currency other than the one the sheet falls back to, so the two
    // cases lead to different forms.
    daily["safeToSpend"]["buffer"] = "40";
    daily["safeToSpend"]["bufferCurrency"] = "NZD";
    // A converted buffer is edited in its own currency and needs no note. One that was not
    // converted is edited in AUD, with a note that it was saved in another currency.
    const struct
    {
        bool converted;
        QString currency;
        bool hasNote;
    } cases[] = {{true, u"NZD"_s, false}, {false, u"AUD"_s, true}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.converted ? "converted" : "not converted");
        daily["safeToSpend"]["bufferConverted"] = test.converted;
        m_over.fake.script("GET", "bank/insights/daily/", Fake::Answer::json(daily));
        // Reloads only the daily part, which is enough for the screen to see the newly scripted
        // buffer.
        runTask(screen->vm()->reloadDaily());
        // Created without a parent, so the test owns the sheet and the unique_ptr deletes it.
        const std::unique_ptr<SafeToSpendSettingsSheetModel> sheet(screen->cardSettings(nullptr));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->form()->currency(), test.currency);
        // The number is the same in both cases: the form shows the buffer as stored and does not
        // convert it.
        EXPECT_EQ(sheet->form()->bufferText(), u"40"_s);
        EXPECT_EQ(sheet->form()->savedInOtherCurrencyNote().has_value(), test.hasNote);
    }
}

TEST_F(InsightsScreenTest, ACardSettingsSaveReloadsTheDailyInsightsOnceEvenAfterItsSheetWent)
{
    const auto screen = makeScreen();
    runTask(screen->vm()->loadIfNeeded());
    const std::size_t before = sent("bank/insights/daily/");
    {
        // The inner scope destroys the sheet right after save is called, before the test waits for
        // anything. The save and the reload that follows must therefore not depend on the sheet.
        const std::unique_ptr<SafeToSpendSettingsSheetModel> sheet(screen->cardSettings(nullptr));
        ASSERT_TRUE(sheet);
        sheet->form()->setBufferText(u"250"_s);
        sheet->save();
    }
    ASSERT_TRUE(runUntil([&] { return sent("bank/insights/daily/") == before + 1; }));
    EXPECT_EQ(m_over.fake.requestCount("PUT", "bank/insights/safe-to-spend/settings/"), 1u);

    // A sheet closed without saving sends and reloads nothing.
    delete screen->cardSettings(nullptr);
    // Gives anything the closed sheet might have queued a chance to run before the counts are
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(sent("bank/insights/daily/"), before + 1);
    EXPECT_EQ(m_over.fake.requestCount("PUT", "bank/insights/safe-to-spend/settings/"), 1u);
}

TEST_F(InsightsScreenTest, TheAssistantEntryFollowsTheFlagsOnceTheyLoad)
{
    const auto screen = makeScreen();
    // Until flags have been loaded the entry stays hidden.
    EXPECT_FALSE(screen->showsAssistantEntry());
    QSignalSpy entry(screen.get(), &InsightsScreen::showsAssistantEntryChanged);
    m_over.fake.script("GET", "features/", Fake::Answer::json({{"assistant", true}}));
    runTask(m_flags->refresh());
    EXPECT_TRUE(screen->showsAssistantEntry());
    // The screen was made before the flags arrived, so it has to follow the store and announce the
    // change once.
    EXPECT_EQ(entry.size(), 1);
}

TEST_F(InsightsScreenTest, FiveCategoriesShowUntilExpandedAndTheChoiceOutlivesAReload)
{
    // Without this perk the spending card would be the locked one.
    holdPerks({QString::fromLatin1(InsightsScreen::spendingPerk)});
    answerCategories(6);
    const auto screen = makeScreen();
    // Watches the rows through every expansion and reload below, so wrong insert or remove signals
    // abort the run.
    QAbstractItemModelTester tester(screen->categoryRows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    runTask(screen->vm()->loadIfNeeded());
    EXPECT_TRUE(screen->shownCells().contains(u"SpendingBreakdown"_s));
    // Collapsed, the list stops at five, while the control's text counts all six.
    EXPECT_EQ(screen->categoryRows()->rowCount(), 5);
    EXPECT_TRUE(screen->showsCategoryToggle());
    EXPECT_EQ(screen->categoryToggleText(), u"See all 6 categories"_s);

    screen->toggleAllCategories();
    EXPECT_EQ(screen->categoryRows()->rowCount(), 6);
    EXPECT_EQ(screen->categoryToggleText(), u"Show less"_s);
    const auto destination = screen->categoryDestination(2);
    EXPECT_EQ(destination.value(u"group"_s), u"Group 3"_s);
    // The destination carries what the category's transaction page needs: its name, its total of
    // 10.0 * 3 and the period.
    EXPECT_EQ(destination.value(u"total"_s).toDouble(), 30.0);
    EXPECT_EQ(destination.value(u"periodDays"_s).toInt(), screen->periodDays());
    // The valid indexes are 0 to 5; one past the end gives an empty map instead of failing.
    EXPECT_TRUE(screen->categoryDestination(6).isEmpty());

    // Down to four: no control, but the screen stays expanded for the next eight.
    answerCategories(4);
    runTask(screen->vm()->refresh());
    EXPECT_EQ(screen->categoryRows()->rowCount(), 4);
    // Four categories fit in the collapsed list, so there is nothing to expand. The choice made
    // earlier is still kept, which the eight rows after the next refresh show.
    EXPECT_FALSE(screen->showsCategoryToggle());
    answerCategories(8);
    runTask(screen->vm()->refresh());
    EXPECT_EQ(screen->categoryRows()->rowCount(), 8);
    EXPECT_EQ(screen->categoryToggleText(), u"Show less"_s);
}

TEST_F(InsightsScreenTest, ForecastColumnsListTheirFirstThreeItemsAndIncomeRowsNeedTwoIncomes)
{
    auto forecast = nlohmann::json::parse(
            m_over.fake.routeAnswer("GET", "bank/cashflow/forecast/")->body);
    // Refers into the forecast, while the item taken from it below is a copy that survives the
    // array being emptied.
    auto &coming = forecast["cashComing"]["breakdown"];
    const auto item = coming.at(0);
    coming = nlohmann::json::array();
    for (int index = 0; index < 5; ++index) {
        auto event = item;
        event["label"] = "Pay " + std::to_string(index + 1);
        coming.push_back(event);
    }
    // Does not match the five items, so the test can tell that the total is taken from the service
    // and not added up from the rows shown.
    forecast["cashComing"]["total"] = 1234.5;
    forecast["cashGoing"]["breakdown"] = nlohmann::json::array();
    m_over.fake.script("GET", "bank/cashflow/forecast/", Fake::Answer::json(forecast));
    // The outer braces make a list, here with exactly one income in it.
    m_over.fake.script("GET", "bank/income/insights/",
                       Fake::Answer::json({{{"sourceLabel", "Acme"},
                                            {"inferredNetPay", "1000.00"},
                                            {"nextPayDate", "2026-04-01"}}}));
    const auto screen = makeScreen();
    QAbstractItemModelTester coming3(screen->comingRows(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    runTask(screen->vm()->loadIfNeeded());
    // Five events were sent, and the column stops at three.
    EXPECT_EQ(screen->comingRows()->rowCount(), 3);
    EXPECT_DOUBLE_EQ(screen->comingTotal(), 1234.5);
    EXPECT_EQ(screen->goingRows()->rowCount(), 0);
    // One income: the header and its next pay, no rows.
    EXPECT_EQ(screen->incomeCount(), 1);
    // A single income is fully described by the header, so rows appear only from two incomes on.
    EXPECT_EQ(screen->incomeRows()->rowCount(), 0);
    EXPECT_DOUBLE_EQ(screen->estimatedNetPay(), 1000);
    // The next pay's day in the locale, not as the service writes it.
    EXPECT_EQ(screen->nextPayDate(), u"Apr 1"_s);
    EXPECT_FALSE(screen->confidenceScore().isValid());
}

TEST_F(InsightsScreenTest, WithoutAForecastTheHealthCardHasNothingToScore)
{
    // A 404 for the forecast alone: the other requests are answered as usual, so what is missing
    // below is due to the forecast.
    m_over.fake.script("GET", "bank/cashflow/forecast/",
                       Fake::Answer::json({{"detail", "none"}}, 404));
    const auto screen = makeScreen();
    runTask(screen->vm()->loadIfNeeded());
    EXPECT_FALSE(screen->hasHealth());
    EXPECT_TRUE(screen->shownCells().contains(u"ForecastUnavailable"_s));
    EXPECT_FALSE(screen->shownCells().contains(u"CashPosition"_s));
    // The accounts come with the forecast, so their list is empty and not left over from somewhere
    // else.
    EXPECT_EQ(screen->accountRows()->rowCount(), 0);
}

} // namespace InsightsScreenTests
