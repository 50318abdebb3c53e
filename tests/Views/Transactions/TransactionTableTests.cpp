#include "Views/ViewTest.h"

#include "TestSupport/RunTask.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Transactions/TransactionTableModel.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/AttachedScreenReader.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TransactionTableTests {

Transaction tableTransaction(const QString &id, const QString &date, const QString &merchant,
                             const QString &amount, const QString &type)
{
    Transaction transaction;
    transaction.id = id;
    transaction.transactionDate = date;
    transaction.merchantName = merchant;
    transaction.amount = amount;
    transaction.transactionType = type;
    transaction.category = u"groceries"_s;
    transaction.categoryLabel = u"Groceries"_s;
    transaction.accountName = u"Everyday"_s;
    return transaction;
}

class TransactionTableTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        SidebarState::setShared(m_sidebar);
        TransactionInspector::setShared(m_inspector);
    }

    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }

    // The table 760 by 200, `topInset` of its top under a header of its host's.
    QQuickItem *load(double windowWidth, double topInset = 0)
    {
        m_sidebar->apply(windowWidth);
        m_rows.setTransactions(m_transactions);
        QQuickItem *table = m_view.load(u"TransactionTable"_s,
                                        {{u"rows"_s, QVariant::fromValue(&m_rows)},
                                         {u"width"_s, 760},
                                         {u"height"_s, 200},
                                         {u"topInset"_s, topInset}},
                                        {760, 200});
        m_view.settle();
        return table;
    }

    bool columnShown(int column) const
    {
        return m_view.isShown(u"transactions-table-header-"_s + QString::number(column));
    }

    TransactionTableModel m_rows;
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    QList<Transaction> m_transactions {
            tableTransaction(u"b"_s, u"2026-03-02T10:00:00Z"_s, u"Shop 2"_s, u"12.50"_s,
                             u"debit"_s),
            tableTransaction(u"a"_s, u"2026-03-02T10:00:00Z"_s, u"shop 10"_s, u"1200.00"_s,
                             u"credit"_s),
            tableTransaction(u"c"_s, u"2026-03-01T10:00:00Z"_s, u"Bakery"_s, u"0"_s, u"debit"_s),
    };
};

// The row's one spoken label reads the cells that show, in column order, and no hidden one.
TEST_F(TransactionTableTest, OptionalColumnsFollowTheWindowTheSidebarAndTheInspector)
{
    m_transactions[1].tags = QList<TransactionTagRef> {{u"t1"_s, u"Trips"_s}};
    const struct
    {
        double window;
        bool inspector;
        QList<bool> optional;
        QString spoken;
    } cases[] = {
            {1200,
             false,
             {true, true, true},
             u"Mar 2, 2026, shop 10, +$1,200.00, Groceries, Tags: Trips, Everyday"_s},
            {1200,
             true,
             {true, true, false},
             u"Mar 2, 2026, shop 10, +$1,200.00, Groceries, Tags: Trips"_s},
            // The inspector takes the sidebar's room first.
            {1000,
             true,
             {true, true, false},
             u"Mar 2, 2026, shop 10, +$1,200.00, Groceries, Tags: Trips"_s},
            {800,
             false,
             {true, true, true},
             u"Mar 2, 2026, shop 10, +$1,200.00, Groceries, Tags: Trips, Everyday"_s},
            // The inspector stands over the table's edge there, taking none of its room.
            {800,
             true,
             {true, true, true},
             u"Mar 2, 2026, shop 10, +$1,200.00, Groceries, Tags: Trips, Everyday"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        SCOPED_TRACE(c.inspector);
        if (c.inspector)
            m_inspector->openTransaction(m_transactions.front());
        else
            m_inspector->close();
        // As the window tells it.
        m_sidebar->setInspectorOpen(c.inspector);
        ASSERT_TRUE(load(c.window));
        for (int column = 0; column < 3; ++column)
            EXPECT_TRUE(columnShown(column));
        EXPECT_EQ((QList<bool> {columnShown(3), columnShown(4), columnShown(5)}), c.optional);
        EXPECT_EQ(m_view.heardName(u"transactions-table-cell-0-0"_s), c.spoken);
        for (int column = 1; column < 6; ++column) {
            const QString cell = u"transactions-table-cell-0-"_s + QString::number(column);
            EXPECT_EQ(m_view.heardName(cell), std::nullopt) << cell.toStdString();
        }
        m_view.clear();
    }
}

// The row's label is worked out only while a reader is attached, for every cell given another
// row has its roles written one by one: without a reader the rows that a sort brings leave it
// unmade, and a reader attaching later hears each row in sight.
TEST_F(TransactionTableTest, TheRowsLabelIsWorkedOutOnlyWhileAReaderIsAttached)
{
    std::optional<TestSupport::AttachedScreenReader::Absence> noReader(std::in_place);
    ASSERT_TRUE(load(1200));
    const QString firstCell = u"transactions-table-cell-0-0"_s;
    EXPECT_EQ(m_view.accessibleName(firstCell), QString());
    m_rows.sortBy(TransactionTableModel::Merchant);
    m_view.settle();
    EXPECT_EQ(m_view.accessibleName(firstCell), QString());

    noReader.reset();
    m_view.settle();
    EXPECT_EQ(m_view.heardName(firstCell), u"Mar 1, 2026, Bakery, -$0.00, Groceries, Everyday"_s);
    EXPECT_EQ(m_view.heardName(u"transactions-table-cell-2-0"_s),
              u"Mar 2, 2026, shop 10, +$1,200.00, Groceries, Everyday"_s);
}

// The merchant's cell marks the row of a transaction in a shared budget, and its row's label says
// so, from the row each cell shows now: a sort hands every cell another row.
TEST_F(TransactionTableTest, TheSharedBudgetMarkGoesWithItsRowThroughASort)
{
    m_transactions[0].sharedBudgetId = u"household"_s;
    // Present but empty: in no shared budget.
    m_transactions[2].sharedBudgetId = QString();
    ASSERT_TRUE(load(1200));
    const auto marked = [&](int row) {
        QQuickItem *mark
                = m_view.find(u"transactions-table-cell-"_s + QString::number(row) + u"-1"_s)
                          ->findChild<QQuickItem *>(u"transactions-table-shared-budget-mark"_s);
        return mark && mark->isVisible();
    };
    // Newest first: shop 10, Shop 2, Bakery.
    EXPECT_EQ((QList<bool> {marked(0), marked(1), marked(2)}), (QList<bool> {false, true, false}));
    EXPECT_EQ(m_view.heardName(u"transactions-table-cell-1-0"_s),
              u"Mar 2, 2026, Shop 2, In a shared budget, -$12.50, Groceries, Everyday"_s);

    m_rows.sortBy(TransactionTableModel::Merchant);
    m_view.settle();
    // Bakery, Shop 2, shop 10: digits by value.
    EXPECT_EQ((QList<bool> {marked(0), marked(1), marked(2)}), (QList<bool> {false, true, false}));
    EXPECT_EQ(m_view.heardName(u"transactions-table-cell-0-0"_s),
              u"Mar 1, 2026, Bakery, -$0.00, Groceries, Everyday"_s);
    EXPECT_EQ(m_view.heardName(u"transactions-table-cell-1-0"_s),
              u"Mar 2, 2026, Shop 2, In a shared budget, -$12.50, Groceries, Everyday"_s);
    m_rows.sortBy(TransactionTableModel::Amount);
    m_view.settle();
    // -12.50, 0, +1,200.00.
    EXPECT_EQ((QList<bool> {marked(0), marked(1), marked(2)}), (QList<bool> {true, false, false}));
}

// A table builds a screenful of cells at once, so each cell makes only what its column shows,
// not every column's items with all but one hidden.
TEST_F(TransactionTableTest, EachCellMakesOnlyWhatItsColumnShows)
{
    ASSERT_TRUE(load(1200));
    const QStringList parts {u"transactions-table-text"_s, u"transactions-table-merchant"_s,
                             u"transactions-table-amount"_s, u"transaction-tags-line"_s};
    // By column: how many of each part a cell of it holds.
    const QList<QList<int>> expected {
            {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {1, 0, 0, 0},
    };
    for (int column = 0; column < TransactionTableModel::columnTotal; ++column) {
        SCOPED_TRACE(column);
        QQuickItem *cell = m_view.find(u"transactions-table-cell-0-"_s + QString::number(column));
        ASSERT_TRUE(cell);
        QList<int> held;
        for (const QString &part : parts)
            held.append(int(cell->findChildren<QQuickItem *>(part).size()));
        EXPECT_EQ(held, expected.at(column));
    }
}

TEST_F(TransactionTableTest, RowsShowTheirCellsAndAClickAsksForTheSelection)
{
    QQuickItem *table = load(1200);
    ASSERT_TRUE(table);
    QSignalSpy selections(table, SIGNAL(selectRequested(QString)));
    QSignalSpy activations(table, SIGNAL(activated(QString)));

    // Newest first; the equal dates in id order.
    EXPECT_EQ(m_view.find(u"transactions-table-cell-0-1"_s)
                      ->findChild<QQuickItem *>(u"transactions-table-merchant"_s)
                      ->property("text"),
              u"shop 10"_s);
    const QString credit = m_view.find(u"transactions-table-cell-0-2"_s)
                                   ->findChild<QQuickItem *>(u"transactions-table-amount"_s)
                                   ->property("text")
                                   .toString();
    EXPECT_TRUE(credit.startsWith(u'+')) << credit.toStdString();
    const QString zero = m_view.find(u"transactions-table-cell-2-2"_s)
                                 ->findChild<QQuickItem *>(u"transactions-table-amount"_s)
                                 ->property("text")
                                 .toString();
    EXPECT_TRUE(zero.startsWith(u'-')) << zero.toStdString();
    screenshotBothSchemes(u"TransactionTable"_s);
    useLanguage(u"es"_s);
    EXPECT_EQ(m_view.find(u"transactions-table-header-1"_s)->property("text"), u"Comercio"_s);
    // The dates the rows were made with are made again in the language chosen.
    EXPECT_EQ(m_view.find(u"transactions-table-cell-2-0"_s)
                      ->findChild<QQuickItem *>(u"transactions-table-text"_s)
                      ->property("text"),
              u"1 mar 2026"_s);
    m_view.screenshot(u"TransactionTable-es"_s);

    m_view.click(u"transactions-table-cell-1-1"_s);
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections.front().front().toString(), u"b"_s);
    EXPECT_TRUE(activations.isEmpty());
}

TEST_F(TransactionTableTest, TheSelectionSurvivesASortAndGoesWithItsRow)
{
    QQuickItem *table = load(1200);
    ASSERT_TRUE(table);
    QSignalSpy selections(table, SIGNAL(selectRequested(QString)));
    table->setProperty("selectedId", u"c"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"transactions-table-cell-2-0"_s)->property("isSelected").toBool());

    m_view.click(u"transactions-table-header-0"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"transactions-table-cell-0-0"_s)->property("isSelected").toBool());
    EXPECT_TRUE(selections.isEmpty());

    m_rows.setTransactions(m_transactions.mid(0, 2));
    m_view.settle();
    ASSERT_EQ(selections.size(), 1);
    EXPECT_TRUE(selections.front().front().toString().isEmpty());
}

// The headers are one stop for Tab: the arrows move between those that sort and Space or
// Return sorts by the one the keyboard is on, its ring on it. Tab then reaches the rows, whose
// ring shows before a row is chosen.
TEST_F(TransactionTableTest, TheKeyboardSortsByAHeaderAndShowsWhereItIsInTheRows)
{
    QQuickItem *table = load(1200);
    ASSERT_TRUE(table);
    m_view.activate();
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"transactions-table-header-0"_s});
    m_view.press(Qt::Key_Right);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"transactions-table-header-1"_s});
    m_view.press(Qt::Key_Space);
    EXPECT_EQ(m_rows.sortColumn(), int(TransactionTableModel::Merchant));
    m_view.press(Qt::Key_Right);
    m_view.press(Qt::Key_Return);
    EXPECT_EQ(m_rows.sortColumn(), int(TransactionTableModel::Amount));
    m_view.press(Qt::Key_Left);
    m_view.press(Qt::Key_Left);
    m_view.press(Qt::Key_Left);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"transactions-table-header-0"_s})
            << "the first header is the last one left";

    QSignalSpy selections(table, SIGNAL(selectRequested(QString)));
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"transactions-table"_s});
    EXPECT_TRUE(selections.isEmpty()) << "no row is chosen by reaching the table";
    m_view.press(Qt::Key_Down);
    ASSERT_EQ(selections.size(), 1);
    m_view.press(Qt::Key_Backtab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"transactions-table-header-0"_s})
            << "Backtab comes back to the header the keyboard left";
}

// A host lays a header of its own over the table's top: the column headers stand below it, the
// first row below them, and each row the arrows choose is scrolled wholly into sight between the
// column headers and the table's bottom (there is room for two rows and a bit), the host's header
// going up first when the row lies below that room, as far as the rows need.
TEST_F(TransactionTableTest, RowsChosenWithTheArrowsStandInSightBelowAHeaderLaidOverTheTable)
{
    constexpr double inset = 100;
    QQuickItem *table = load(1200, inset);
    ASSERT_TRUE(table);
    const QQuickItem *headers = m_view.find(u"transactions-table-header"_s);
    ASSERT_TRUE(headers);
    EXPECT_EQ(headers->mapToItem(table, QPointF()).y(), inset);
    const auto inSight = [&](int row) -> ::testing::AssertionResult {
        const double rowsTop = headers->mapToItem(table, QPointF()).y() + headers->height() + 1;
        const QQuickItem *cell
                = m_view.find(u"transactions-table-cell-"_s + QString::number(row) + u"-0"_s);
        if (!cell)
            return ::testing::AssertionFailure() << "row " << row << " has no cell";
        const QRectF place = cell->mapRectToItem(table, cell->boundingRect());
        if (place.top() < rowsTop || place.bottom() > table->height())
            return ::testing::AssertionFailure()
                    << "row " << row << " from " << place.top() << " to " << place.bottom()
                    << ", the rows from " << rowsTop << " to " << table->height();
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(inSight(0));
    EXPECT_EQ(m_view.find(u"transactions-table-cell-0-0"_s)->mapToItem(table, QPointF()).y(),
              inset + headers->height() + 1);

    // The screen owns the selection: it takes each row asked for.
    QSignalSpy selections(table, SIGNAL(selectRequested(QString)));
    m_view.activate();
    m_view.find(u"transactions-table-rows"_s)->forceActiveFocus(Qt::TabFocusReason);
    const std::pair<Qt::Key, int> steps[] {
            {Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2},
            {Qt::Key_Up, 1},   {Qt::Key_Up, 0},
    };
    for (const auto &[key, row] : steps) {
        SCOPED_TRACE(row);
        selections.clear();
        m_view.press(key);
        ASSERT_EQ(selections.size(), 1);
        table->setProperty("selectedId", selections.front().front());
        m_view.settle();
        ASSERT_EQ(m_rows.selectedRow(), row);
        EXPECT_TRUE(inSight(row));
    }
    EXPECT_LT(headers->mapToItem(table, QPointF()).y(), inset)
            << "the host's header gone up, as far as the rows needed";
}

TEST_F(TransactionTableTest, ADoubleClickOpensItsRowAndASecondaryClickOrTheMenuKeyAsksForItsMenu)
{
    QQuickItem *table = load(1200);
    ASSERT_TRUE(table);
    QSignalSpy activations(table, SIGNAL(activated(QString)));
    QSignalSpy menus(table, SIGNAL(contextMenuRequested(QString, QQuickItem *, QPointF, bool)));
    QQuickItem *cell = m_view.find(u"transactions-table-cell-2-1"_s);
    ASSERT_TRUE(cell);
    const QPoint centre
            = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();

    QTest::mouseDClick(&m_view.window(), Qt::LeftButton, {}, centre);
    m_view.settle();
    ASSERT_EQ(activations.size(), 1);
    EXPECT_EQ(activations.front().front().toString(), u"c"_s);

    m_view.click(cell, Qt::RightButton);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus.front().front().toString(), u"c"_s);
    EXPECT_FALSE(menus.front().at(3).toBool());

    // The keyboard asks for the selected row's menu, over that row, and nothing else.
    table->setProperty("selectedId", u"b"_s);
    m_view.settle();
    m_view.activate();
    m_view.find(u"transactions-table-rows"_s)->forceActiveFocus(Qt::TabFocusReason);
    for (const auto &[key, modifiers] :
         {std::pair {Qt::Key_Menu, Qt::NoModifier}, std::pair {Qt::Key_F10, Qt::ShiftModifier}}) {
        menus.clear();
        m_view.press(key, modifiers);
        ASSERT_EQ(menus.size(), 1) << key;
        EXPECT_EQ(menus.front().front().toString(), u"b"_s);
        EXPECT_EQ(menus.front().at(1).value<QQuickItem *>(),
                  m_view.find(u"transactions-table-cell-1-0"_s));
        EXPECT_TRUE(menus.front().at(3).toBool());
    }
    menus.clear();
    m_view.press(Qt::Key_F10);
    EXPECT_TRUE(menus.isEmpty()) << "F10 alone is the menu bar's";
}

// The host's header over the table grows and shrinks (its charts come in, a search hides its
// figures): the rows in sight stay where they were under the headers, at the top or scrolled down.
TEST_F(TransactionTableTest, TheRowsInSightStayAsTheHostsHeaderChangesItsHeight)
{
    m_transactions.clear();
    for (int row = 0; row < 30; ++row) {
        m_transactions.append(tableTransaction(u"t"_s + QString::number(row),
                                               u"2026-03-01T10:00:00Z"_s, u"Shop"_s, u"1.00"_s,
                                               u"debit"_s));
    }
    QQuickItem *table = load(1200, 40);
    ASSERT_TRUE(table);
    QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
    ASSERT_TRUE(rows);
    const double rowHeight = table->property("rowHeight").toDouble();
    // The row at the top of those in sight, and whether it stands right under the headers.
    const auto topRow = [&]() -> std::pair<int, bool> {
        const QQuickItem *headers = m_view.find(u"transactions-table-header"_s);
        // Under the header's rule.
        const double rowsTop = headers->mapToItem(table, {0, headers->height()}).y() + 1;
        for (int row = 0; row < m_rows.rowCount(); ++row) {
            const QQuickItem *cell
                    = m_view.find(u"transactions-table-cell-"_s + QString::number(row) + u"-0"_s);
            if (!cell || !cell->isVisible())
                continue;
            const double top = cell->mapToItem(table, {0, 0}).y();
            if (top + rowHeight > rowsTop)
                return {row, top == rowsTop};
        }
        return {-1, false};
    };
    ASSERT_EQ(topRow(), std::pair(0, true));
    const struct
    {
        const char *name;
        int scrolledToRow;
        double inset;
    } steps[] = {
            {"at the top, a taller header", 0, 140},     {"at the top, a shorter one", 0, 10},
            {"scrolled down, a taller header", 12, 100}, {"scrolled down, none", 12, 0},
            {"scrolled down, one again", 12, 60},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        const double topMargin = rows->property("topMargin").toDouble();
        rows->setProperty("contentY", step.scrolledToRow * rowHeight - topMargin);
        m_view.settle();
        ASSERT_EQ(topRow(), std::pair(step.scrolledToRow, true));
        table->setProperty("topInset", step.inset);
        m_view.settle();
        EXPECT_EQ(topRow(), std::pair(step.scrolledToRow, true));
    }
}

} // namespace TransactionTableTests
