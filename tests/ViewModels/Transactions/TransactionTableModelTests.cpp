/*
 * Exercises the table model of transactions from the outside: a list goes in through
 * setTransactions, and the tests read back ids, role data and the signals sent on the way. Small
 * lists take effect within the call, so their results are checked at once, while lists above
 * largeList come back from a worker and have to be waited for with runUntil. Sorting, selection,
 * column widths and scrolling are checked against small tables of cases with their expected
 * values. Category names and the translator are shared by the process, so a test that changes them
 * puts them back before it ends.
 */
#include "ViewModels/Transactions/TransactionTableModel.h"

#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Dashboard/HomeTransactionRow.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace TransactionTableModelTests {

// The few fields the tests vary, with defaults that make a valid debit of 10.00. It stays an
// aggregate so that a test can name just what matters to it, by position ({id, date}) or by
// designator (.amount). Rows made from the defaults alone tie on every sort key but the id.
struct Spec
{
    QString id;
    QString date = u"2026-03-01T10:00:00Z"_s;
    QString merchant = u"Cafe"_s;
    QString amount = u"10.00"_s;
    QString type = u"debit"_s;
};

// Fields outside the Spec, such as category, tags and account, keep the defaults of Transaction,
// and tests that need them set them on the result.
Transaction transactionOf(const Spec &spec)
{
    Transaction transaction;
    transaction.id = spec.id;
    transaction.transactionDate = spec.date;
    transaction.merchantName = spec.merchant;
    transaction.amount = spec.amount;
    transaction.transactionType = spec.type;
    return transaction;
}

// Reads the ids through the row numbers, so the list is in display order, which can differ from
// the order the transactions were given in.
QStringList idsOf(const TransactionTableModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.transactionIdAt(row));
    return ids;
}

// Runs each test with Qt's model tester attached. The tester watches the model's signals and
// checks rows, indexes and data around them, so a row change announced wrongly stops the run even
// where the test itself does not look.
class TransactionTableModelTest : public ::testing::Test
{
protected:
    // Replaces the whole list, so a second call in one test is an update of the rows already shown
    // and not a fresh start.
    void show(const QList<Spec> &specs)
    {
        QList<Transaction> transactions;
        for (const Spec &spec : specs)
            transactions.append(transactionOf(spec));
        model.setTransactions(transactions);
    }

    TransactionTableModel model;
    // Has to come after the model: members are built in order and destroyed in reverse, so the
    // tester gets a finished model and is gone before the model is.
    QAbstractItemModelTester tester {&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Covers the fallback chains of a row built straight from a transaction, without a model. Each
// case sets just the fields its chain needs and leaves the others at their defaults.
TEST(TransactionTableRowTest, ReadsItsCellsWithTheirFallbacks)
{
    // The listed names are shared by the process. With groceries alone listed, one case can find a
    // name for its key while pets has none and has to show the key itself.
    CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Groceries"_s}});
    const struct
    {
        const char *name;
        Transaction transaction;
        QString merchant;
        QString category;
        QString account;
        double amount;
    } cases[] = {
            {"merchant name first",
             [] {
                 // All four texts are set, so the case shows which win: the merchant over the
                 // description, and the account name over the institution. The default 10.00 as a
                 // debit reads as -10.
                 Transaction t = transactionOf({u"1"_s});
                 t.description = u"CARD 1234"_s;
                 t.accountName = u"Everyday"_s;
                 t.institution = u"Bank"_s;
                 return t;
             }(),
             u"Cafe"_s,
             {},
             u"Everyday"_s,
             -10},
            {"description without a merchant, institution without an account",
             [] {
                 Transaction t
                         = transactionOf({.id = u"2"_s, .amount = u"20"_s, .type = u"credit"_s});
                 t.merchantName.reset();
                 t.description = u"Salary"_s;
                 t.institution = u"Bank"_s;
                 return t;
             }(),
             u"Salary"_s,
             {},
             u"Bank"_s,
             20},
            {"neither: the localised word",
             [] {
                 // With neither merchant nor description the row takes a translated word, so the
                 // expected text holds while the English texts are in use.
                 Transaction t = transactionOf({u"3"_s});
                 t.merchantName.reset();
                 return t;
             }(),
             u"Transaction"_s,
             {},
             {},
             -10},
            {"a label without a category shows nothing",
             [] {
                 Transaction t = transactionOf({u"4"_s});
                 t.categoryLabel = u"Food"_s;
                 return t;
             }(),
             u"Cafe"_s,
             {},
             {},
             -10},
            {"a blank label falls back to the listed name",
             [] {
                 Transaction t = transactionOf({u"5"_s});
                 // The label is there but holds only a space and a tab. It has to count as
                 // missing, or the cell would look empty although the key has a listed name.
                 t.category = u"groceries"_s;
                 t.categoryLabel = u" \t"_s;
                 return t;
             }(),
             u"Cafe"_s,
             u"Groceries"_s,
             {},
             -10},
            {"then to the key",
             [] {
                 Transaction t = transactionOf({u"6"_s});
                 t.category = u"pets"_s;
                 return t;
             }(),
             u"Cafe"_s,
             u"pets"_s,
             {},
             -10},
            {"a negative debit keeps the debit's sign",
             transactionOf({.id = u"7"_s, .amount = u"-20.00"_s}),
             u"Cafe"_s,
             {},
             {},
             -20},
            {"an unreadable amount counts 0",
             transactionOf({.id = u"8"_s, .amount = u"12,5"_s}),
             u"Cafe"_s,
             {},
             {},
             0},
    };
    // The checks are EXPECTs and not ASSERTs, so a failing case still lets the later ones run and
    // the shared names be cleared after the loop.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TransactionTableRow row = TransactionTableRow::from(c.transaction);
        EXPECT_EQ(row.merchant, c.merchant);
        EXPECT_EQ(row.category, c.category);
        EXPECT_EQ(row.account, c.account);
        EXPECT_DOUBLE_EQ(row.amount, c.amount);
    }
    // Clears the shared list, or groceries would still have a name in whatever test runs next in
    // this process.
    CategoryName::ListedNames::shared()->replace({});
}

// A table starts with the newest date first. Reversing the direction turns the dates around but
// not the ids within one date, so a and b keep their order while c and z change ends.
TEST_F(TransactionTableModelTest, EqualKeysSortByIdAscendingInBothDirections)
{
    // a and b share the default date and are given as b, a, so the id has to order them. The
    // unreadable date of z counts as older than every real one: last when descending, first when
    // ascending.
    show({{u"b"_s}, {u"c"_s, u"2026-03-02T10:00:00Z"_s}, {u"a"_s}, {u"z"_s, u"not a date"_s}});
    EXPECT_EQ(idsOf(model), (QStringList {u"c"_s, u"a"_s, u"b"_s, u"z"_s}));

    // Sorting by the column already in use flips its direction, here from descending to ascending.
    model.sortBy(TransactionTableModel::Date);
    EXPECT_TRUE(model.sortAscending());
    EXPECT_EQ(idsOf(model), (QStringList {u"z"_s, u"a"_s, u"b"_s, u"c"_s}));
}

// Merchants compare without regard to case and with digit runs read as numbers: "Shop 2" comes
// before "shop 10", where a plain text comparison would put the 1 of 10 first.
TEST_F(TransactionTableModelTest, TextsSortCaseInsensitivelyWithNumbersByValue)
{
    show({{.id = u"1"_s, .merchant = u"shop 10"_s},
          {.id = u"2"_s, .merchant = u"Shop 2"_s},
          {.id = u"3"_s, .merchant = u"apple"_s}});
    model.sortBy(TransactionTableModel::Merchant);
    EXPECT_EQ(idsOf(model), (QStringList {u"3"_s, u"2"_s, u"1"_s}));
    model.sortBy(TransactionTableModel::Merchant);
    EXPECT_FALSE(model.sortAscending());
    EXPECT_EQ(idsOf(model), (QStringList {u"1"_s, u"2"_s, u"3"_s}));

    // The earlier key still orders what the new one leaves equal.
    show({{.id = u"1"_s, .amount = u"5"_s},
          {.id = u"2"_s, .merchant = u"B"_s, .amount = u"5"_s},
          {.id = u"3"_s, .merchant = u"a"_s, .amount = u"1"_s}});
    // Amounts sort by their signed value, so the debits are -5, -5 and -1 and ascending order puts
    // 3 last. The merchant order left from before is descending, which sets Cafe (1) ahead of B
    // (2) among the equal amounts.
    model.sortBy(TransactionTableModel::Amount);
    EXPECT_EQ(idsOf(model), (QStringList {u"1"_s, u"2"_s, u"3"_s}));

    // Tags do not sort.
    model.sortBy(TransactionTableModel::Tags);
    // A request for a column without an order leaves the current one as it was, instead of
    // clearing it.
    EXPECT_EQ(model.sortColumn(), TransactionTableModel::Amount);
}

TEST_F(TransactionTableModelTest, EachTextColumnSortsByItsOwnTexts)
{
    // Each column's texts run in another order, so a key read from the wrong column shows.
    QList<Transaction> transactions;
    // One line for each transaction, holding its merchant, category label and account. Down the
    // merchants b, c, a the ascending ids are 2, 0, 1; down the labels c, a, b they are 1, 2, 0;
    // down the accounts a, b, c they are 0, 1, 2.
    const char *texts[][3] = {{"b", "c", "a"}, {"c", "a", "b"}, {"a", "b", "c"}};
    for (int i = 0; i < 3; ++i) {
        Transaction t = transactionOf({QString::number(i)});
        t.merchantName = QString::fromLatin1(texts[i][0]);
        // A label shows only beside a category, so one is needed here. It is the same for all
        // three, which leaves the label as the only thing that can order the category column.
        t.category = u"key"_s;
        t.categoryLabel = QString::fromLatin1(texts[i][1]);
        t.accountName = QString::fromLatin1(texts[i][2]);
        transactions.append(t);
    }
    model.setTransactions(transactions);
    const struct
    {
        TransactionTableModel::Column column;
        QStringList ascending;
    } cases[] = {
            {TransactionTableModel::Merchant, {u"2"_s, u"0"_s, u"1"_s}},
            {TransactionTableModel::Category, {u"1"_s, u"2"_s, u"0"_s}},
            {TransactionTableModel::Account, {u"0"_s, u"1"_s, u"2"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.column));
        // Each case names a column other than the one in use, so the first call starts it
        // ascending and the second turns it around.
        model.sortBy(c.column);
        EXPECT_EQ(idsOf(model), c.ascending);
        model.sortBy(c.column);
        QStringList descending = c.ascending;
        // A plain reversal is right only because the three texts of a column differ; equal texts
        // would keep their ids ascending in both directions.
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(idsOf(model), descending);
    }
}

// Above largeList rows the table is built and sorted on a worker: the newest list and the newest
// order are what it shows, and the work for an older one never reaches it.
TEST_F(TransactionTableModelTest, ALargeListShowsOnlyTheNewestListInTheNewestOrder)
{
    const auto largeList = [](const QString &prefix) {
        QList<Transaction> transactions;
        // The bound is inclusive, which gives largeList + 1 rows, the smallest list that goes to
        // the worker.
        for (qsizetype i = 0; i <= TransactionTableModel::largeList; ++i) {
            Transaction t = transactionOf({prefix + QString::number(i)});
            // Seven merchants shared by all rows leave many ties, so the order within one merchant
            // can be checked as well.
            t.merchantName = QString::number(i % 7);
            transactions.append(t);
        }
        return transactions;
    };
    QSignalSpy changes(&model, &TransactionTableModel::transactionsChanged);
    // Two lists and a sort follow each other without a wait between them, so work for the first
    // list is already out of date when the last call is made.
    model.setTransactions(largeList(u"old"_s));
    model.setTransactions(largeList(u"new"_s));
    model.sortBy(TransactionTableModel::Merchant);
    EXPECT_EQ(model.rowCount(), 0) << "nothing before the work comes back";
    // The chosen column is known at once, although the rows in that order are still being made.
    EXPECT_EQ(model.sortColumn(), TransactionTableModel::Merchant);

    ASSERT_TRUE(TestSupport::runUntil([&] { return model.rowCount() > 0; }));
    // One signal for two lists: the replaced one is dropped without a word.
    EXPECT_EQ(changes.size(), 1);
    // transactions() keeps the order the list was given in; the sort shows only in the row
    // positions.
    EXPECT_EQ(model.transactions().front().id, u"new0"_s);
    // Merchant "0" first, equal merchants by id, its digits by value.
    EXPECT_EQ(model.transactionIdAt(0), u"new0"_s);
    // Merchant "0" belongs to the multiples of 7. Comparing the ids as plain text would put new14
    // ahead of new7.
    EXPECT_EQ(model.transactionIdAt(1), u"new7"_s);
    EXPECT_EQ(model.transactionIdAt(2), u"new14"_s);

    // A new order of the shown list arrives the same way, the newest one alone: merchants
    // descending, then the equal dates ahead of them.
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    // The first call turns the merchants descending and the second makes the date the main key,
    // ascending. All dates are equal, so the merchants decide: "6" comes first, and new6 is its
    // lowest id.
    model.sortBy(TransactionTableModel::Merchant);
    model.sortBy(TransactionTableModel::Date);
    EXPECT_EQ(model.transactionIdAt(0), u"new0"_s) << "the order changes when the sort is back";
    ASSERT_TRUE(TestSupport::runUntil([&] { return !layouts.isEmpty(); }));
    // Two sorts were asked for, but only the order of the last one may reach the rows.
    EXPECT_EQ(layouts.size(), 1);
    EXPECT_EQ(model.sortColumn(), TransactionTableModel::Date);
    EXPECT_TRUE(model.sortAscending());
    EXPECT_EQ(model.transactionIdAt(0), u"new6"_s);
}

// The second argument picks transactions by their position in the list. Positions 3 and 1 are d
// and b; sorted, their equal dates leave the id to decide, which gives b, d.
TEST_F(TransactionTableModelTest, APartOfAListShowsOnlyThoseTransactions)
{
    QList<Transaction> transactions;
    for (const char *id : {"a", "b", "c", "d"})
        transactions.append(transactionOf({QString::fromLatin1(id)}));
    model.setTransactions(transactions, {3, 1});
    EXPECT_EQ(idsOf(model), (QStringList {u"b"_s, u"d"_s}));
    EXPECT_EQ(model.data(model.index(0, TransactionTableModel::Merchant),
                         TransactionTableModel::ListRowRole)
                      .value<HomeTransactionRow>()
                      .id,
              u"b"_s);

    // Unsorted, as the narrow list shows them: in the order of the positions.
    model.setSorted(false);
    EXPECT_EQ(idsOf(model), (QStringList {u"d"_s, u"b"_s}));
    model.setSorted(true);
    EXPECT_EQ(idsOf(model), (QStringList {u"b"_s, u"d"_s}));

    // Both b, which is shown, and c, which is not, get a new merchant. A single dataChanged shows
    // that the change to c causes no signal.
    transactions[1].merchantName = u"Bakery"_s;
    transactions[2].merchantName = u"Unshown"_s;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setTransactions(transactions, {3, 1});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(model.data(model.index(0, TransactionTableModel::Merchant),
                         TransactionTableModel::ContentRole),
              u"Bakery"_s);
}

// The selection is held by id and its row follows from that: a moves from row 1 to row 0 when the
// dates turn ascending, and stays chosen through a new list that still has it.
TEST_F(TransactionTableModelTest, TheSelectionFollowsItsRowAndGoesOnlyWithIt)
{
    show({{u"a"_s, u"2026-03-01T10:00:00Z"_s}, {u"b"_s, u"2026-03-02T10:00:00Z"_s}});
    model.setSelectedId(u"a"_s);
    EXPECT_EQ(model.selectedRow(), 1);
    QSignalSpy cleared(&model, &TransactionTableModel::selectionCleared);

    model.sortBy(TransactionTableModel::Date);
    EXPECT_EQ(model.selectedId(), u"a"_s);
    EXPECT_EQ(model.selectedRow(), 0);

    show({{u"a"_s}, {u"c"_s}});
    EXPECT_EQ(model.selectedId(), u"a"_s);
    EXPECT_TRUE(cleared.isEmpty());

    // Once the chosen transaction is no longer in the list, the id becomes empty, the row becomes
    // -1 and selectionCleared is sent once.
    show({{u"c"_s}});
    EXPECT_TRUE(model.selectedId().isEmpty());
    EXPECT_EQ(model.selectedRow(), -1);
    EXPECT_EQ(cleared.size(), 1);
}

TEST_F(TransactionTableModelTest, AChangedTransactionUpdatesItsRowAlone)
{
    show({{u"a"_s, u"2026-03-01T10:00:00Z"_s}, {u"b"_s, u"2026-03-02T10:00:00Z"_s}});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // This copy is in the order given, so index 0 is a, while the newest-first display has a in
    // row 1. The signal has to name the display row.
    QList<Transaction> transactions = model.transactions();
    transactions[0].merchantName = u"Bakery"_s;
    model.setTransactions(transactions);

    EXPECT_TRUE(resets.isEmpty());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(model.data(model.index(1, TransactionTableModel::Merchant),
                         TransactionTableModel::ContentRole),
              u"Bakery"_s);
}

// A new list (a search typed a character at a time, a refresh) reaches the table as rows removed
// and inserted, in runs of neighbours, and a layout change only when rows that stay change their
// order; or, when that would take too many moves, as the rows shown taking the new ones in place.
// Never as a reset, which would make the table build all its cells again.
TEST_F(TransactionTableModelTest, ANewListArrivesAsRowChangesNeverAsAReset)
{
    struct Case
    {
        const char *name;
        // Ids in display order, apart by spaces.
        const char *before;
        const char *after;
        // These four count signals and not rows. Going from "a b c d e" to "b d" takes out a, c
        // and e, which are not neighbours, so it is three removals; "a b" to "c d e" is one
        // removal and one insertion.
        int removed;
        int inserted;
        int layouts;
        int changed;
    };
    const QList<Case> cases {
            {"a search narrows", "a b c d e", "b d", 3, 0, 0, 0},
            {"and widens again", "b d", "a b c d e", 0, 3, 0, 0},
            {"other matches", "a b", "c d e", 1, 1, 0, 0},
            {"rows that stay move", "a b c", "c x a b", 0, 1, 1, 0},
            {"a changed row stays and says so", "a b c", "a b*", 1, 0, 0, 1},
            {"nothing left", "a b", "", 1, 0, 0, 0},
    };
    // "b*" is b with a new merchant.
    const auto listOf = [](const char *ids) {
        QList<Transaction> transactions;
        // Skipping empty parts makes the empty text an empty list, and not a list of one
        // transaction without an id.
        for (const QString &id : QString::fromLatin1(ids).split(u' ', Qt::SkipEmptyParts)) {
            // The star only marks a change and must not end up in the id, or b* would count as a
            // new row instead of b with other content.
            Transaction transaction = transactionOf({QString(id).remove(u'*')});
            if (id.endsWith(u'*'))
                transaction.merchantName = u"Bakery"_s;
            transactions.append(transaction);
        }
        return transactions;
    };
    // The cases write out their display order, so sorting has to be off. With it on, equal dates
    // would order "c x a b" by id and no row that stays would move.
    model.setSorted(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.setTransactions(listOf(c.before));
        // A persistent index shows whether views can keep hold of a row. From "a b c" to "c x a b"
        // the index of a has to move from row 0 to row 2; where the first row is removed it has to
        // turn invalid.
        QPersistentModelIndex first(model.index(0, TransactionTableModel::Merchant));
        const QString firstId = model.transactionIdAt(0);
        // The spies are made after the starting list is in, so they count only what the second
        // list causes.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.setTransactions(listOf(c.after));
        const QStringList expected
                = QString::fromLatin1(c.after).remove(u'*').split(u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(idsOf(model), expected);
        EXPECT_TRUE(resets.isEmpty());
        EXPECT_EQ(removed.size(), c.removed);
        EXPECT_EQ(inserted.size(), c.inserted);
        EXPECT_EQ(layouts.size(), c.layouts);
        EXPECT_EQ(changed.size(), c.changed);
        if (expected.contains(firstId))
            EXPECT_EQ(model.transactionIdAt(first.row()), firstId) << "the row keeps its index";
        else
            EXPECT_FALSE(first.isValid());
    }

    // Searches over thousands of rows, built on a worker, that keep every other row or bring the
    // others back would move the rows that stay too often: the rows shown take the new ones in
    // place, the unchanged first row alone left out, and only the end goes or comes.
    QList<Transaction> many;
    // Positions 0, 2, 4 up to 3998: 2000 of the 4000 rows.
    QList<qsizetype> everyOther;
    for (qsizetype at = 0; at < 4000; ++at) {
        many.append(transactionOf({u"t"_s + QString::number(at)}));
        if (at % 2 == 0)
            everyOther.append(at);
    }
    // The last case left the table empty, so these rows all come in new. They have to be in place
    // before the steps start their spies.
    model.setTransactions(many);
    ASSERT_TRUE(TestSupport::runUntil([&] { return model.rowCount() == 4000; }));
    const auto rowsOf = [](const QSignalSpy &spy) {
        QList<std::pair<int, int>> runs;
        // Both row signals carry the parent, the first row and the last row, so entries 1 and 2
        // are the ends of a run, both included.
        for (const QList<QVariant> &signal : spy)
            runs.append({signal.at(1).toInt(), signal.at(2).toInt()});
        return runs;
    };
    const struct
    {
        const char *name;
        QList<qsizetype> positions;
        QList<std::pair<int, int>> removed;
        QList<std::pair<int, int>> inserted;
    } steps[] = {
            {"every other", everyOther, {{2000, 3999}}, {}},
            {"all of them again", {}, {}, {{2000, 3999}}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // No positions stands for the whole list here, which is then passed without a second
        // argument.
        const qsizetype expectedRows = step.positions.isEmpty() ? 4000 : step.positions.size();
        if (step.positions.isEmpty())
            model.setTransactions(many);
        else
            model.setTransactions(many, step.positions);
        ASSERT_TRUE(TestSupport::runUntil([&] { return model.rowCount() == expectedRows; }));
        EXPECT_TRUE(resets.isEmpty());
        EXPECT_TRUE(layouts.isEmpty());
        EXPECT_EQ(rowsOf(removed), step.removed);
        EXPECT_EQ(rowsOf(inserted), step.inserted);
        ASSERT_EQ(changed.size(), 1);
        // Row 0 is t0 before and after both steps, so it is left out. Row 1 goes from t1 to t2 and
        // back, and so on down to row 1999; the rows from 2000 on are covered by the removal or
        // the insertion.
        EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 1);
        EXPECT_EQ(changed.front().at(1).toModelIndex().row(), 1999);
        EXPECT_EQ(changed.front().at(1).toModelIndex().column(),
                  TransactionTableModel::columnTotal - 1);
        QStringList expectedIds;
        for (qsizetype at = 0; at < 4000; ++at) {
            if (step.positions.isEmpty() || at % 2 == 0)
                expectedIds.append(u"t"_s + QString::number(at));
        }
        EXPECT_EQ(idsOf(model), expectedIds);
    }
}

// The moment belongs to the row, so it can be asked for through any column and must give the same
// answer in each.
TEST_F(TransactionTableModelTest, EveryCellOfARowReadsTheRowsMoment)
{
    show({{u"a"_s, u"2026-03-01T10:00:00Z"_s}, {u"b"_s, u"not a date"_s}});
    // Keyed by id, so the expected moments do not depend on which row each transaction is sorted
    // into.
    const QHash<QString, QDateTime> moments {
            {u"a"_s, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC)},
            // An unreadable date is still a moment, an invalid one.
            {u"b"_s, QDateTime()}};
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < TransactionTableModel::columnTotal; ++column) {
            SCOPED_TRACE(column);
            EXPECT_EQ(model.data(model.index(row, column), TransactionTableModel::MomentRole),
                      QVariant(moments.value(model.transactionIdAt(row))));
        }
    }
}

// Adds a model to the language fixture, with helpers that read one column's texts and switch the
// language while the model is alive. Tests here change the stored choice and the shared
// translator, which TearDown undoes.
class TransactionTableLabelsTest : public LanguageTest
{
protected:
    // Goes back to the system choice and has the translator take it up before the base class
    // cleans up, so no later test starts in Spanish.
    void TearDown() override
    {
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // One role's texts in one column, in display order.
    QStringList texts(int column, int role) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, column).data(role).toString());
        // Reading through toString turns a role that holds a bool into "true" or "false", which
        // lets the sign role be checked with the same helper.
        return texts;
    }
    QStringList dateTexts() const
    {
        return texts(TransactionTableModel::Date, TransactionTableModel::DateTextRole);
    }
    QStringList amountTexts() const
    {
        return texts(TransactionTableModel::Amount, TransactionTableModel::AmountTextRole);
    }

    static void chooseSpanish()
    {
        // Storing the choice comes first, since refresh is what makes the running translator, and
        // through it the model, take the new language.
        storeChoice(u"es"_s);
        AppTranslator::shared()->refresh();
    }

    // Every row's change of `role` over `column` is one of `changes`.
    static bool saysEveryRowChanged(const QSignalSpy &changes, const TransactionTableModel &model,
                                    int column, int role)
    {
        // Looks for one signal that spans the first to the last row of the column and names
        // exactly this role. Signals for other columns may come with it, but a change sent in
        // pieces or with further roles does not count.
        return std::ranges::any_of(changes, [&](const QList<QVariant> &change) {
            return change.at(0).toModelIndex() == model.index(0, column)
                    && change.at(1).toModelIndex() == model.index(model.rowCount() - 1, column)
                    && change.at(2).value<QList<int>>() == QList<int> {role};
        });
    }

    TransactionTableModel model;
};

// The table's cells show the date and amount texts the rows were made with, so a change of
// language or of display currency makes every row's texts again and says so; a list built on a
// worker while either changes comes in with the texts of the new one.
TEST_F(TransactionTableLabelsTest, ALanguageSwitchMakesEveryRowsDateTextAgain)
{
    QList<Transaction> month;
    for (const Spec &spec :
         {Spec {u"a"_s, u"2026-03-02T10:00:00Z"_s}, Spec {u"b"_s, u"2026-03-01T10:00:00Z"_s},
          Spec {u"c"_s, u"not a date"_s}})
        month.append(transactionOf(spec));
    model.setTransactions(month);
    // Newest first, with the unreadable date last and its text empty rather than a made-up date.
    EXPECT_EQ(dateTexts(), (QStringList {u"Mar 2, 2026"_s, u"Mar 1, 2026"_s, QString()}));

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    chooseSpanish();
    EXPECT_EQ(dateTexts(), (QStringList {u"2 mar 2026"_s, u"1 mar 2026"_s, QString()}));
    EXPECT_TRUE(saysEveryRowChanged(changes, model, TransactionTableModel::Date,
                                    TransactionTableModel::DateTextRole));

    // Back to English first, so that the large list is begun in one language and the switch
    // arrives while it is still being built.
    storeChoice(u"en"_s);
    AppTranslator::shared()->refresh();
    QList<Transaction> large;
    for (qsizetype i = 0; i <= TransactionTableModel::largeList; ++i)
        large.append(transactionOf({u"t"_s + QString::number(i), u"2026-03-02T10:00:00Z"_s}));
    model.setTransactions(large);
    ASSERT_TRUE(model.isBuilding());
    chooseSpanish();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !model.isBuilding(); }));
    const QStringList texts = dateTexts();
    // As a set, equal texts fall together into one entry, so a single row still in English would
    // make a second one and fail the check.
    EXPECT_EQ(QSet<QString>(texts.cbegin(), texts.cend()), QSet {u"2 mar 2026"_s});
}

// The dates run from March back to January, so the newest-first order is a, b, c. The credit of 0
// is not positive, so it takes the minus sign: "-$0.00".
TEST_F(TransactionTableLabelsTest, ACurrencySwitchMakesEveryRowsAmountTextAgain)
{
    model.setTransactions(
            {transactionOf({.id = u"a"_s, .amount = u"1234.5"_s, .type = u"credit"_s}),
             transactionOf({.id = u"b"_s, .date = u"2026-02-01T10:00:00Z"_s}),
             transactionOf({.id = u"c"_s,
                            .date = u"2026-01-01T10:00:00Z"_s,
                            .amount = u"0"_s,
                            .type = u"credit"_s})});
    EXPECT_EQ(amountTexts(), (QStringList {u"+$1,234.50"_s, u"-$10.00"_s, u"-$0.00"_s}));
    EXPECT_EQ(texts(TransactionTableModel::Amount, TransactionTableModel::IsPositiveRole),
              (QStringList {u"true"_s, u"false"_s, u"false"_s}));

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Only the symbol changes: 1,234.50 stays the same number, so the display currency does not
    // convert amounts.
    model.setDisplayCurrency(u"EUR"_s);
    EXPECT_EQ(amountTexts(), (QStringList {u"+€1,234.50"_s, u"-€10.00"_s, u"-€0.00"_s}));
    EXPECT_TRUE(saysEveryRowChanged(changes, model, TransactionTableModel::Amount,
                                    TransactionTableModel::AmountTextRole));

    QList<Transaction> large;
    for (qsizetype i = 0; i <= TransactionTableModel::largeList; ++i)
        large.append(transactionOf({u"t"_s + QString::number(i)}));
    model.setTransactions(large);
    ASSERT_TRUE(model.isBuilding());
    // The list was begun in euros; the switch comes before the worker is done, so all rows have to
    // come in as dollars.
    model.setDisplayCurrency(u"USD"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !model.isBuilding(); }));
    const QStringList amounts = amountTexts();
    EXPECT_EQ(QSet<QString>(amounts.cbegin(), amounts.cend()), QSet {u"-$10.00"_s});
}

// A row's spoken cells drop an optional column the window no longer shows, and every row says
// so when the width changes, so that a table that stays on screen is heard as it is drawn.
TEST_F(TransactionTableModelTest, TheSpokenCellsFollowTheShownColumns)
{
    Transaction transaction = transactionOf({u"a"_s});
    transaction.category = u"pets"_s;
    transaction.tags = QList<TransactionTagRef> {{u"t1"_s, u"Trips"_s}};
    transaction.accountName = u"Everyday"_s;
    model.setTransactions({transaction});
    const auto spoken = [&] {
        return model
                .data(model.index(0, TransactionTableModel::Date),
                      TransactionTableModel::SpokenCellsRole)
                .toStringList();
    };
    // The list has one entry for each column, in column order. The date column's entry is empty
    // although the date is shown, and the tags carry their heading in front of the names.
    EXPECT_EQ(spoken(),
              (QStringList {{}, u"Cafe"_s, {}, u"pets"_s, u"Tags: Trips"_s, u"Everyday"_s}));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // At 1030 with the inspector open one optional column is left, the category. The tags and the
    // account then turn into empty entries instead of leaving the list, so the others keep their
    // positions.
    model.setWindowWidth(1030);
    model.setInspectorOpen(true);
    ASSERT_EQ(model.shownOptionalColumns(), 1);
    ASSERT_FALSE(changed.isEmpty());
    // The two calls may each send signals, so the last one is looked at; it names the spoken cells
    // alone.
    EXPECT_EQ(changed.back().at(2).value<QList<int>>(),
              QList<int> {TransactionTableModel::SpokenCellsRole});
    EXPECT_EQ(spoken(), (QStringList {{}, u"Cafe"_s, {}, u"pets"_s, {}, {}}));
}

// A transaction is in a shared budget by a shared budget's id that is there and not empty.
TEST_F(TransactionTableModelTest, ARowSaysWhetherItsTransactionIsInASharedBudget)
{
    const struct
    {
        const char *name;
        OptionalText sharedBudgetId;
        bool inSharedBudget;
    } cases[] = {
            {"no shared budget", std::nullopt, false},
            {"an empty id", QString(), false},
            {"a shared budget", u"household"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Transaction transaction = transactionOf({u"a"_s});
        transaction.sharedBudgetId = c.sharedBudgetId;
        // All cases use the same id, so from the second one on this updates a row already shown,
        // and the role has to follow the new transaction.
        model.setTransactions({transaction});
        EXPECT_EQ(model.data(model.index(0, TransactionTableModel::Merchant),
                             TransactionTableModel::IsInSharedBudgetRole),
                  QVariant(c.inSharedBudget));
    }
}

// b is newer and stands in row 0, so it is the answer although a is named first. Without a match
// the row is -1, and asking for the id at -1 gives an empty text, so the two calls can be chained.
TEST_F(TransactionTableModelTest, DesignatedRowsGiveTheFirstInDisplayOrder)
{
    show({{u"a"_s, u"2026-03-01T10:00:00Z"_s}, {u"b"_s, u"2026-03-02T10:00:00Z"_s}});
    EXPECT_EQ(model.firstDesignatedRow({u"a"_s, u"b"_s}), 0);
    EXPECT_EQ(model.transactionIdAt(0), u"b"_s);
    EXPECT_EQ(model.firstDesignatedRow({u"gone"_s}), -1);
    EXPECT_TRUE(model.transactionIdAt(-1).isEmpty());
}

// The sidebar and the inspector take room from the window, so the same width gives different
// counts: 800 without the sidebar shows all three columns, and none once the inspector opens too.
TEST(TransactionTableColumnsTest, OptionalColumnsFollowTheWidthTheWindowLeaves)
{
    const struct
    {
        double window;
        bool sidebarHidden;
        bool inspectorOpen;
        int shown;
    } cases[] = {
            {1200, false, false, 3}, {1200, false, true, 2}, {800, true, false, 3},
            {800, true, true, 0},    {670, true, false, 2},  {1030, false, true, 1},
            {1250, false, true, 3},
    };
    TransactionTableModel model;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        // One model serves all cases, so all three inputs are set each time, or a case would run
        // with what the one before it left.
        model.setWindowWidth(c.window);
        model.setSidebarHidden(c.sidebarHidden);
        model.setInspectorOpen(c.inspectorOpen);
        EXPECT_EQ(model.shownOptionalColumns(), c.shown);
    }
}

// Widths add up to the whole table when there is room, and a column that is not shown gets 0 so
// that its index stays valid.
TEST(TransactionTableColumnsTest, WidthsFillTheTableAndNeverGoBelowTheirMinimums)
{
    const auto wide = TransactionTableModel::columnWidths(1000, 3);
    EXPECT_DOUBLE_EQ(std::accumulate(wide.begin(), wide.end(), 0.0), 1000);
    EXPECT_GT(wide[TransactionTableModel::Merchant], 160);

    // Whole pixels, or the cells of a chosen row stand apart with a seam between them.
    for (const double tableWidth : {1001.0, 777.0, 613.0}) {
        const auto widths = TransactionTableModel::columnWidths(tableWidth, 3);
        EXPECT_DOUBLE_EQ(std::accumulate(widths.begin(), widths.end(), 0.0), tableWidth);
        // Rounding each column by itself could miss the total by a pixel, so whole widths and the
        // exact sum are checked together.
        for (const double width : widths)
            EXPECT_EQ(width, std::round(width)) << tableWidth;
    }

    // 300 is a tight table with one optional column. Only the minimums are checked here, not the
    // sum.
    const auto narrow = TransactionTableModel::columnWidths(300, 1);
    EXPECT_EQ(narrow[TransactionTableModel::Tags], 0);
    EXPECT_EQ(narrow[TransactionTableModel::Account], 0);
    // Runs up to Category because Tags and Account come after it and are the hidden ones.
    for (int column = 0; column <= TransactionTableModel::Category; ++column)
        EXPECT_GE(narrow[column], TransactionTableModel::columns()[column].minimumWidth);
}

// Rows of 30 in 100 of room under the headers: three rows and a bit.
TEST(TransactionTableColumnsTest, AChosenRowIsScrolledWhollyIntoSightBetweenTheHeadersAndTheBottom)
{
    const struct
    {
        const char *name;
        int row;
        double rowHeight;
        double contentY;
        double expected;
    } cases[] = {
            {"in sight stays", 2, 30, 0, 0},
            {"in sight, scrolled", 5, 30, 150, 150},
            {"below comes up to the bottom", 3, 30, 0, 20},
            {"far below", 40, 30, 0, 1130},
            {"partly under the headers comes down", 1, 30, 40, 30},
            {"above comes down under the headers", 0, 30, 600, 0},
            {"taller than the room shows its top", 2, 150, 0, 300},
    };
    // With 100 of room, row 3 spans 90 to 120 and needs 120 - 100 = 20; row 40 ends at 1230 and
    // needs 1130. Row 1 starts at 30, above a position of 40, so its top is taken. Row 2 at a
    // height of 150 spans 300 to 450: aligning its end would give 350 and hide its top, so 300
    // wins.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(
                TransactionTableModel::contentYShowingRow(c.row, c.rowHeight, c.contentY, 100),
                c.expected);
    }
}

} // namespace TransactionTableModelTests
