/*
 * Checks the display rules of the tax screens as plain functions: inputs go in, and a label, flag,
 * list or date range comes out, with no service in between. Most rules are laid out as a table
 * whose rows differ in the input that decides the result, and the row's name is printed when a
 * check fails. Where rules compete, the rows fix which one wins, so reordering the conditions in a
 * rule shows up here. The plural test also changes the stored language, which is shared, and sets
 * it back when done.
 */
#include "ViewModels/Tax/TaxPayForm.h"
#include "ViewModels/Tax/TaxPayRow.h"
#include "ViewModels/Tax/TaxPickScreen.h"
#include "ViewModels/Tax/TaxTimeScreen.h"
#include "ViewModels/Tax/TaxWorldwideScreen.h"

#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/OfflineClient.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TaxScreenRulesTests {

// Amounts are formatted in the display currency of a store that reaches no host.
class TaxScreenRulesTest : public LanguageTest
{
protected:
    TestSupport::OfflineClient m_offlineClient;
};

// The key unknown excludes every other reason: pressing it replaces the list, and pressing another
// reason drops it. Otherwise a press removes the key if it is there and appends it if not, so k2
// over {k1} gives {k1, k2}. With a repeated key one press removes one copy, so {k1, k1} becomes
// {k1}.
TEST_F(TaxScreenRulesTest, AReasonChipTogglesItsKeyAndIDontKnowStandsAlone)
{
    const struct
    {
        const char *name;
        QString key;
        QStringList reasons;
        QStringList sent;
    } cases[] = {
            {"I don't know over itself", u"unknown"_s, {u"unknown"_s}, {}},
            {"I don't know over a reason", u"unknown"_s, {u"k1"_s}, {u"unknown"_s}},
            {"I don't know over nothing", u"unknown"_s, {}, {u"unknown"_s}},
            {"a reason over I don't know", u"k2"_s, {u"unknown"_s}, {u"k2"_s}},
            {"the first of two reasons", u"k1"_s, {u"k1"_s, u"k2"_s}, {u"k2"_s}},
            {"a reason over nothing", u"k1"_s, {}, {u"k1"_s}},
            {"a reason beside another", u"k2"_s, {u"k1"_s}, {u"k1"_s, u"k2"_s}},
            {"only the first of a repeated key", u"k1"_s, {u"k1"_s, u"k1"_s}, {u"k1"_s}},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(toggledPayReasons(testCase.key, testCase.reasons), testCase.sent)
                << testCase.name;
}

// A question wins over everything else. Without one, the reasons show when the amount left reads
// as a number other than zero and the ledger offers at least one reason; the sign does not matter,
// so -20.00 counts while 0.00 and abc do not.
TEST_F(TaxScreenRulesTest, APayCardEndsWithTheQuestionOrTheReasonsOrNothing)
{
    TaxPayLedger ledger;
    ledger.reasons = {{u"super"_s, u"Super"_s}};
    const TaxPayQuestion question {u"Where did it go?"_s, {{u"cash"_s, u"Cash"_s}}};
    const struct
    {
        const char *name;
        std::optional<QString> leftToExplain;
        std::optional<TaxPayQuestion> question;
        bool ledgerOffersReasons;
        TaxPayRow::Block block;
    } cases[] = {
            {"an amount left", u"120.50"_s, std::nullopt, true, TaxPayRow::Block::reasons},
            {"a negative amount left", u"-20.00"_s, std::nullopt, true, TaxPayRow::Block::reasons},
            {"zero left", u"0.00"_s, std::nullopt, true, TaxPayRow::Block::none},
            {"an amount that does not read", u"abc"_s, std::nullopt, true, TaxPayRow::Block::none},
            {"nothing left", std::nullopt, std::nullopt, true, TaxPayRow::Block::none},
            {"no reasons offered", u"120.50"_s, std::nullopt, false, TaxPayRow::Block::none},
            {"a question beats the reasons", u"120.50"_s, question, true,
             TaxPayRow::Block::question},
    };
    for (const auto &testCase : cases) {
        TaxPay pay;
        pay.leftToExplain = testCase.leftToExplain;
        pay.question = testCase.question;
        // Each case works on its own copy, so clearing the reasons for one leaves them in place
        // for the next.
        TaxPayLedger shown = ledger;
        if (!testCase.ledgerOffersReasons)
            shown.reasons.clear();
        EXPECT_EQ(payBlock(pay, shown), testCase.block) << testCase.name;
    }
}

TEST_F(TaxScreenRulesTest, APayWithoutEmployerIsPayOnItsCardAndThisPayInMessages)
{
    TaxPay pay;
    pay.id = u"p1"_s;
    // Day, month and year with slashes is not the year-first shape the ledger's days use, so the
    // label keeps the text unchanged.
    pay.payDate = u"15/03/2024"_s;
    const TaxPayRow row = TaxPayRow::from(pay, {}, QLocale(u"en_US"_s));
    EXPECT_EQ(row.title, u"Pay"_s);
    EXPECT_EQ(row.menuName, u"Options for This pay"_s);
    EXPECT_EQ(row.dateLabel, u"15/03/2024"_s) << "a day in another shape is shown as sent";
    pay.employer = u"Coastal Health"_s;
    EXPECT_EQ(payTitle(pay), u"Coastal Health"_s);
}

// The order is: unavailable, occupation awaited, occupation failed, no occupation or changing it,
// an estimate, loading, and last Retry. Several rows set flags of later states too; changing the
// occupation, for instance, also has an estimate, yet the picker must win. An estimate at hand
// stays on screen while a new one loads.
TEST_F(TaxScreenRulesTest, TheMainContentIsTheFirstStateThatHolds)
{
    using Content = TaxTimeScreen::Content;
    constexpr AnswerState received = AnswerState::received;
    const struct
    {
        const char *name;
        bool unavailable;
        AnswerState occupationAnswer;
        bool hasOccupation, changing, hasEstimate, loading;
        Content content;
    } cases[] = {
            {"unavailable over everything", true, AnswerState::failed, false, true, true, true,
             Content::Unavailable},
            {"the occupation awaited", false, AnswerState::waiting, false, false, false, true,
             Content::Nothing},
            {"the occupation never came", false, AnswerState::failed, false, false, false, false,
             Content::Retry},
            {"no occupation", false, received, false, false, true, false,
             Content::OccupationPicker},
            {"changing the occupation", false, received, true, true, true, false,
             Content::OccupationPicker},
            {"an estimate", false, received, true, false, true, true, Content::Estimate},
            {"loading without an estimate", false, received, true, false, false, true,
             Content::Nothing},
            {"neither", false, received, true, false, false, false, Content::Retry},
    };
    for (const auto &testCase : cases) {
        EXPECT_EQ(TaxTimeScreen::mainContent(testCase.unavailable, testCase.occupationAnswer,
                                             testCase.hasOccupation, testCase.changing,
                                             testCase.hasEstimate, testCase.loading),
                  testCase.content)
                << testCase.name;
    }
}

// The worldwide link and the currency of the estimate's amounts come from the selected
// jurisdiction's entry; without one the amounts are in the display currency.
TEST_F(TaxScreenRulesTest, TheWorldwideLinkAndTheAmountsCurrencyFollowTheSelectedJurisdiction)
{
    // The three entries cover the three states of the worldwide flag: absent, true and false. An
    // absent flag counts as false, so the link needs an explicit true.
    const QList<TaxJurisdictionOption> options {
            {u"AU"_s, u"Australia"_s, u"AUD"_s, std::nullopt},
            {u"US"_s, u"United States"_s, u"USD"_s, true},
            {u"NZ"_s, u"New Zealand"_s, u"NZD"_s, false},
    };
    const struct
    {
        const char *name;
        std::optional<QString> selected;
        bool shows;
        std::optional<QString> currency;
    } cases[] = {
            {"none selected", std::nullopt, false, std::nullopt},
            {"worldwide absent", u"AU"_s, false, u"AUD"_s},
            {"worldwide true", u"US"_s, true, u"USD"_s},
            {"worldwide false", u"NZ"_s, false, u"NZD"_s},
            {"a code without an entry", u"GB"_s, false, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // GB is selected but has no entry, so it gives no link and no currency, the same as when
        // nothing is selected.
        EXPECT_EQ(TaxTimeScreen::showsWorldwideLink(options, testCase.selected), testCase.shows);
        EXPECT_EQ(TaxTimeScreen::amountCurrency(options, testCase.selected), testCase.currency);
    }
}

// The note needs fewer than 12 months and an income that was not entered by hand. So 11 months
// shows it, 12 and 13 do not, and 3 months of entered pays does not either, since nothing was left
// unseen by an estimate.
TEST_F(TaxScreenRulesTest, TheCoverageNoteShowsForAPartYearOfEstimatedIncome)
{
    const struct
    {
        const char *name;
        int months;
        std::optional<QString> source;
        std::optional<QString> note;
    } cases[] = {
            {"eleven months", 11, std::nullopt,
             u"We could only see 11 months of this financial year, so the real numbers may be "
             "higher."_s},
            {"a whole year", 12, std::nullopt, std::nullopt},
            {"more than a year", 13, u"estimated"_s, std::nullopt},
            {"from the pays entered", 3, u"entered"_s, std::nullopt},
    };
    for (const auto &testCase : cases) {
        TaxRefundEstimate estimate;
        estimate.monthsCovered = testCase.months;
        estimate.grossIncomeSource = testCase.source;
        EXPECT_EQ(TaxTimeScreen::coverageNote(estimate), testCase.note) << testCase.name;
    }
}

// No count and a count of 0 read the same, as an invitation to start; the number appears from 1
// upwards.
TEST_F(TaxScreenRulesTest, ThePickLinkCountsThePicksFromOne)
{
    const QString mark = u"Mark the spending that was for work, and what kind"_s;
    EXPECT_EQ(TaxTimeScreen::pickSubtitle(std::nullopt), mark);
    EXPECT_EQ(TaxTimeScreen::pickSubtitle(0), mark);
    EXPECT_EQ(TaxTimeScreen::pickSubtitle(1), u"1 picked by you"_s);
    EXPECT_EQ(TaxTimeScreen::pickSubtitle(30), u"30 picked by you"_s);
}

// A row's divider depends on its label differing from the last row's label, not on its position.
// In A, B, A the first row therefore has none although two rows follow it, and B alone shows one.
TEST_F(TaxScreenRulesTest, OnlyTheGroupsLabelledLikeTheLastHaveNoDivider)
{
    const auto group = [](const QString &label) {
        return TaxDeductionGroup {label, {}, u"1.00"_s, 1, {}};
    };
    const auto dividers = [](const QList<TaxDeductionRow> &rows) {
        QList<bool> shown;
        for (const auto &row : rows)
            shown << row.showsDivider;
        return shown;
    };
    EXPECT_EQ(dividers(TaxDeductionRow::rows({group(u"A"_s)})), QList<bool>({false}));
    EXPECT_EQ(dividers(TaxDeductionRow::rows({group(u"A"_s), group(u"B"_s), group(u"A"_s)})),
              QList<bool>({false, true, false}));
}

// The count agrees with its noun in both languages, through the catalogues' plural rules.
TEST_F(TaxScreenRulesTest, TheGroupsDetailCountsItsTransactionsInTheChosenLanguage)
{
    // English uses the plural for 0 as well as for 2, and the Spanish rows prove that the noun
    // changes with the count there too.
    const struct
    {
        const char *language;
        int count;
        QString detail;
    } cases[] = {
            {"en", 1, u"1 transaction · e.g. Nursing Board"_s},
            {"en", 2, u"2 transactions · e.g. Nursing Board"_s},
            {"en", 0, u"0 transactions · e.g. Nursing Board"_s},
            {"es", 1, u"1 movimiento · p. ej. Nursing Board"_s},
            {"es", 3, u"3 movimientos · p. ej. Nursing Board"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        // The choice has to be stored before the refresh, which makes the translator take it up;
        // the row is built after both, so its text is made in the new language.
        storeChoice(QString::fromLatin1(c.language));
        AppTranslator::shared()->refresh();
        const TaxDeductionGroup group {.label = u"Registration"_s,
                                       .total = u"1.00"_s,
                                       .count = c.count,
                                       .examples = {u"Nursing Board"_s}};
        EXPECT_EQ(TaxDeductionRow::rows({group}).first().detail, c.detail);
    }
    // The language choice outlives this test, so it goes back to following the system.
    storeChoice(u"system"_s);
    AppTranslator::shared()->refresh();
}

TEST_F(TaxScreenRulesTest, TheBreakdownLeavesOutOnlyAnExclusionWrittenAsZero)
{
    // Returns the labels in row order for an estimate that sets just the two fields under test;
    // the source of the home tax decides between (yours) and (our estimate).
    const auto labels = [](const QString &exclusion, const QString &source) {
        TaxWorldwideEstimate estimate;
        estimate.exclusion = exclusion;
        estimate.homeTaxSource = source;
        QStringList shown;
        for (const auto &row : TaxWorldwideRow::rows(estimate, std::nullopt))
            shown << row.label;
        return shown;
    };
    // Six rows remain when the exclusion is left out; the order is part of the check.
    const QStringList withoutExclusion {
            u"Income from home"_s, u"Income in the US"_s,         u"All income"_s,
            u"US tax"_s,           u"Tax paid at home (yours)"_s, u"Credit for it"_s};
    // The exclusion is compared as text: 0.00 hides its row, while 0 is the same amount but keeps
    // it.
    EXPECT_EQ(labels(u"0.00"_s, u"entered"_s), withoutExclusion);
    EXPECT_TRUE(labels(u"0"_s, u"entered"_s).contains(u"Left out"_s)) << "another way of zero";
    EXPECT_TRUE(labels(u"0.00"_s, u"estimated"_s).contains(u"Tax paid at home (our estimate)"_s));
}

// The range starts on 1 January 1900. It ends on the latest day, or on today when that is missing
// or unreadable, and is stretched to the entry's own day if that is later: a limit of 30 June with
// an entry on 2 August ends on 2 August. An end before 1900 is raised to the start, so the range
// is never reversed.
TEST_F(TaxScreenRulesTest, ThePayDateStaysBetween1900AndTheLatestDayOrTheEntrysDay)
{
    // Today is passed in as a fixed day, so the two cases that fall back to it do not depend on
    // when the test runs.
    const QDateTime now = parsePayDay(u"2024-05-01"_s).value();
    const QDateTime first = parsePayDay(u"1900-01-01"_s).value();
    const struct
    {
        const char *name;
        std::optional<QString> latestDay;
        QString entryDay;
        QString lastDay;
    } cases[] = {
            {"the latest day", u"2024-06-30"_s, u"2024-03-01"_s, u"2024-06-30"_s},
            {"an entry after it", u"2024-06-30"_s, u"2024-08-02"_s, u"2024-08-02"_s},
            {"no latest day", std::nullopt, u"2024-03-01"_s, u"2024-05-01"_s},
            {"a latest day that does not read", u"soon"_s, u"2024-03-01"_s, u"2024-05-01"_s},
            {"a latest day before 1900", u"1850-01-01"_s, u"1850-01-01"_s, u"1900-01-01"_s},
    };
    for (const auto &testCase : cases) {
        const auto [from, to] = TaxPayForm::dateRange(testCase.latestDay,
                                                      parsePayDay(testCase.entryDay).value(), now);
        EXPECT_EQ(from, first) << testCase.name;
        EXPECT_EQ(to, parsePayDay(testCase.lastDay).value()) << testCase.name;
    }
}

// The first argument is the currency of the amount and the second the display currency. When they
// differ the sign has to say which dollar is meant, so AUD shown beside USD becomes A$.
TEST_F(TaxScreenRulesTest, TheAmountSignIsTheBareDollarOnlyInTheDisplayCurrency)
{
    EXPECT_EQ(TaxPayForm::amountPrefix(u"AUD"_s, u"AUD"_s), u"$"_s);
    EXPECT_EQ(TaxPayForm::amountPrefix(u"AUD"_s, u"USD"_s), u"A$"_s);
}

// The kind picked by the user hides the suggestion, even when both are present; with neither, the
// day stands alone without a separator.
TEST_F(TaxScreenRulesTest, APickRowNamesItsPickedKindElseTheSuggestionElseTheDay)
{
    const QString day = u"5 Mar"_s;
    EXPECT_EQ(TaxPickScreen::subtitle(day, u"Uniforms"_s, u"Travel"_s),
              u"5 Mar · Picked: Uniforms"_s);
    EXPECT_EQ(TaxPickScreen::subtitle(day, std::nullopt, u"Travel"_s),
              u"5 Mar · Suggested: Travel"_s);
    EXPECT_EQ(TaxPickScreen::subtitle(day, std::nullopt, std::nullopt), day);
    // A timestamp is not a plain day, so it is returned as it came instead of being cut to its
    // date part.
    EXPECT_EQ(TaxPickScreen::dayLabel(u"2024-03-05T10:00:00Z"_s, QLocale(u"en_US"_s)),
              u"2024-03-05T10:00:00Z"_s);
    // Looks for the month's short name alone, which leaves the locale free to choose the rest of
    // the layout.
    EXPECT_TRUE(TaxPickScreen::dayLabel(u"2024-03-05"_s, QLocale(u"en_US"_s)).contains(u"Mar"_s));
}

} // namespace TaxScreenRulesTests
