/*
 * Hands whole lists to KeyedListModel and KeyedEntryList and counts the signals that come out, so
 * that a view gets inserts, removals, moves and changed roles instead of a reset. The tests that
 * count signals fill the model first and attach their spies afterwards, which keeps the first fill
 * out of the counts. Small helpers build the lists from ids separated by spaces, so a case reads
 * as a before and an after. A list that repeats an id is a path of its own: it is refused with a
 * warning and the rows stay.
 */
#include "ViewModels/KeyedListModel.h"

#include "Models/BudgetPeriod.h"
#include "ViewModels/KeyedEntryList.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/WarningCapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Has no operator==, unlike ComparedEntry below, so the tests over it cover rows that cannot be
// compared whole and whose differences must be found another way.
struct Entry
{
    QString id;
    QString title;
    int amount = 0;

    // The order here sets the role numbers: the first role is Qt::UserRole + 1 and the next ones
    // follow. Reordering the list means renumbering the constants below.
    static std::array<ListRole<Entry>, 3> roles()
    {
        return {listRole<&Entry::id>("id"), listRole<&Entry::title>("title"),
                listRole<&Entry::amount>("amount")};
    }
};

// Written out by hand rather than asked of the model, so they must keep step with Entry::roles().
// NamesItsRolesAfterTheRowsMembers fails when they drift apart.
constexpr int idRole = Qt::UserRole + 1;
constexpr int titleRole = Qt::UserRole + 2;
constexpr int amountRole = Qt::UserRole + 3;

// "a b c" makes three rows whose titles are their ids and whose amounts are 1.
QList<Entry> entries(QStringView ids)
{
    QList<Entry> rows;
    // Skipping empty parts makes u"" give no rows at all. Without it the split would yield one row
    // with an empty id, and the cases that start or end empty would test something else.
    for (const auto id : ids.split(u' ', Qt::SkipEmptyParts))
        rows.append({id.toString(), id.toString(), 1});
    return rows;
}

// Reads through index() and data() as a view would, and joins the ids in the form entries() takes,
// so the result compares directly with a case's text. An empty model gives an empty string.
QString ids(const KeyedListModel<Entry> &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.data(model.index(row), idRole).toString());
    return ids.join(u' ');
}

// Counts signals, not rows: neighbouring rows that go in or out together share one signal, so
// three rows into an empty model are inserted = 1. A count that a case leaves out is expected to
// be 0.
struct Signals
{
    int inserted = 0;
    int removed = 0;
    int moved = 0;
    int changed = 0;
    bool reset = false;
};

struct ReplaceCase
{
    // Becomes part of the test's name, where googletest accepts letters, digits and underscores
    // but no spaces.
    const char *name;
    // Views over string literals, which outlive the test run. A view of a temporary QString would
    // dangle by the time the case runs.
    QStringView before;
    QStringView after;
    Signals expected;
};

class KeyedListModelReplace : public ::testing::TestWithParam<ReplaceCase>
{
};

TEST_P(KeyedListModelReplace, SendsOnlyTheChangesBetweenTheLists)
{
    const auto &replaceCase = GetParam();
    KeyedListModel<Entry> model;
    // Stays attached through both replacements and aborts the run when the rows and the signals
    // about them disagree, which the counts below would not show.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // An empty list is accepted too, as IntoEmpty needs. The result says that the list was taken,
    // not that anything changed: the Unchanged case also expects true from the second call.
    ASSERT_TRUE(model.replace(entries(replaceCase.before)));
    // The spies start here, after the first fill, so its insert does not reach the counts.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &KeyedListModelBase::countChanged);

    ASSERT_TRUE(model.replace(entries(replaceCase.after)));

    EXPECT_EQ(ids(model), replaceCase.after);
    EXPECT_EQ(inserted.count(), replaceCase.expected.inserted);
    EXPECT_EQ(removed.count(), replaceCase.expected.removed);
    EXPECT_EQ(moved.count(), replaceCase.expected.moved);
    EXPECT_EQ(changed.count(), replaceCase.expected.changed);
    EXPECT_EQ(reset.count(), 0);
    // One signal per replacement at most, and only when the size differs. InsertRunsApart goes
    // from 2 rows to 5 with three inserts but one countChanged; EverythingAtOnce stays at 4 rows
    // and sends none.
    EXPECT_EQ(count.count(), model.count() != entries(replaceCase.before).size() ? 1 : 0);
}

// The counts are the fewest signals for each step. In InsertRunsApart the kept b and d separate a,
// c and e, hence three inserts. Reverse needs two moves: a b c, then c a b, then c b a. In
// EverythingAtOnce a and c leave in two removals because b stands between them, b d becomes d b
// with one move, and e and f go in at opposite ends with two inserts.
INSTANTIATE_TEST_SUITE_P(
        Cases, KeyedListModelReplace,
        ::testing::Values(ReplaceCase {"Unchanged", u"a b c", u"a b c", {}},
                          ReplaceCase {"IntoEmpty", u"", u"a b c", {.inserted = 1}},
                          ReplaceCase {"InsertAtFront", u"b c", u"a b c", {.inserted = 1}},
                          ReplaceCase {"InsertRunsApart", u"b d", u"a b c d e", {.inserted = 3}},
                          ReplaceCase {"RemoveMiddle", u"a b c d", u"a d", {.removed = 1}},
                          ReplaceCase {"RemoveRunsApart", u"a b c d e", u"b d", {.removed = 3}},
                          ReplaceCase {"RemoveAll", u"a b c", u"", {.removed = 1}},
                          ReplaceCase {"MoveLastToFront", u"a b c", u"c a b", {.moved = 1}},
                          ReplaceCase {"Reverse", u"a b c", u"c b a", {.moved = 2}},
                          ReplaceCase {"EverythingAtOnce",
                                       u"a b c d",
                                       u"e d b f",
                                       {.inserted = 2, .removed = 2, .moved = 1}}),
        [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(KeyedListModel, AChangedValueReportsOnlyItsRowAndRole)
{
    KeyedListModel<Entry> model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.replace(entries(u"a b c"_s));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    auto rows = entries(u"a b c"_s);
    // entries() gives each row the amount 1, so only b differs. Its equal neighbours on both sides
    // show that the reported range does not widen.
    rows[1].amount = 7;
    model.replace(rows);

    ASSERT_EQ(changed.count(), 1);
    // The arguments of dataChanged are the top left index, the bottom right index and the list of
    // roles. Both indexes on row 1 mean a range of one row.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int> {amountRole});
    EXPECT_EQ(model.data(model.index(1), amountRole).toInt(), 7);
}

TEST(KeyedListModel, AMovedRowThatChangedIsReportedAtItsNewPlace)
{
    KeyedListModel<Entry> model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.replace(entries(u"a b c"_s));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    auto rows = entries(u"c a b"_s);
    // c goes from row 2 to row 0 and its title from "c" to "Renamed". The change has to be
    // reported with the row c has after the move, since row 2 then belongs to b.
    rows[0].title = u"Renamed"_s;
    model.replace(rows);

    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int> {titleRole});
    EXPECT_EQ(model.data(model.index(0), titleRole).toString(), u"Renamed"_s);
}

// A row that compares itself whole, as the long lists' rows do, holding a record as they do:
// a row equal to the one it replaces reports nothing, and one that differs reports the roles
// that differ, wherever it moved to.
struct ComparedEntry
{
    QString id;
    QString title;
    // QVariant compares custom types through their own operator==, so two records with equal
    // fields count as equal even when they were built separately.
    QVariant period;

    static std::array<ListRole<ComparedEntry>, 3> roles()
    {
        return {listRole<&ComparedEntry::id>("id"), listRole<&ComparedEntry::title>("title"),
                listRole<&ComparedEntry::period>("period")};
    }
    // Defaulted, so a member added later takes part in the comparison by itself. It still needs an
    // entry in roles() to be reported.
    friend bool operator==(const ComparedEntry &, const ComparedEntry &) = default;
};

TEST(KeyedListModel, ARowThatComparesItselfReportsTheRolesThatDiffer)
{
    // The same number as amountRole, because period is the third of this row's roles.
    constexpr int periodRole = Qt::UserRole + 3;
    const auto periodSpending = [](const QString &spent) {
        BudgetPeriod period;
        period.id = u"p"_s;
        period.actualSpend = spent;
        return QVariant::fromValue(period);
    };
    const QList<ComparedEntry> before {{u"a"_s, u"Rent"_s, periodSpending(u"10.00"_s)},
                                       {u"b"_s, u"Food"_s, periodSpending(u"10.00"_s)},
                                       {u"c"_s, u"Fuel"_s, periodSpending(u"10.00"_s)}};
    struct Case
    {
        const char *name;
        std::function<void(QList<ComparedEntry> &)> change;
        // The row reported, and its roles; none for an equal list.
        int row = -1;
        QList<int> roles;
    };
    const std::vector<Case> cases {
            {"equal",
             [](QList<ComparedEntry> &) {
             }},
            {"a record's field",
             [&](QList<ComparedEntry> &rows) { rows[1].period = periodSpending(u"12.00"_s); },
             1,
             {periodRole}},
            {"moved and renamed",
             [](QList<ComparedEntry> &rows) {
                 // The move comes first, so rows[0] is the former row c by the time it is renamed.
                 // Its period stays equal, which is why only the title's role is expected.
                 rows.move(2, 0);
                 rows[0].title = u"Gas"_s;
             },
             0,
             {titleRole}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        KeyedListModel<ComparedEntry> model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_TRUE(model.replace(before));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // A copy that detaches when the case changes it, so before stays intact for the cases that
        // follow.
        QList<ComparedEntry> after = before;
        test.change(after);

        ASSERT_TRUE(model.replace(after));

        EXPECT_EQ(model.rows(), after);
        // A negative row means that no signal is expected. The assertion also protects the at(0)
        // calls below from an empty spy.
        ASSERT_EQ(changed.count(), test.row < 0 ? 0 : 1);
        if (test.row >= 0) {
            EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), test.row);
            EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), test.roles);
        }
    }
}

TEST(KeyedListModel, ARepeatedIdIsRefusedAndTheRowsStay)
{
    KeyedListModel<Entry> model;
    model.replace(entries(u"a b"_s));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    const TestSupport::WarningCapture warnings;
    // c is new to the model as well as repeated. The refusal has to come before the first insert,
    // otherwise part of the list would already be shown; the spy's count of 0 checks this.
    EXPECT_FALSE(model.replace(entries(u"a c b c"_s)));

    EXPECT_EQ(warnings.messages(),
              QStringList {u"A list with the id c on more than one row was refused; the rows "
                           "shown stay as they were"_s});
    EXPECT_EQ(ids(model), u"a b"_s);
    EXPECT_EQ(inserted.count(), 0);
}

TEST(KeyedListModel, NamesItsRolesAfterTheRowsMembers)
{
    const KeyedListModel<Entry> model;
    const QHash<int, QByteArray> expected {
            {idRole, "id"}, {titleRole, "title"}, {amountRole, "amount"}};
    // The whole hash is compared, so the default role names of QAbstractItemModel must not be
    // among them. The names are there without a row in the model.
    EXPECT_EQ(model.roleNames(), expected);
}

TEST(KeyedListModel, GivesOneRowsValuesByRoleNameAndNothingOutsideTheRows)
{
    KeyedListModel<Entry> model;
    model.replace({{u"a"_s, u"Rent"_s, 1200}, {u"b"_s, u"Food"_s, 300}});

    EXPECT_EQ(model.get(1),
              (QVariantMap {{u"id"_s, u"b"_s}, {u"title"_s, u"Food"_s}, {u"amount"_s, 300}}));
    // The nearest rows outside a model of two, one on each side. Both give an empty map.
    for (const int row : {-1, 2})
        EXPECT_TRUE(model.get(row).isEmpty()) << row;
}

// A view model's entries as a refresh hands them over again: maps that hold records.
QVariantList budgetEntries(QStringView ids, const QString &spent = u"10.00"_s)
{
    QVariantList list;
    for (const auto id : ids.split(u' ', Qt::SkipEmptyParts)) {
        // Each call builds its records anew, so two calls with the same arguments give lists that
        // are equal by value.
        BudgetPeriod period;
        period.id = id.toString() + u"-period"_s;
        period.actualSpend = spent;
        list.append(QVariantMap {{u"id"_s, id.toString()},
                                 {u"latestClosedPeriod"_s, QVariant::fromValue(period)}});
    }
    return list;
}

TEST(KeyedEntryList, ARefreshReportsOnlyTheEntriesThatChanged)
{
    KeyedEntryList list;
    // One model object serves the list throughout: the tester and the spies attached to it here
    // see the later setEntries() calls.
    KeyedListModelBase &model = *list.model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setEntries(budgetEntries(u"a b c"));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Equal records inside the entries are the same entry again.
    list.setEntries(budgetEntries(u"a b c"));
    EXPECT_EQ(changed.count(), 0);

    QVariantList refreshed = budgetEntries(u"a c d");
    // From a b c to a c d: b leaves, d arrives, and c stays with another amount spent. Only c's
    // map is swapped, so a must remain unreported.
    refreshed[1] = budgetEntries(u"c", u"12.50"_s).at(0);
    list.setEntries(refreshed);

    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    // c stood on row 2 and is reported on row 1, its place once b is gone.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.get(1).value(u"entry"_s), refreshed.at(1));
}

TEST(KeyedEntryList, EntriesSharingAnIdAreRefusedAndTheRowsStay)
{
    KeyedEntryList list;
    list.setEntries(budgetEntries(u"a b"));

    const TestSupport::WarningCapture warnings;
    // The refusal shows in the warning and in the rows. Had the list been applied, row 1 would
    // hold c and not b.
    list.setEntries(budgetEntries(u"a c a"));

    EXPECT_EQ(warnings.messages().size(), 1);
    EXPECT_EQ(list.model()->count(), 2);
    EXPECT_EQ(list.model()->get(1).value(u"id"_s), u"b"_s);
}

} // namespace
