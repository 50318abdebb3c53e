/*
 * Exercises the editor that divides a budget's limit among its members by percent. The editor is
 * shown a draft, the people, a limit and a currency, and from these it fills a row model and the
 * problem and total lines. Edits change the draft and are counted through a signal, and the rows
 * are read back after them. Parsing of typed percents is tested apart, as it needs no editor.
 */
#include "ViewModels/SharedBudgets/SharedBudgetSplitEditorModel.h"

#include "TestSupport/QtPrinters.h"
#include "ViewModels/SharedBudgets/SharedBudgetCurrencyTest.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SharedBudgetSplitEditorModelTests {

class SharedBudgetSplitEditorModelTest : public SharedBudgetCurrencyTest
{
};

QList<SharedBudgetMember> threePeople()
{
    return {{.id = u"me"_s, .displayName = u"Alex"_s, .isCurrentUser = true, .isActive = true},
            {.id = u"sam"_s, .displayName = u"Sam"_s, .isActive = true},
            {.id = u"kim"_s, .displayName = u"Kim"_s, .isActive = true}};
}

// The shares add up to 100, with the odd percent on the first person since 100 does not divide by
// three. They follow the order of threePeople, so index 1 is Sam in both lists.
SharedBudgetSplitDraft equalDraft()
{
    return {.mode = SharedBudgetSplitMode::equal,
            .shares = {{u"me"_s, 34}, {u"sam"_s, 33}, {u"kim"_s, 33}}};
}

// Reads one text field from each row in row order; the pointer to member says which.
QStringList column(SharedBudgetSplitEditorModel &editor, QString SharedBudgetSplitRow::*field)
{
    QStringList values;
    for (const SharedBudgetSplitRow &row : editor.rowsModel()->rows())
        values.append(row.*field);
    return values;
}

TEST_F(SharedBudgetSplitEditorModelTest, TypedPercentsKeepOnlyTheirDigitsAndAreNeverClamped)
{
    // Signs, spaces and letters are skipped, so "-5" gives 5. A character that is a number but no
    // ASCII digit spoils the whole text instead: "1½" gives 0 and not 1. The last value is the
    // largest a qint64 holds, so it is still kept, while a longer one falls to 0.
    const struct
    {
        QString typed;
        qint64 percent;
    } cases[] = {
            {u"25%"_s, 25},
            {u"2 5"_s, 25},
            {u"-5"_s, 5},
            {u"abc"_s, 0},
            {u""_s, 0},
            {u"150"_s, 150},
            {u"007"_s, 7},
            {u"١٢"_s, 0}, // Arabic-Indic digits are numbers, but not ASCII ones
            {u"1½"_s, 0},
            {u"99999999999999999999"_s, 0}, // does not fit
            {u"9223372036854775807"_s, 9223372036854775807},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SharedBudgetSplitEditorModel::percentTyped(c.typed), c.percent)
                << c.typed.toStdString();
}

TEST_F(SharedBudgetSplitEditorModelTest, RowsShowPercentsAmountsAndTheProblemLine)
{
    SharedBudgetSplitEditorModel editor;
    // Attached before the rows arrive, so it also watches them being filled in. In fatal mode a
    // breach of the item model rules ends the run at once.
    QAbstractItemModelTester tester(editor.rowsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy edited(&editor, &SharedBudgetSplitEditorModel::draftEdited);
    editor.show(equalDraft(), threePeople(), *Decimal::fromString("300"), u"AUD"_s);
    EXPECT_EQ(column(editor, &SharedBudgetSplitRow::name),
              (QStringList {u"Alex (you)"_s, u"Sam"_s, u"Kim"_s}));
    EXPECT_EQ(column(editor, &SharedBudgetSplitRow::percentLabel),
              (QStringList {u"34 percent"_s, u"33 percent"_s, u"33 percent"_s}));
    // 34 percent of 300 is 102, and 33 percent is 99.
    EXPECT_EQ(column(editor, &SharedBudgetSplitRow::amountText),
              (QStringList {u"$102.00 of the limit"_s, u"$99.00 of the limit"_s,
                            u"$99.00 of the limit"_s}));
    EXPECT_TRUE(editor.problem().isEmpty());
    EXPECT_TRUE(editor.total().isEmpty());

    editor.setCustom(true);
    EXPECT_EQ(editor.total(), u"Adds up to 100 percent."_s);
    // Out of range, yet stored as typed: the problem line reports it, and the total line is empty
    // while there is a problem.
    editor.typePercent(u"sam"_s, u"150"_s);
    EXPECT_EQ(editor.percent(u"sam"_s), 150);
    EXPECT_EQ(editor.problem(), u"Give everyone between 1 and 100 percent."_s);
    EXPECT_TRUE(editor.total().isEmpty());
    // In range again, but 34 + 23 + 33 makes 90, so a problem remains.
    editor.typePercent(u"sam"_s, u"23"_s);
    EXPECT_EQ(editor.draft().shares.at(1).percent, 23);
    EXPECT_FALSE(editor.problem().isEmpty()) << "90 of 100";
    // One edit for the switch to custom and one for each typed percent. The spy was there before
    // show, which therefore counts as no edit.
    EXPECT_EQ(edited.count(), 3);

    // Someone the draft has no share for shows 0 and typing for them stores nothing.
    editor.typePercent(u"nobody"_s, u"40"_s);
    EXPECT_EQ(edited.count(), 3);

    // Back to equal and to custom again: the typed percents come back.
    editor.setCustom(false);
    EXPECT_EQ(editor.percent(u"sam"_s), 33);
    editor.setCustom(true);
    EXPECT_EQ(editor.percent(u"sam"_s), 23);

    // Amounts are magnitudes, whatever the sign of the limit.
    editor.setLimit(*Decimal::fromString("-100"));
    // Sam is back at 23 percent here, and 23 percent of 100 is 23.
    EXPECT_EQ(column(editor, &SharedBudgetSplitRow::amountText).at(1), u"$23.00 of the limit"_s);
}

} // namespace SharedBudgetSplitEditorModelTests
