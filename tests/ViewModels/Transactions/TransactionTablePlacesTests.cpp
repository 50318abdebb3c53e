/*
 * Checks that TransactionTablePlaces, laid over a TransactionTableModel, keeps its places steady
 * while the transactions behind them change. A search or a sort changes the rows model, and the
 * places are expected to answer with one dataChanged and with blank places past the last row, not
 * with inserts, removals or a layout change. Places are added when the rows outgrow them and cut
 * when the spare ones exceed what TransactionTablePlaces::spare() allows. One rows model and one
 * places model serve a whole test, so a step starts from what the step before it left.
 */
#include "ViewModels/Transactions/TransactionTablePlaces.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Transactions "a" to "e", and further ones ("f" to "z", then "t26" on), each a day older than
// the one before.
QList<Transaction> history(int count)
{
    QList<Transaction> transactions;
    for (int at = 0; at < count; ++at) {
        Transaction transaction;
        transaction.id = at < 26 ? QString(QChar(u'a' + at)) : u"t"_s + QString::number(at);
        // With at = 0 on 2026-03-20, history(5) ends on 2026-03-16, so the list is newest first
        // before any sorting.
        transaction.transactionDate
                = QDate(2026, 3, 20).addDays(-at).toString(Qt::ISODate) + u"T10:00:00Z"_s;
        transaction.merchantName = u"Shop "_s + transaction.id;
        transaction.amount = u"10.00"_s;
        transaction.transactionType = u"debit"_s;
        transactions.append(transaction);
    }
    return transactions;
}

// Positions apart by spaces.
QList<qsizetype> positionsOf(const char *positions)
{
    QList<qsizetype> list;
    // Skipping empty parts turns "" into an empty list, which stands for a search without a match;
    // a kept empty part would read as position 0.
    for (const QString &at : QString::fromLatin1(positions).split(u' ', Qt::SkipEmptyParts))
        list.append(at.toInt());
    return list;
}

class TransactionTablePlacesTest : public ::testing::Test
{
protected:
    TransactionTablePlacesTest()
    {
        // Unsorted, the rows keep the order of the positions handed over. They are filled before
        // setRows(), which gives the tests five places to start from.
        rows.setSorted(false);
        rows.setTransactions(history(5));
        places.setRows(&rows);
    }

    // The merchant each place shows, "-" for a blank one.
    QStringList shown() const
    {
        QStringList merchants;
        for (int place = 0; place < places.rowCount(); ++place) {
            const QVariant merchant
                    = places.data(places.index(place, TransactionTableModel::Merchant),
                                  TransactionTableModel::ContentRole);
            merchants.append(merchant.isValid() ? merchant.toString() : u"-"_s);
        }
        return merchants;
    }

    TransactionTableModel rows;
    TransactionTablePlaces places;
    // Checks the model's contract at its signals and aborts on a breach. Declared after places, it
    // is destroyed before the model it watches.
    QAbstractItemModelTester tester {&places,
                                     QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(TransactionTablePlacesTest, TheRowsChangingReachThePlacesAsOneDataChangeOverThoseThatChanged)
{
    struct Case
    {
        const char *name;
        const char *positions;
        // The places the one data change spans.
        int first;
        int last;
        QStringList shown;
    };
    // The cases run in order on the same models. "0 1 2" follows five filled places, so a, b and c
    // stay and the change spans 3 to 4; "" then follows a, b, c and two blanks, so just 0 to 2
    // change.
    const QList<Case> cases {
            {"a search narrows", "1 3", 0, 4, {u"Shop b"_s, u"Shop d"_s, u"-"_s, u"-"_s, u"-"_s}},
            {"and widens again",
             "0 1 2 3 4",
             0,
             4,
             {u"Shop a"_s, u"Shop b"_s, u"Shop c"_s, u"Shop d"_s, u"Shop e"_s}},
            {"the rows at the top stay",
             "0 1 2",
             3,
             4,
             {u"Shop a"_s, u"Shop b"_s, u"Shop c"_s, u"-"_s, u"-"_s}},
            {"nothing matches", "", 0, 2, {u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s}},
    };
    const QList<Transaction> transactions = history(5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy changes(&places, &QAbstractItemModel::dataChanged);
        QSignalSpy insertions(&places, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&places, &QAbstractItemModel::rowsRemoved);
        QSignalSpy layouts(&places, &QAbstractItemModel::layoutChanged);
        QSignalSpy resets(&places, &QAbstractItemModel::modelReset);
        rows.setTransactions(transactions, positionsOf(c.positions));
        ASSERT_EQ(changes.size(), 1);
        EXPECT_EQ(changes.front().at(0).toModelIndex(), places.index(c.first, 0));
        EXPECT_EQ(changes.front().at(1).toModelIndex(),
                  places.index(c.last, TransactionTableModel::columnTotal - 1));
        EXPECT_TRUE(changes.front().at(2).value<QList<int>>().isEmpty()) << "every role";
        EXPECT_EQ(insertions.size() + removals.size() + layouts.size() + resets.size(), 0);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(TransactionTablePlacesTest, APlacePastTheRowsIsBlankAndTheRowsOwnChangesPassThrough)
{
    rows.setTransactions(history(5), {1, 3});
    const QModelIndex blank = places.index(2, TransactionTableModel::Date);
    // Rows b and d fill places 0 and 1. A blank place still answers the text and selection roles
    // with a typed value, an empty string and false, while the transaction itself comes back
    // invalid.
    EXPECT_EQ(places.data(blank, TransactionTableModel::DateTextRole), QVariant(QString()));
    EXPECT_EQ(places.data(blank, TransactionTableModel::IsSelectedRole), QVariant(false));
    EXPECT_FALSE(places.data(blank, TransactionTableModel::TransactionRole).isValid());
    EXPECT_EQ(places.data(places.index(1, TransactionTableModel::Date),
                          TransactionTableModel::TransactionIdRole),
              QVariant(u"d"_s));

    QSignalSpy changes(&places, &QAbstractItemModel::dataChanged);
    // Transaction d is the second row shown, so its selection has to arrive at place 1 with the
    // selection role alone, not as a change of every role.
    rows.setSelectedId(u"d"_s);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.front().at(0).toModelIndex(), places.index(1, 0));
    EXPECT_EQ(changes.front().at(2).value<QList<int>>(),
              QList<int> {TransactionTableModel::IsSelectedRole});
    EXPECT_EQ(places.data(places.index(1, 0), TransactionTableModel::IsSelectedRole),
              QVariant(true));
}

TEST_F(TransactionTablePlacesTest,
       ASortChangesThePlacesInPlaceLongerRowsAddPlacesAndFarShorterOnesCutThem)
{
    // Unsorted this shows d, a, e; sorting makes it a, d, e. The change expected below spans all
    // three rows, although e stands at place 2 before and after.
    rows.setTransactions(history(5), {3, 0, 4});
    QSignalSpy changes(&places, &QAbstractItemModel::dataChanged);
    QSignalSpy insertions(&places, &QAbstractItemModel::rowsInserted);
    QSignalSpy layouts(&places, &QAbstractItemModel::layoutChanged);
    // Newest first.
    rows.setSorted(true);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.front().at(0).toModelIndex(), places.index(0, 0));
    EXPECT_EQ(changes.front().at(1).toModelIndex(),
              places.index(2, TransactionTableModel::columnTotal - 1));
    EXPECT_EQ(shown(), (QStringList {u"Shop a"_s, u"Shop d"_s, u"Shop e"_s, u"-"_s, u"-"_s}));
    EXPECT_EQ(layouts.size(), 0);

    // A refresh brings two more transactions: their places come after the others.
    changes.clear();
    rows.setTransactions(history(7));
    ASSERT_EQ(insertions.size(), 1);
    // Seven rows over five places need two more, at 5 and 6.
    EXPECT_EQ(insertions.front().at(1).toInt(), 5);
    EXPECT_EQ(insertions.front().at(2).toInt(), 6);
    EXPECT_EQ(places.rowCount(), 7);
    EXPECT_EQ(shown().first(), u"Shop a"_s);
    EXPECT_EQ(shown().last(), u"Shop g"_s);

    // Far fewer rows than places: those past the spare ones go, the rows taking their places.
    const int many = TransactionTablePlaces::spare(2) + 2 + 1;
    rows.setTransactions(history(many));
    ASSERT_EQ(places.rowCount(), many);
    QSignalSpy removals(&places, &QAbstractItemModel::rowsRemoved);
    changes.clear();
    QSignalSpy shownRows(&places, &TransactionTablePlaces::shownRowsChanged);
    // Sorting is still on, so positions 4 and 2 come out as c, then e.
    rows.setTransactions(history(many), {4, 2});
    EXPECT_EQ(places.shownRows(), 2);
    EXPECT_EQ(shownRows.size(), 1);
    ASSERT_EQ(removals.size(), 1);
    EXPECT_EQ(removals.front().at(1).toInt(), 2);
    EXPECT_EQ(removals.front().at(2).toInt(), many - 1);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.front().at(1).toModelIndex().row(), 1);
    EXPECT_EQ(shown(), (QStringList {u"Shop c"_s, u"Shop e"_s}));

    // As many spare places as that keep theirs.
    rows.setTransactions(history(many));
    // The rows were just widened again; clearing here leaves the spy counting the last narrowing
    // alone.
    removals.clear();
    rows.setTransactions(history(many), {0, 1, 2});
    EXPECT_EQ(removals.size(), 0);
    EXPECT_EQ(places.rowCount(), many);
}

} // namespace
