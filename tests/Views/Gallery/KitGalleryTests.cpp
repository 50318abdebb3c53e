/*
 * Renders two gallery pages of the component kit in English and Spanish, each in light and dark,
 * and saves a screenshot of every combination. Models built here fill the pages, while a fake
 * service supplies the category names. For each language the translator, language and category
 * store are set before the page loads; the scheme is then switched on the loaded page. Translator,
 * language and scheme outlast a page, so the tests put them back at the end. A few checks on
 * spoken and visible texts confirm that the language took effect.
 */
#include "Views/ViewTest.h"

#include "Models/BankAccount.h"
#include "Models/BudgetPeriod.h"
#include "Models/CategoryBudget.h"
#include "Models/NetWorthPoint.h"
#include "Models/Transaction.h"
#include "Platform/Decimal.h"
#include "Platform/UserDefaults.h"
#include "Services/CategoryStore.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/CategoryPickerTest.h"
#include "ViewModels/Transactions/TransactionSummaries.h"

#include <QCoreApplication>
#include <QDate>
#include <QQuickItem>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Adds to the view harness a category store for a chosen language and a teardown that removes the
// page first.
class KitGalleryTest : public ViewTest
{
protected:
    void TearDown() override
    {
        // The page goes before the base class tears down, so that no QML item is still there to
        // use what the base takes away.
        m_view.clear();
        ViewTest::TearDown();
    }

    // The category catalogue the service sends in `languageCode`, as the store holds it once it
    // has been fetched.
    static void useCategoriesIn(const QString &languageCode, const CategoryCatalog &catalogue)
    {
        // The fetch runs to its end before the store is shared, so a page loaded afterwards finds
        // the names already there. The lambda copies `languageCode`, because the store lives on
        // after this call while the parameter is just a reference.
        const auto service = std::make_shared<FakeCategoryService>();
        service->next = catalogue;
        const auto store = CategoryStore::create({service, UserDefaults::standard(),
                                                  [languageCode] { return languageCode; }, false});
        TestSupport::runTask(store->fetchCategories());
        CategoryStore::setShared(store);
    }
};

// The account itself is in AUD. Passing "1234.5" and "GBP" gives it an original amount in another
// currency; passing nothing for both leaves it without one.
BankAccount kitGalleryAccount(const std::optional<QString> &originalBalance,
                              const std::optional<QString> &originalCurrency)
{
    BankAccount kitGalleryAccount;
    kitGalleryAccount.id = u"acc-1"_s;
    kitGalleryAccount.accountName = u"Everyday"_s;
    kitGalleryAccount.accountType = u"transaction"_s;
    kitGalleryAccount.currency = u"AUD"_s;
    kitGalleryAccount.originalBalance = originalBalance;
    kitGalleryAccount.originalCurrency = originalCurrency;
    return kitGalleryAccount;
}

// Writes KitGallery-<language>-<scheme>.png into PELFIN_SCREENSHOTS: the page a person looks at
// to judge the kit, with a row's action menu open. Each language gets the page made afresh in
// it, with the example texts from the page's own catalogue and the service's categories in that
// language.
TEST_F(KitGalleryTest, showsEveryComponentInBothAppearancesAndLanguages)
{
    // Declared outside the loop because installing a translator does not hand over its ownership:
    // it has to live for as long as it is installed. A failed load stops the test here, before
    // Spanish pages could be saved with untranslated examples.
    QTranslator spanishExamples;
    ASSERT_TRUE(spanishExamples.load(u":/gallery/i18n/kit_gallery_es.qm"_s));
    Transaction purchase;
    purchase.id = u"tx-1"_s;
    purchase.sharedBudgetId = u"sb-1"_s;
    const QVariantMap models {
            {u"sharedPurchase"_s, QVariant::fromValue(purchase)},
            {u"foreignAccount"_s, QVariant::fromValue(kitGalleryAccount(u"1234.5"_s, u"GBP"_s))},
            {u"unreadableAccount"_s,
             QVariant::fromValue(kitGalleryAccount(std::nullopt, std::nullopt))}};

    // In each category the first text is the same for both languages and the second is translated,
    // such as "Housing" with "Vivienda". `edit` is not just a label to compare: it is also part of
    // the name by which the menu entry is found.
    const struct
    {
        QString language;
        QString cancel;
        QString edit;
        CategoryCatalog categories;
    } languages[] = {{u"en"_s, u"Cancel"_s, u"Edit"_s,
                      CategoryCatalog({{u"Housing"_s, u"Housing"_s, 0},
                                       {u"Groceries"_s, u"Groceries"_s, 1},
                                       {u"Transport"_s, u"Transport"_s, 2},
                                       {u"Utilities"_s, u"Utilities"_s, 3}})},
                     {u"es"_s, u"Cancelar"_s, u"Editar"_s,
                      CategoryCatalog({{u"Housing"_s, u"Vivienda"_s, 0},
                                       {u"Groceries"_s, u"Supermercado"_s, 1},
                                       {u"Transport"_s, u"Transporte"_s, 2},
                                       {u"Utilities"_s, u"Servicios"_s, 3}})}};
    for (const auto &page : languages) {
        SCOPED_TRACE(page.language.toStdString());
        // English must come before Spanish in the list, since the translator is removed after the
        // loop and not between pages. In the other order the English page would be made with the
        // Spanish examples still installed.
        if (page.language == u"es")
            QCoreApplication::installTranslator(&spanishExamples);
        useLanguage(page.language);
        useCategoriesIn(page.language, page.categories);
        ASSERT_TRUE(m_view.loadUrl(QUrl(u"qrc:/gallery/KitGallery.qml"_s), models, {1240, 1780}));
        EXPECT_EQ(m_view.accessibleName(u"gallery-cancel"_s), page.cancel);
        m_view.click(u"gallery-budget-row"_s, Qt::RightButton);
        // The entry's name ends in its translated label, for example "row-action-Editar". Waiting
        // for it makes sure the menu is open before the first screenshot.
        ASSERT_TRUE(m_view.waitFor(u"row-action-"_s + page.edit));
        // Both screenshots come from the same loaded page, with the menu opened once. The file
        // names follow the loop, as in "KitGallery-es-dark".
        for (const QStringView scheme : {u"light", u"dark"}) {
            useScheme(scheme);
            m_view.screenshot(u"KitGallery-"_s + page.language + u'-' + scheme);
        }
        // Back to light before the next language loads its page, and so that dark does not stay on
        // after the last one.
        useScheme(u"light");
    }
    QCoreApplication::removeTranslator(&spanishExamples);
    useLanguage(u"en"_s);
    // The page still standing was loaded in Spanish and is not loaded again, so "Back" shows that
    // its texts change with the language while it is open.
    EXPECT_EQ(m_view.accessibleName(u"back-button"_s), u"Back"_s)
            << "the components' own texts follow the language";
}

// `key` serves as both id and category. `fraction` is taken as given and not worked out from the
// amounts, so the caller keeps them in step: 500 with 380 remaining goes with 0.24, which is 120 /
// 500. `amount` and `remaining` are neighbouring texts, and swapping them would still compile.
CategoryBudget kitGalleryBudget(const QString &key, std::optional<BudgetStatus> status,
                                std::optional<int> daysLeft, const QString &amount,
                                const QString &remaining, double fraction)
{
    CategoryBudget kitGalleryBudget;
    kitGalleryBudget.id = key;
    kitGalleryBudget.category = key;
    kitGalleryBudget.periodType = u"monthly"_s;
    kitGalleryBudget.amount = amount;
    kitGalleryBudget.remaining = remaining;
    kitGalleryBudget.spent = u"120"_s;
    kitGalleryBudget.fraction = fraction;
    kitGalleryBudget.status = status;
    kitGalleryBudget.daysLeft = daysLeft;
    return kitGalleryBudget;
}

// The prefix keeps an income and an expense group of the same category apart, as in
// "income_Salary" and "expense_Groceries". `total` must read as a decimal number, because the
// parsed result is used without a check.
CategoryGroup group(const QString &key, std::string_view total, bool isIncome = false)
{
    CategoryGroup group;
    group.id = (isIncome ? u"income_"_s : u"expense_"_s) + key;
    group.category = key;
    group.total = MoneyTotal(*Decimal::fromString(total));
    group.isIncome = isIncome;
    return group;
}

// What a home screen, the budget screens and a transactions screen would hand the chart kit's
// pieces.
QVariantMap chartKitModels()
{
    QList<NetWorthPoint> netWorth;
    // Eight worths, four days apart, run from 1 March (1 + 4 * 0) to 29 March (1 + 4 * 7). The
    // loop's bound has to match the length of this array, and a start later than 3 March would
    // push the last day past the month's end. The worths dip twice on the way up, so the line is
    // not a plain slope.
    const double worth[] = {10150, 10420, 10310, 10880, 11240, 11020, 11610, 11920};
    for (int day = 0; day < 8; ++day)
        netWorth.append({QDate(2025, 3, 1 + 4 * day).toString(u"yyyy-MM-dd"_s), worth[day]});

    BudgetPeriod closed {
            u"p-1"_s, u"Groceries"_s, u"2025-02-01"_s, u"2025-02-28"_s, u"380"_s, u"500"_s,
            40,       u"under"_s};
    BudgetPeriod over {u"p-2"_s, u"Dining"_s, u"2025-01-01"_s, u"2025-01-31"_s, u"120"_s,
                       u"100"_s, 0,           u"over"_s};
    Transaction purchase;
    purchase.id = u"tx-1"_s;
    purchase.transactionDate = u"2025-03-14T10:00:00Z"_s;
    purchase.merchantName = u"Harbour Fresh Produce"_s;
    purchase.amount = u"-48.20"_s;
    purchase.sharedBudgetId = u"sb-1"_s;

    MonthSummary month;
    month.categoryGroups = {group(u"Salary"_s, "5200", true)};
    // Paired with `keys` by index, so both arrays need the ten entries the loop counts. The
    // amounts run from large to small and end below zero: "Refunds" is an expense group with a
    // total of -30.
    const std::string_view totals[]
            = {"1850", "640", "412.5", "260", "188", "96", "64", "41", "12", "-30"};
    const QString keys[]
            = {u"Housing"_s, u"Groceries"_s, u"Dining"_s, u"Transport"_s, u"Utilities"_s,
               u"Health"_s,  u"Shopping"_s,  u"Travel"_s, u"Education"_s, u"Refunds"_s};
    for (int index = 0; index < 10; ++index)
        month.categoryGroups.append(group(keys[index], totals[index]));
    QList<DailySpend> days;
    // A made-up month with a repeatable pattern. The third value is 2600 on days 1, 15 and 29 and
    // zero otherwise. The fourth is zero on every fifth day and else lies between 20 and 199: day
    // 7 gives 259 % 180 = 79, so 99. The date is left null, and the day number alone tells the
    // entries apart.
    for (int day = 1; day <= 31; ++day)
        days.append({QDate(), day, day % 14 == 1 ? 2600.0 : 0.0,
                     day % 5 == 0 ? 0.0 : 20.0 + (day * 37) % 180});

    // The keys are the names under which the page receives its models. The selected point is taken
    // from the series itself, 11020 on 21 March. The budgets include a fraction above 1 with a
    // negative remainder, and one with neither status nor days left; empty lists and an empty
    // summary stand beside the filled ones.
    return {{u"netWorth"_s, QVariant::fromValue(netWorth)},
            {u"selectedPoint"_s, QVariant::fromValue(netWorth[5])},
            {u"onePoint"_s, QVariant::fromValue(QList<NetWorthPoint> {netWorth[0]})},
            {u"soloPoint"_s, QVariant::fromValue(netWorth[0])},
            {u"noPoints"_s, QVariant::fromValue(QList<NetWorthPoint>())},
            {u"atRisk"_s,
             QVariant::fromValue(kitGalleryBudget(u"Groceries"_s, BudgetStatus::risk, 3, u"500"_s,
                                                  u"380"_s, 0.24))},
            {u"onTrack"_s,
             QVariant::fromValue(kitGalleryBudget(u"Transport"_s, BudgetStatus::onTrack, 12,
                                                  u"400"_s, u"150"_s, 0.625))},
            {u"overBudget"_s,
             QVariant::fromValue(kitGalleryBudget(u"Dining"_s, BudgetStatus::over, 4, u"200"_s,
                                                  u"-35"_s, 1.18))},
            {u"withoutStatus"_s,
             QVariant::fromValue(kitGalleryBudget(u"Utilities"_s, std::nullopt, std::nullopt,
                                                  u"300"_s, u"300"_s, 0))},
            {u"closedPeriod"_s, QVariant::fromValue(closed)},
            {u"overPeriod"_s, QVariant::fromValue(over)},
            {u"purchase"_s, QVariant::fromValue(purchase)},
            {u"summary"_s, QVariant::fromValue(month)},
            {u"dailySpends"_s, QVariant::fromValue(days)},
            {u"emptySummary"_s, QVariant::fromValue(MonthSummary())},
            {u"noDays"_s, QVariant::fromValue(QList<DailySpend>())}};
}

// Writes ChartKitGallery-<language>-<scheme>.png into PELFIN_SCREENSHOTS: the charts, budget
// views and insight cards, with empty and one-point series beside full ones.
TEST_F(KitGalleryTest, showsTheChartsBudgetViewsAndInsightCardsInBothAppearancesAndLanguages)
{
    QTranslator spanishExamples;
    ASSERT_TRUE(spanishExamples.load(u":/gallery/i18n/kit_gallery_es.qm"_s));
    const QVariantMap models = chartKitModels();
    for (const QString &language : {u"en"_s, u"es"_s}) {
        SCOPED_TRACE(language.toStdString());
        if (language == u"es")
            QCoreApplication::installTranslator(&spanishExamples);
        useLanguage(language);
        // The catalogue holds Groceries alone, so the other categories in the models, such as
        // Dining, have no translated name to draw on here.
        useCategoriesIn(
                language,
                CategoryCatalog({{u"Groceries"_s,
                                  language == u"es" ? u"Supermercado"_s : u"Groceries"_s, 0}}));
        ASSERT_TRUE(
                m_view.loadUrl(QUrl(u"qrc:/gallery/ChartKitGallery.qml"_s), models, {1240, 1640}));
        // The gauge's arc has grown to its score.
        ASSERT_TRUE(TestSupport::runUntil([this] {
            // Growth is awaited at its full value because a screenshot taken earlier would catch
            // the arc part of the way.
            return m_view.find(u"score-gauge"_s)->property("growth").toDouble() == 1;
        }));
        // The gauge says its figure once, for the number and the "/ 100" under it.
        EXPECT_EQ(m_view.heardName(u"score-gauge"_s),
                  language == u"es" ? u"72 de 100"_s : u"72 out of 100"_s);
        // No value at all is expected here, which differs from an empty name: the number must not
        // be announced as an item of its own.
        EXPECT_EQ(m_view.heardName(u"score-gauge-value"_s), std::nullopt);
        for (const QStringView scheme : {u"light", u"dark"}) {
            useScheme(scheme);
            m_view.screenshot(u"ChartKitGallery-"_s + language + u'-' + scheme);
        }
        useScheme(u"light");
    }
    // Taken out before the local translator goes out of scope, and followed by a return to
    // English, so that neither carries over into the next test.
    QCoreApplication::removeTranslator(&spanishExamples);
    useLanguage(u"en"_s);
}

} // namespace
