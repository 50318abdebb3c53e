/*
 * Checks the texts of the daily insight cards, which are made by pure functions from the service's
 * data and a currency code. The helper below builds a complete set of insights, and each test
 * changes only the part it is about. Amounts are parsed strictly, and missing or unreadable ones
 * become a formatted zero. When the insights or their figures are absent altogether, the texts
 * stay empty.
 */
#include "ViewModels/Insights/DailyInsightCards.h"

#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/Insights/SafeToSpendCopy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using DailyInsightCardsTest = LanguageTest;

// Sets every total to "0" and only the daily amount to something else, so a 12.50 in a text can
// have come only from perDay. The moment's body carries markup characters, to show that they are
// passed on untouched.
DailyInsights dailyCardsInsights()
{
    DailyInsights daily;
    daily.moneyMoment = {u"payday"_s, u"Payday tomorrow"_s, u"Food & <b>rent</b> first."_s};
    SafeToSpend::Figures figures;
    // Goes through pointers to the fields, so the loop writes into figures itself and not into
    // copies.
    for (auto *amount : {&figures.billsTotal, &figures.savingsAndInvestmentsTotal,
                         &figures.repaymentsTotal, &figures.budgetCommitment, &figures.buffer,
                         &figures.safeToSpend, &figures.safeToSpendBeforeFloor})
        *amount = u"0"_s;
    figures.perDay = u"12.5"_s;
    figures.daysInWindow = 9;
    figures.windowLabel = u"until payday"_s;
    daily.safeToSpend = {true, figures};
    // The radar is available here but has no totals or counts yet; the tests that need them fill
    // them in.
    daily.subscriptions.available = true;
    return daily;
}

TEST_F(DailyInsightCardsTest, AnAmountThatDoesNotReadIsAZeroOfTheDisplayCurrency)
{
    const QString zero = CurrencyFormatting::formatCurrency(0.0, u"EUR"_s);
    // Only a plain decimal text is read. A space on either side or a grouping comma makes the
    // whole text unreadable: "1,200" becomes zero, not 1 and not 1200.
    const struct
    {
        const char *name;
        std::optional<QString> amount;
        QString text;
    } cases[] = {
            {"a decimal", u"12.5"_s, CurrencyFormatting::formatCurrency(12.5, u"EUR"_s)},
            {"a negative", u"-3"_s, CurrencyFormatting::formatCurrency(-3.0, u"EUR"_s)},
            {"missing", std::nullopt, zero},
            {"empty", QString(), zero},
            {"words", u"abc"_s, zero},
            {"space before", u" 12.5"_s, zero},
            {"space after", u"12.5 "_s, zero},
            {"grouped", u"1,200"_s, zero},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(DailyInsightCards::amountText(testCase.amount, u"EUR"_s), testCase.text);
    }
    // Makes sure the comparisons above do not hold merely because the formatter itself falls back
    // to a dollar text.
    EXPECT_NE(zero, u"$0"_s);
}

TEST_F(DailyInsightCardsTest, TheSafeToSpendCardSpeaksItsAmountThenItsSentence)
{
    const DailyInsights daily = dailyCardsInsights();
    const auto texts = DailyInsightCards::textsFor(daily, u"USD"_s);
    // The expected sentence is built by the same copy function from the same figures, so this test
    // ties the card to that function and does not fix the wording.
    const QString sentence = SafeToSpendCopy::summary(
            SafeToSpendCopy::Amounts::fromFigures(*daily.safeToSpend.figures), u"USD"_s);
    EXPECT_EQ(texts.perDayText, u"$12.50"_s);
    EXPECT_EQ(texts.sentence, sentence);
    // Speech puts the label and the amount before the sentence, while the card keeps amount and
    // sentence as separate texts.
    EXPECT_EQ(texts.spokenFigure, u"Safe to spend today, $12.50. "_s + sentence);
    // The service's texts stand as written, markup and all.
    EXPECT_EQ(texts.momentTitle, u"Payday tomorrow"_s);
    EXPECT_EQ(texts.momentBody, u"Food & <b>rent</b> first."_s);
}

TEST_F(DailyInsightCardsTest, TheRadarShowsItsCountAlwaysAndItsWarningOnlyForUnusedOnes)
{
    // A missing count gives no text at all, but a count of zero is shown as "0 active". The
    // warning needs a dormant count above zero, so missing, 0 and -1 all leave it empty. Missing
    // or unreadable totals still give full sentences with a zero amount.
    const struct
    {
        const char *name;
        std::optional<QString> monthly;
        std::optional<QString> annual;
        std::optional<int> count;
        std::optional<int> dormant;
        QString monthlyText;
        QString annualText;
        QString countText;
        QString unusedText;
    } cases[] = {
            {"all there", u"40"_s, u"480"_s, 3, 1, u"$40.00/mo"_s, u"About $480.00 a year."_s,
             u"· 3 active"_s, u"1 may be unused. Check in Recurring Expenses."_s},
            {"nothing there", std::nullopt, std::nullopt, std::nullopt, std::nullopt, u"$0.00/mo"_s,
             u"About $0.00 a year."_s, QString(), QString()},
            {"none active", u"0"_s, u"abc"_s, 0, 0, u"$0.00/mo"_s, u"About $0.00 a year."_s,
             u"· 0 active"_s, QString()},
            {"below zero unused", u"9.99"_s, u"119.88"_s, 1, -1, u"$9.99/mo"_s,
             u"About $119.88 a year."_s, u"· 1 active"_s, QString()},
            {"several unused", u"40"_s, u"480"_s, 5, 2, u"$40.00/mo"_s, u"About $480.00 a year."_s,
             u"· 5 active"_s, u"2 may be unused. Check in Recurring Expenses."_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fresh set for each case, so no value from the case before can remain.
        DailyInsights daily = dailyCardsInsights();
        daily.subscriptions.monthlyTotal = testCase.monthly;
        daily.subscriptions.annualTotal = testCase.annual;
        daily.subscriptions.count = testCase.count;
        daily.subscriptions.dormantCount = testCase.dormant;
        const auto texts = DailyInsightCards::textsFor(daily, u"USD"_s);
        EXPECT_EQ(texts.radarMonthly, testCase.monthlyText);
        EXPECT_EQ(texts.radarAnnual, testCase.annualText);
        EXPECT_EQ(texts.radarCount, testCase.countText);
        EXPECT_EQ(texts.radarUnused, testCase.unusedText);
    }
}

TEST_F(DailyInsightCardsTest, WithoutFiguresOrInsightsTheCardsHaveNothingToSay)
{
    DailyInsights daily = dailyCardsInsights();
    // The figures are gone while the rest of the insights remains, so only the safe-to-spend texts
    // are expected to be empty.
    daily.safeToSpend = {false, std::nullopt};
    const auto texts = DailyInsightCards::textsFor(daily, u"USD"_s);
    EXPECT_TRUE(texts.perDayText.isEmpty());
    EXPECT_TRUE(texts.spokenFigure.isEmpty());
    // Without any insights the result equals a default Texts, which covers all of its fields at
    // once.
    EXPECT_EQ(DailyInsightCards::textsFor(std::nullopt, u"USD"_s), DailyInsightCards::Texts());
}

} // namespace
