/*
 * Checks the sentence that explains the safe-to-spend figure, and the small phrases it is built
 * from. Each sentence case starts from the same neutral figures, changes a few fields, and passes
 * the result through Amounts::fromFigures to summary. Parts that are zero or unreadable drop out,
 * and the rest are joined into a list ahead of what is left.
 */
#include "ViewModels/Insights/SafeToSpendCopy.h"

#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using SafeToSpendCopyTest = LanguageTest;

// Expected amounts go through the app's own formatter, with AUD as the home currency, so the cases
// check the wording and not how money is written.
QString copyMoney(double amount, const QString &currency = u"AUD"_s)
{
    return CurrencyFormatting::formatCurrency(amount, u"AUD"_s, currency);
}

// The baseline sets nothing aside: five zero amounts leave out the whole "After ..." part, so each
// part in an expected sentence comes from the case's own change.
SafeToSpend::Figures copyFigures()
{
    SafeToSpend::Figures figures;
    for (auto *amount : {&figures.billsTotal, &figures.savingsAndInvestmentsTotal,
                         &figures.repaymentsTotal, &figures.budgetCommitment, &figures.buffer})
        *amount = u"0.00"_s;
    figures.safeToSpend = u"340.00"_s;
    figures.safeToSpendBeforeFloor = u"340.00"_s;
    figures.windowLabel = u"until payday"_s;
    figures.daysInWindow = 9;
    figures.bufferCurrency = u"AUD"_s;
    return figures;
}

TEST_F(SafeToSpendCopyTest, TheSentenceNamesWhatIsSetAsideThenWhatIsLeft)
{
    // Every case but the shortfall ends with this clause, since they leave 340.00 and the nine
    // days untouched.
    const QString left = copyMoney(340) + u" is left for the 9 days until payday"_s;
    const struct
    {
        const char *name;
        void (*change)(SafeToSpend::Figures &);
        QString sentence;
    } cases[] = {
            {"nothing set aside", [](SafeToSpend::Figures &) {}, left + u'.'},
            {"bills only", [](SafeToSpend::Figures &f) { f.billsTotal = u"1200"_s; },
             u"After "_s + copyMoney(1200) + u" in bills, "_s + left + u'.'},
            {"bills and the buffer",
             [](SafeToSpend::Figures &f) {
                 f.billsTotal = u"1200"_s;
                 f.buffer = u"500"_s;
                 // The buffer is named in its own currency while the bills stay in the home
                 // currency; the two are listed, not added up.
                 f.bufferCurrency = u"USD"_s;
             },
             u"After "_s + copyMoney(1200) + u" in bills and your "_s + copyMoney(500, u"USD"_s)
                     + u" buffer, "_s + left + u'.'},
            {"three parts, one unreadable",
             [](SafeToSpend::Figures &f) {
                 f.billsTotal = u"1200"_s;
                 f.savingsAndInvestmentsTotal = u"200"_s;
                 // The comma makes this text unreadable as an amount, so repayments are left out.
                 // Of the four amounts set, 1200, 200 and 100 remain in the sentence.
                 f.repaymentsTotal = u"1,000"_s;
                 f.buffer = u"100"_s;
             },
             u"After "_s + copyMoney(1200) + u" in bills, "_s + copyMoney(200)
                     + u" for savings and investments and your "_s + copyMoney(100) + u" buffer, "_s
                     + left + u'.'},
            {"a negative amount", [](SafeToSpend::Figures &f) { f.budgetCommitment = u"-50"_s; },
             u"After "_s + copyMoney(-50) + u" of budgeted spending, "_s + left + u'.'},
            {"a shortfall", [](SafeToSpend::Figures &f) { f.safeToSpendBeforeFloor = u"-12.50"_s; },
             u"You are short by "_s + copyMoney(12.5) + u" for the 9 days until payday."_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        auto figures = copyFigures();
        // In the shortfall case just the figure before the floor turns negative and safeToSpend
        // stays 340.00. The sentence must follow the former, and shows -12.50 as being short by
        // 12.50.
        test.change(figures);
        EXPECT_EQ(
                SafeToSpendCopy::summary(SafeToSpendCopy::Amounts::fromFigures(figures), u"AUD"_s),
                test.sentence);
    }
}

// Labels are matched with their case: "today" has a phrase of its own, while "Today" is treated as
// any other label and gets "for the" in front. A missing label reads as "until income".
TEST_F(SafeToSpendCopyTest, TheWindowIsNamedByItsExactLabel)
{
    const struct
    {
        std::optional<QString> label;
        QString phrase;
    } cases[] = {
            {u"today"_s, u"for today"_s},
            {u"Today"_s, u"for the Today"_s},
            {u"until payday"_s, u"for the 14 days until payday"_s},
            {std::nullopt, u"for the 14 days until income"_s},
            {u"rest of the week"_s, u"for the rest of the week"_s},
    };
    // Each label gets the same 14 days, yet the count shows up just in the "until" phrases.
    for (const auto &test : cases)
        EXPECT_EQ(SafeToSpendCopy::windowPhrase(test.label, 14), test.phrase);
    // An empty list gives empty text, which lets a caller leave the clause out; commas separate
    // the items up to the last, which takes "and".
    EXPECT_EQ(SafeToSpendCopy::joinedList({}), QString());
    EXPECT_EQ(SafeToSpendCopy::joinedList({u"a"_s, u"b"_s, u"c"_s}), u"a, b and c"_s);
    EXPECT_EQ(SafeToSpendCopy::daysText(14), u"14 days"_s);
}

} // namespace
