/*
 * Checks the maps of named values that WidgetFaces builds for the budgets, safe-to-spend and bills
 * widgets. Each test makes a summary with the bench helpers, wraps it with entryShowing, draws it
 * for a size with drawn, and reads single keys of the resulting map. Clock, zone and colour scheme
 * are fixed here, so relative dates and colours can be stated exactly. The LanguageTest fixture
 * supplies the language, English unless a test stores another choice.
 */
#include "Widgets/WidgetFaces.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "WidgetTestBench.h"
#include "Widgets/DatedBill.h"

#include <QColor>
#include <QUrlQuery>
#include <QVariantList>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace WidgetTestBench;

namespace WidgetFacesTestsFile {

using WidgetFacesTests = LanguageTest;

// Must stay above facesNow, which is built from it: within one file, such objects are initialized
// in the order they are written.
const QTimeZone facesZone("Australia/Sydney");
// A Monday afternoon. The due labels count calendar days from here, so a bill of 3 March is due
// tomorrow although that day begins in nine hours. Moving this date changes the expected labels
// below.
const QDateTime facesNow(QDate(2026, 3, 2), QTime(15, 0), facesZone);

// The summary is dated 60 seconds before facesNow, which is where the expected \"Updated 1 minute
// ago\" comes from.
PelfinEntry entryShowing(const WidgetSummary &summary, bool showsAmounts = true,
                         const BudgetSelection &selection = BudgetSelection::mostAtRisk())
{
    return {facesNow,
            WidgetContent {WidgetContent::Summary {summary, facesNow.addSecs(-60), false}},
            showsAmounts, selection, false};
}

// Uses the same moment and zone as the entries, and the light scheme that the colour checks look
// up in Palette.
WidgetDrawing drawn(WidgetFamily family)
{
    return {family, facesNow, Palette::ColorScheme::light, facesZone};
}

// Gives the ids in drawing order. A face without rows gives an empty list, and a row without an id
// an empty string, so either shows up as a plain mismatch.
QStringList rowIds(const QVariantMap &face)
{
    QStringList ids;
    for (const QVariant &row : face.value(u"rows"_s).toList())
        ids.append(row.toMap().value(u"id"_s).toString());
    return ids;
}

TEST_F(WidgetFacesTests, AChosenBudgetLeadsEverySizeAndTheSmallOneLinksToIt)
{
    const WidgetSummary summary
            = benchSummary({benchBudget(u"A"_s), benchBudget(u"B"_s), benchBudget(u"C"_s)});
    const PelfinEntry chosen = entryShowing(summary, true, BudgetSelection::budget(u"B"_s));

    // The small size has room for one budget, so its whole face links to that budget instead of to
    // the list.
    const QVariantMap small = WidgetFaces::budgets(chosen, drawn(WidgetFamily::systemSmall));
    EXPECT_EQ(small.value(u"layout"_s), u"singleBudget"_s);
    EXPECT_EQ(small.value(u"name"_s), u"B"_s);
    EXPECT_EQ(small.value(u"link"_s).toUrl(), QUrl(u"lumbry://budget?id=B"_s));

    // The chosen budget moves to the front and the others keep their order: A, B, C with B chosen
    // becomes B, A, C. The face as a whole opens the list, while each row carries a link to its
    // own budget.
    const QVariantMap medium = WidgetFaces::budgets(chosen, drawn(WidgetFamily::systemMedium));
    EXPECT_EQ(rowIds(medium), (QStringList {u"B"_s, u"A"_s, u"C"_s}));
    EXPECT_EQ(medium.value(u"link"_s).toUrl(), QUrl(u"lumbry://budgets"_s));
    EXPECT_EQ(medium.value(u"rows"_s).toList().at(1).toMap().value(u"link"_s).toUrl(),
              QUrl(u"lumbry://budget?id=A"_s));

    // Z is not in the summary, so the face falls back to A. The link has to follow the budget
    // drawn and not the one selected, or a click would open something other than what is shown.
    const QVariantMap gone
            = WidgetFaces::budgets(entryShowing(summary, true, BudgetSelection::budget(u"Z"_s)),
                                   drawn(WidgetFamily::systemSmall));
    EXPECT_EQ(gone.value(u"link"_s).toUrl(), QUrl(u"lumbry://budget?id=A"_s))
            << "a budget no longer listed gives the leading one, and the link names it";
}

TEST_F(WidgetFacesTests, ABudgetIdIsOneQueryValueWhateverItHolds)
{
    // Put in unescaped, the & would begin a second parameter and the # a fragment, and the id
    // would arrive as a. Escaped, it comes back whole when the query is decoded.
    const QUrl link
            = WidgetFaces::budgets(entryShowing(benchSummary({benchBudget(u"a&id=b#c d"_s)})),
                                   drawn(WidgetFamily::systemSmall))
                      .value(u"link"_s)
                      .toUrl();
    EXPECT_EQ(link.toString(QUrl::FullyEncoded), u"lumbry://budget?id=a%26id%3Db%23c%20d"_s);
    EXPECT_EQ(QUrlQuery(link).queryItemValue(u"id"_s, QUrl::FullyDecoded), u"a&id=b#c d"_s);
}

TEST_F(WidgetFacesTests, RemainingAmountsSayLeftOrOverAndHideBehindTheMask)
{
    struct Case
    {
        QString remaining;
        bool showsAmounts;
        QString text;
    };
    // The sign picks the word and is then dropped: -12.5 becomes $12.50 over. Zero counts as left,
    // also when written -0. Text that does not read as a number, even for a leading blank, is
    // masked and worded as left. Hiding the amounts masks the figure only, so an overspent budget
    // still says over.
    const Case cases[] = {
            {u"-12.5"_s, true, u"$12.50 over"_s}, {u"40"_s, true, u"$40.00 left"_s},
            {u"0"_s, true, u"$0.00 left"_s},      {u"-0"_s, true, u"$0.00 left"_s},
            {u" 5"_s, true, u"•••• left"_s},      {u"nan"_s, true, u"•••• left"_s},
            {u"-12.5"_s, false, u"•••• over"_s},  {u"40"_s, false, u"•••• left"_s},
    };
    for (const Case &each : cases) {
        EXPECT_EQ(WidgetFaces::remainingText(benchBudget(u"A"_s, each.remaining), u"AUD"_s,
                                             each.showsAmounts),
                  each.text)
                << each.remaining.toStdString();
    }
    // Hiding covers the limit as well as what remains, but leaves the budget's name readable.
    const QVariantMap hidden
            = WidgetFaces::budgets(entryShowing(benchSummary({benchBudget(u"A"_s)}), false),
                                   drawn(WidgetFamily::systemSmall));
    EXPECT_EQ(hidden.value(u"limit"_s), u"of ••••"_s);
    EXPECT_EQ(hidden.value(u"name"_s), u"A"_s);
    // A limit that does not read is not stated as $0.00.
    WidgetBudget unreadable = benchBudget(u"A"_s);
    // Amounts are shown in this entry, so the mask below comes from the limit failing to read and
    // not from hiding.
    unreadable.limit = u"<html>"_s;
    EXPECT_EQ(WidgetFaces::budgets(entryShowing(benchSummary({unreadable})),
                                   drawn(WidgetFamily::systemSmall))
                      .value(u"limit"_s),
              u"of ••••"_s);
}

TEST_F(WidgetFacesTests, StatusesTintTheLineAndTheBarsAndOverReddensTheRow)
{
    // One budget over its limit and one at risk, so that the two statuses can be told apart within
    // the same face.
    const WidgetSummary summary = benchSummary({benchBudget(u"A"_s, u"-3"_s, BudgetStatus::over),
                                                benchBudget(u"B"_s, u"3"_s, BudgetStatus::risk)});
    const QVariantMap small
            = WidgetFaces::budgets(entryShowing(summary), drawn(WidgetFamily::systemSmall));
    EXPECT_EQ(small.value(u"statusLine"_s), u"Over budget"_s);
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::light);
    EXPECT_EQ(small.value(u"tint"_s).value<QColor>(), palette.systemRed);

    const QVariantList rows
            = WidgetFaces::budgets(entryShowing(summary), drawn(WidgetFamily::systemLarge))
                      .value(u"rows"_s)
                      .toList();
    // Only the overspent row's figure turns red. The row at risk keeps the normal text colour and
    // shows its status through the tint of its bar.
    EXPECT_EQ(rows[0].toMap().value(u"remainingColor"_s).value<QColor>(), palette.systemRed);
    EXPECT_EQ(rows[1].toMap().value(u"remainingColor"_s).value<QColor>(), palette.text);
    // The at-risk tint is partly transparent. The tolerance allows for the rounding of QColor's
    // integer channels.
    EXPECT_NEAR(rows[1].toMap().value(u"tint"_s).value<QColor>().alphaF(), 0.8, 0.01);
}

// Needs no language, hence the plain TEST.
TEST(WidgetFacesBars, ClampTheFractionToTheTrack)
{
    EXPECT_DOUBLE_EQ(WidgetFaces::barFraction(1.4), 1);
    EXPECT_DOUBLE_EQ(WidgetFaces::barFraction(0.25), 0.25);
    EXPECT_DOUBLE_EQ(WidgetFaces::barFraction(-0.2), 0);
    // Comparisons with NaN are false, so a clamp made of comparisons alone can let it through; it
    // has to come out as an empty bar.
    EXPECT_DOUBLE_EQ(WidgetFaces::barFraction(std::nan("")), 0);
}

TEST_F(WidgetFacesTests, ThePerDayFigureShowsOnlyWhenItReadsAsAFiniteNumber)
{
    struct Case
    {
        std::optional<QString> perDay;
        bool available;
        QString shown;
    };
    // An exponent is read, so 1e2 is $100.00, and a negative figure keeps its minus sign, unlike a
    // budget's remainder. Blanks, a decimal comma, nan, inf and 1e999, which is too large for a
    // double, count as no figure. The last row has a readable figure that is still withheld
    // because available is false.
    const Case cases[] = {
            {u"42.00"_s, true, u"$42.00"_s},
            {u"1e2"_s, true, u"$100.00"_s},
            {u"-5.00"_s, true, u"-$5.00"_s},
            {u" 12"_s, true, {}},
            {u"12,50"_s, true, {}},
            {u"nan"_s, true, {}},
            {u"inf"_s, true, {}},
            {u"1e999"_s, true, {}},
            {std::nullopt, true, {}},
            {u"42.00"_s, false, {}},
    };
    for (const Case &each : cases) {
        // Built afresh for each case, so no field carries over from the one before.
        WidgetSummary summary = benchSummary();
        summary.safeToSpend.perDay = each.perDay;
        summary.safeToSpend.available = each.available;
        const QVariantMap face
                = WidgetFaces::safeToSpend(entryShowing(summary), drawn(WidgetFamily::systemSmall));
        EXPECT_EQ(face.value(u"link"_s).toUrl(), QUrl(u"lumbry://safe-to-spend"_s));
        // An empty expectation stands for the message that replaces the figure. The link checked
        // above is the same in both cases.
        if (each.shown.isEmpty()) {
            EXPECT_EQ(face.value(u"message"_s), u"Not available yet."_s)
                    << each.perDay.value_or(u"(none)"_s).toStdString();
            EXPECT_EQ(face.value(u"symbol"_s), u"leaf.fill"_s);
        } else {
            EXPECT_EQ(face.value(u"perDay"_s), each.shown);
        }
    }
}

TEST_F(WidgetFacesTests, TheWindowLabelStartsWithACapitalAndHidingKeepsTheWords)
{
    WidgetSummary summary = benchSummary();
    summary.safeToSpend.windowLabel = u"\u00dfpay"_s;
    // With amounts hidden only the figure is masked. The window, the words beside the figure and
    // the note of the last update stay.
    const QVariantMap hidden = WidgetFaces::safeToSpend(entryShowing(summary, false),
                                                        drawn(WidgetFamily::systemSmall));
    EXPECT_EQ(hidden.value(u"windowLabel"_s), u"SSpay"_s);
    EXPECT_EQ(hidden.value(u"perDay"_s), u"••••"_s);
    EXPECT_EQ(hidden.value(u"aDay"_s), u"a day"_s);
    EXPECT_EQ(hidden.value(u"updatedNote"_s), u"Updated 1 minute ago"_s);

    // The label is optional in a summary, and hasWindowLabel is how the face tells that there is
    // none.
    summary.safeToSpend.windowLabel.reset();
    EXPECT_FALSE(WidgetFaces::safeToSpend(entryShowing(summary), drawn(WidgetFamily::systemSmall))
                         .value(u"hasWindowLabel"_s)
                         .toBool());
}

TEST_F(WidgetFacesTests, BillsShowTheNextOneOrAListBySize)
{
    const auto bill = [](const QString &id, const QString &due) {
        return WidgetBill {id, u"Merchant "_s + id, u"10.00"_s, due};
    };
    QList<WidgetBill> bills;
    // Adds the bills from the 9th down to the 3rd, and after the loop the overdue one, so the
    // earliest comes last. The order expected below therefore cannot be the order of input. The
    // day is padded to two digits to keep the date in ISO form.
    for (int day = 9; day >= 3; --day)
        bills.append(
                bill(u"d"_s + QString::number(day), u"2026-03-%1"_s.arg(day, 2, 10, QChar(u'0'))));
    bills.append(bill(u"late"_s, u"2026-02-27"_s));
    const PelfinEntry entry = entryShowing(benchSummary({}, bills));

    // The next bill is the one with the earliest date, even if that has passed: 27 February comes
    // before the 3rd of March.
    const QVariantMap small = WidgetFaces::bills(entry, drawn(WidgetFamily::systemSmall));
    EXPECT_EQ(small.value(u"id"_s), u"late"_s);
    EXPECT_EQ(small.value(u"dueLabel"_s), u"Overdue"_s);
    EXPECT_TRUE(small.value(u"overdue"_s).toBool());
    EXPECT_EQ(small.value(u"link"_s).toUrl(), QUrl(u"lumbry://bills"_s));
    EXPECT_EQ(rowIds(WidgetFaces::bills(entry, drawn(WidgetFamily::systemMedium))),
              (QStringList {u"late"_s, u"d3"_s, u"d4"_s}));
    // Eight bills are given; the medium size lists three of them and the large one five.
    EXPECT_EQ(rowIds(WidgetFaces::bills(entry, drawn(WidgetFamily::systemLarge))).size(), 5);

    // A bill's merchant is hidden along with its amount, unlike a budget's name. The label keys
    // say in words what the dots stand for, and the due label stays as it was.
    const QVariantMap hidden = WidgetFaces::bills(entryShowing(benchSummary({}, bills), false),
                                                  drawn(WidgetFamily::systemSmall));
    EXPECT_EQ(hidden.value(u"merchant"_s), u"••••"_s);
    EXPECT_EQ(hidden.value(u"merchantLabel"_s), u"Bill name hidden"_s);
    EXPECT_EQ(hidden.value(u"amountLabel"_s), u"Amount hidden"_s);
    EXPECT_EQ(hidden.value(u"dueLabel"_s), u"Overdue"_s);
}

// The large size is more than the medium one's list over an empty area: each row also tells
// what only the small size tells of its one budget or bill.
TEST_F(WidgetFacesTests, TheLargeSizesRowsCarryTheirDetails)
{
    WidgetBudget over = benchBudget(u"A"_s, u"-3"_s, BudgetStatus::over);
    const PelfinEntry budgets = entryShowing(benchSummary({over, benchBudget(u"B"_s)}));
    // One bill falls in the year of facesNow and one in the next: the long date adds the year only
    // for the second. From 2 March 2026 to 5 January 2027 is 304 days to the end of the year and 5
    // more, 309.
    const QList<WidgetBill> bills {{u"soon"_s, u"Rent"_s, u"10.00"_s, u"2026-03-03"_s},
                                   {u"next-year"_s, u"Insurance"_s, u"10.00"_s, u"2027-01-05"_s}};
    const PelfinEntry billsEntry = entryShowing(benchSummary({}, bills));
    const QVariantMap hidden
            = WidgetFaces::budgets(entryShowing(benchSummary({benchBudget(u"A"_s)}), false),
                                   drawn(WidgetFamily::systemLarge));
    EXPECT_EQ(hidden.value(u"rows"_s).toList().front().toMap().value(u"limit"_s), u"of ••••"_s);

    const struct
    {
        WidgetFamily family;
        bool detailed;
        QStringList dueLabels;
    } cases[] = {
            {WidgetFamily::systemMedium, false, {u"Due tomorrow"_s, u"Due in 309 days"_s}},
            {WidgetFamily::systemLarge,
             true,
             {u"Due tomorrow · Tue, Mar 3"_s, u"Due in 309 days · Tue, Jan 5, 2027"_s}},
    };
    // Budget rows carry their status line and limit at both sizes, and only the detailed flag
    // differs. For bills the text changes too: the large size adds the date to the due label.
    for (const auto &test : cases) {
        SCOPED_TRACE(WidgetFamilies::name(test.family).toStdString());
        const QVariantMap list = WidgetFaces::budgets(budgets, drawn(test.family));
        EXPECT_EQ(list.value(u"detailed"_s).toBool(), test.detailed);
        const QVariantMap first = list.value(u"rows"_s).toList().front().toMap();
        EXPECT_EQ(first.value(u"statusLine"_s), u"Over budget"_s);
        EXPECT_EQ(first.value(u"limit"_s), u"of $100.00"_s);

        const QVariantMap billList = WidgetFaces::bills(billsEntry, drawn(test.family));
        EXPECT_EQ(billList.value(u"detailed"_s).toBool(), test.detailed);
        QStringList dueLabels;
        for (const QVariant &row : billList.value(u"rows"_s).toList())
            dueLabels.append(row.toMap().value(u"dueLabel"_s).toString());
        EXPECT_EQ(dueLabels, test.dueLabels);
    }
}

// The large size closes a short list with what its bills come to, summed exactly; a total that
// would leave out a bill it cannot read, or show a hidden amount, is masked instead.
TEST_F(WidgetFacesTests, TheLargeBillsListEndsWithTheBillsTotal)
{
    const WidgetBill rent {u"rent"_s, u"Rent"_s, u"1850.10"_s, u"2026-03-03"_s};
    const WidgetBill phone {u"phone"_s, u"Phone"_s, u"45.20"_s, u"2026-03-05"_s};
    // Cannot be read as a number. The total is then masked as a whole, since the sum of the rest
    // would look complete.
    const WidgetBill unread {u"unread"_s, u"Tutoring"_s, u"about forty"_s, u"2026-03-06"_s};
    const struct
    {
        const char *name;
        QList<WidgetBill> bills;
        bool showsAmounts;
        QString total;
        QString totalLabel;
    } cases[] = {
            {"two bills", {rent, phone}, true, u"$1,895.30"_s, u"$1,895.30"_s},
            {"amounts hidden", {rent, phone}, false, u"••••"_s, u"Amount hidden"_s},
            {"an amount unread", {rent, unread}, true, u"••••"_s, u"Amount hidden"_s},
    };
    // The names bind to the struct's members by position, so a member added or moved above must be
    // added or moved here too.
    for (const auto &[name, bills, showsAmounts, total, totalLabel] : cases) {
        SCOPED_TRACE(name);
        const PelfinEntry entry = entryShowing(benchSummary({}, bills), showsAmounts);
        const QVariantMap large = WidgetFaces::bills(entry, drawn(WidgetFamily::systemLarge));
        EXPECT_EQ(large.value(u"totalCaption"_s), u"Total"_s);
        EXPECT_EQ(large.value(u"total"_s), total);
        EXPECT_EQ(large.value(u"totalLabel"_s), totalLabel);
        // The medium size has no total key at all, which is different from having a masked or
        // empty one.
        EXPECT_FALSE(
                WidgetFaces::bills(entry, drawn(WidgetFamily::systemMedium)).contains(u"total"_s));
    }
}

// So does the large budgets list, with what its budgets have left together, worded as a row's
// figure; a total that would leave out a budget it cannot read, or show a hidden amount, is masked.
TEST_F(WidgetFacesTests, TheLargeBudgetsListEndsWithWhatItsBudgetsHaveLeft)
{
    // Overspent budgets count against the others: 90.10 - 30 + 0.20 leaves 60.30, and 10 - 30.50
    // is 20.50 over. A total that cannot be made is worded as left, even where the one readable
    // budget is over. Its label then says that the amount is hidden, also when it merely did not
    // read.
    const struct
    {
        const char *name;
        QStringList remaining;
        bool showsAmounts;
        QString total;
        QString totalLabel;
    } cases[] = {
            {"left over all",
             {u"90.10"_s, u"-30"_s, u"0.20"_s},
             true,
             u"$60.30 left"_s,
             u"$60.30 left"_s},
            {"over all", {u"10"_s, u"-30.50"_s}, true, u"$20.50 over"_s, u"$20.50 over"_s},
            {"amounts hidden", {u"90"_s, u"-30"_s}, false, u"•••• left"_s, u"Amount hidden"_s},
            {"an amount unread", {u"-90"_s, u"lots"_s}, true, u"•••• left"_s, u"Amount hidden"_s},
    };
    for (const auto &[name, remaining, showsAmounts, total, totalLabel] : cases) {
        SCOPED_TRACE(name);
        QList<WidgetBudget> budgets;
        // The id takes the list's size before the append, so the budgets are budget-0, budget-1
        // and so on, without a repeat.
        for (const QString &left : remaining)
            budgets.append(benchBudget(u"budget-"_s + QString::number(budgets.size()), left));
        const PelfinEntry entry = entryShowing(benchSummary(budgets), showsAmounts);
        const QVariantMap large = WidgetFaces::budgets(entry, drawn(WidgetFamily::systemLarge));
        // The list is short enough for each budget to have its row, so the total is the sum of
        // what is on show.
        EXPECT_EQ(rowIds(large).size(), remaining.size());
        EXPECT_EQ(large.value(u"totalCaption"_s), u"Total"_s);
        EXPECT_EQ(large.value(u"total"_s), total);
        EXPECT_EQ(large.value(u"totalLabel"_s), totalLabel);
        EXPECT_FALSE(WidgetFaces::budgets(entry, drawn(WidgetFamily::systemMedium))
                             .contains(u"total"_s));
    }
}

TEST_F(WidgetFacesTests, EmptyListsAndStatesSayWhyUnderTheWidgetsTitle)
{
    // A summary that arrived but lists no bills is not an error: the face explains how bills get
    // there.
    const QVariantMap noBills
            = WidgetFaces::bills(entryShowing(benchSummary()), drawn(WidgetFamily::systemLarge));
    EXPECT_EQ(noBills.value(u"message"_s), u"Confirm your bills in Orvanta to see them here."_s);
    EXPECT_EQ(noBills.value(u"symbol"_s), u"calendar"_s);
    // An empty list keeps the widget's own title and link, so it still opens the budgets page.
    const QVariantMap noBudgets
            = WidgetFaces::budgets(entryShowing(benchSummary()), drawn(WidgetFamily::systemMedium));
    EXPECT_EQ(noBudgets.value(u"title"_s), u"Budgets"_s);
    EXPECT_EQ(noBudgets.value(u"link"_s).toUrl(), QUrl(u"lumbry://budgets"_s));

    struct Case
    {
        WidgetContent content;
        QString message;
        QString symbol;
        QUrl link;
    };
    const QUrl update(u"https://orvanta.example/download"_s);
    // Each state without a summary has its own message and symbol. An update link is used when it
    // is a web address; the file address keeps the message but loses the link, so a click cannot
    // start a local program.
    const Case cases[] = {
            {{WidgetContent::UpdateRequired {update}},
             u"Update the app to see this."_s,
             u"arrow.down.app.fill"_s,
             update},
            {{WidgetContent::UpdateRequired {QUrl(u"file:///usr/bin/xterm"_s)}},
             u"Update the app to see this."_s,
             u"arrow.down.app.fill"_s,
             {}},
            {{WidgetContent::SignedOut {}}, u"Sign in to see this."_s, u"leaf.fill"_s, {}},
            {{WidgetContent::NoBank {}},
             u"Connect a bank to see this."_s,
             u"building.columns.fill"_s,
             {}},
            {{WidgetContent::Unavailable {}}, u"Open the app to load this."_s, u"leaf.fill"_s, {}},
    };
    for (const Case &each : cases) {
        // Built by hand because entryShowing only wraps a summary, and these states have none.
        const PelfinEntry entry {facesNow, each.content, false, BudgetSelection::mostAtRisk(),
                                 false};
        const QVariantMap face = WidgetFaces::bills(entry, drawn(WidgetFamily::systemSmall));
        EXPECT_EQ(face.value(u"title"_s), u"Upcoming bills"_s);
        EXPECT_EQ(face.value(u"message"_s), each.message);
        EXPECT_EQ(face.value(u"symbol"_s), each.symbol);
        // Where no link is expected, an absent value and an empty one both read as an empty QUrl.
        EXPECT_EQ(face.value(u"link"_s).toUrl(), each.link);
        EXPECT_FALSE(face.value(u"glyph"_s).toString().isEmpty());
    }
}

TEST_F(WidgetFacesTests, SpanishIsTakenFromTheSharedChoice)
{
    storeChoice(u"es"_s);
    useSession(u"es-ES"_s);
    const QVariantMap face = WidgetFaces::budgets(
            entryShowing(benchSummary({benchBudget(u"A"_s, u"-12.5"_s, BudgetStatus::over)})),
            drawn(WidgetFamily::systemSmall));
    // Spanish puts the currency sign after the number with a no-break space between them. It is
    // written as an escape because it would look like an ordinary space here. The minus sign is
    // dropped for the word, as in English.
    EXPECT_EQ(face.value(u"remaining"_s), u"12,50\u00a0$ de más"_s);
    EXPECT_EQ(face.value(u"statusLine"_s), u"Presupuesto superado"_s);
}

TEST_F(WidgetFacesTests, TheWindowNamedByItsKeyIsWordedInTheChosenLanguageAndAnyOtherAsSent)
{
    storeChoice(u"es"_s);
    useSession(u"es-ES"_s);
    WidgetSummary summary = benchSummary();
    // Changes only the label of the one summary it holds by reference, so the two calls below
    // differ in nothing else.
    const auto windowLabel = [&summary](const QString &sent) {
        summary.safeToSpend.windowLabel = sent;
        return WidgetFaces::safeToSpend(entryShowing(summary), drawn(WidgetFamily::systemSmall))
                .value(u"windowLabel"_s);
    };
    // The English phrase serves as a key and is translated. The second text is no known key, so it
    // is shown as sent, apart from its first letter becoming a capital.
    EXPECT_EQ(windowLabel(u"until payday"_s), u"Hasta el día de cobro"_s);
    EXPECT_EQ(windowLabel(u"hasta fin de mes"_s), u"Hasta fin de mes"_s);
}

} // namespace WidgetFacesTestsFile
