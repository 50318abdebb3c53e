#include "Views/ViewTest.h"

#include "Models/TransactionChanges.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/ClientOverFake.h"
#include "Services/OffboardedStore.h"
#include "Services/SharedBudgetService.h"
#include "Services/TagService.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/FakeFileChooser.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ShownAsWritten.h"
#include "TestSupport/StoppedClock.h"
#include "TestSupport/TemporaryExportFolder.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Dashboard/HomeTransactionRow.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/Transactions/RecategoriseViewModel.h"
#include "ViewModels/Transactions/TransactionTableModel.h"
#include "ViewModels/Transactions/TransactionsScreen.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/Components/DesktopHandover.h"
#include "Views/Components/FileSaveHandover.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace TransactionsViewTests {

// A prefix and a number as one text ("t" and 7 make "t7"). Appended rather than added: GCC 12
// warns, wrongly, of a string overflow where a literal is added to a temporary string.
std::string numbered(std::string_view prefix, int number)
{
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

nlohmann::json entry(const std::string &id, const std::string &date, const std::string &amount,
                     const std::string &category, const std::string &merchant,
                     const std::string &type = "debit")
{
    return {{"id", id},
            {"transactionDate", date},
            {"amount", amount},
            {"transactionType", type},
            {"isIncome", type == "credit"},
            {"category", category},
            {"merchantName", merchant}};
}

// The current month and the one before it, with a purchase the search below finds a month back.
std::vector<nlohmann::json> history(const QDate &today)
{
    const auto day = [&](int daysBack) {
        return today.addDays(-daysBack).toString(Qt::ISODate).toStdString() + "T15:00:00Z";
    };
    return {entry("a", day(0), "42.10", "Groceries", "Fresh Mart"),
            entry("b", day(1), "2400.00", "Income", "Acme Payroll", "credit"),
            entry("c", day(1), "12.50", "Dining", "Corner Cafe"),
            entry("d", day(2), "64.00", "Transport", "City Fuel"),
            entry("e", day(40), "38.00", "Dining", "Blue Bistro")};
}

// `count` purchases of this month, "Shop 0" onwards, spread over its days so far.
std::vector<nlohmann::json> busyMonth(const QDate &today, int count)
{
    std::vector<nlohmann::json> month;
    for (int row = 0; row < count; ++row) {
        const std::string date
                = today.addDays(-(row % today.day())).toString(Qt::ISODate).toStdString()
                + "T12:00:00Z";
        month.push_back(entry(numbered("t", row), date, "9.50", row % 2 ? "Groceries" : "Dining",
                              numbered("Shop ", row)));
    }
    return month;
}

nlohmann::json page(const std::vector<nlohmann::json> &results)
{
    return {{"count", results.size()},
            {"next", nullptr},
            {"previous", nullptr},
            {"results", results}};
}

// The items of a window whose names start with a prefix that it makes: each count adds those
// not counted before, and forgets one that goes, so that another made in its place counts.
class ItemsMade
{
public:
    ItemsMade(QQuickWindow &window, QString prefix)
        : m_window(window)
        , m_prefix(std::move(prefix))
    { }

    // How many have been made since the count before.
    int count()
    {
        int made = 0;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName().startsWith(m_prefix) && !m_held.contains(child)) {
                    m_held.insert(child);
                    ++made;
                    QObject::connect(child, &QObject::destroyed, &m_forgetting,
                                     [this, child] { m_held.remove(child); });
                }
                walk(child);
            }
        };
        walk(m_window.contentItem());
        return made;
    }

private:
    QQuickWindow &m_window;
    const QString m_prefix;
    QSet<QObject *> m_held;
    QObject m_forgetting;
};

// The screen as the window's section, the root of the window's stack; or pushed from home over
// it, when `pushFromHome` opens it.
constexpr auto screenSource = R"(
    import QtQuick
    import QtQuick.Controls
    import Pelfin
    Item {
        id: root
        property PresentedSheets sheets
        property bool pushed: false
        anchors.fill: parent
        WindowLayout.presentedSheets: sheets

        function pushFromHome() {
            stack.push(transactions, {}, StackView.Immediate)
        }

        StackView {
            id: stack
            objectName: "stack"
            anchors.fill: parent
            initialItem: root.pushed ? home : transactions
        }
        Component {
            id: home
            Item { objectName: "home" }
        }
        Component {
            id: transactions
            TransactionsView {
                navigation: stack
                sheetHost: host
                showsBack: root.pushed
                onCloseRequested: stack.pop(StackView.Immediate)
            }
        }
        SheetHost { id: host }
    })";

class TransactionsViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The window's layout reads the shared ones.
        SidebarState::setShared(m_sidebar);
        TransactionInspector::setShared(m_inspector);
        const QDate today = m_clock.today();
        m_client.fake.route("GET", "bank/transactions/",
                            [all = history(today)](const Fake::RecordedRequest &) {
                                return Fake::Answer::json(page(all));
                            });
        m_client.fake.route("GET", "tags/", [](const Fake::RecordedRequest &) {
            nlohmann::json tags = nlohmann::json::array();
            for (const char *name : {"Holiday", "Work", "Gifts"})
                tags.push_back({{"id", std::string("tag-") + name},
                                {"name", name},
                                {"transactionCount", 2},
                                {"createdAt", "2025-01-01T00:00:00Z"}});
            return Fake::Answer::json(tags);
        });
        ScreenWiring<TransactionsScreen>::install(
                [dependencies = TransactionsScreen::Dependencies {
                         .transactions = std::make_shared<BankingService>(m_client.client()),
                         .tags = std::make_shared<TagService>(m_client.client()),
                         .offboarded = m_offboarded,
                         .sidebar = m_sidebar,
                         .inspector = m_inspector,
                         .router = m_router,
                         .categories = m_categories,
                         .defaults = UserDefaults::standard(),
                         .now = [this] {
                             return m_clock.now();
                         }}] { return dependencies; });
    }

    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }

    // The screen 1000 wide, its month of `rows` transactions held back by the service until the
    // test releases `held`, as a slow service gives them after the screen is made.
    struct WaitingForItsMonth
    {
        TransactionsScreen *screen = nullptr;
        std::optional<Fake::RequestId> held;
    };
    WaitingForItsMonth showWaitingForItsMonth(int rows)
    {
        Fake::Answer month = Fake::Answer::json(page(busyMonth(m_clock.today(), rows)));
        month.held = true;
        m_client.fake.script("GET", "bank/transactions/", month);
        TransactionsScreen *screen = show(1000, false);
        return {screen, screen ? m_client.heldRequest() : std::nullopt};
    }

    // The screen in a window of `width`, once its first load has ended unless told otherwise.
    TransactionsScreen *show(int width, bool settled = true, bool pushed = false, int height = 760)
    {
        m_sidebar->apply(width);
        QQuickItem *root = m_view.loadSource(
                screenSource,
                {{u"sheets"_s, QVariant::fromValue(&m_sheets)}, {u"pushed"_s, pushed}},
                QSize(width, height));
        if (!root)
            return nullptr;
        if (pushed)
            QMetaObject::invokeMethod(root, "pushFromHome");
        auto *screen = m_view.find(u"transactions"_s)->findChild<TransactionsScreen *>();
        if (settled) {
            EXPECT_TRUE(runUntil([&] {
                return !screen->isLoading() && !screen->model().allTransactions().isEmpty()
                        && !screen->tagList().isLoading();
            }));
        }
        m_view.settle();
        return screen;
    }

    // The items of that name the window holds, shown or not.
    QList<QQuickItem *> allNamed(const QString &name)
    {
        QList<QQuickItem *> named;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == name)
                    named.append(child);
                walk(child);
            }
        };
        walk(m_view.window().contentItem());
        return named;
    }
    int itemsNamed(const QString &name) { return int(allNamed(name).size()); }

    // The table's cells in sight, by the place each stands at: those the table has laid out (one
    // it has put aside for reuse stays where it stood, unseen).
    QHash<QQuickItem *, QString> cellsInSight()
    {
        QHash<QQuickItem *, QString> cells;
        QQuickItem *table = m_view.find(u"transactions-table-rows"_s);
        if (!table)
            return cells;
        const int bottom = table->property("bottomRow").toInt();
        const int right = table->property("rightColumn").toInt();
        for (int row = table->property("topRow").toInt(); row <= bottom; ++row) {
            for (int column = table->property("leftColumn").toInt(); column <= right; ++column) {
                QQuickItem *cell = nullptr;
                QMetaObject::invokeMethod(table, "itemAtCell", Q_RETURN_ARG(QQuickItem *, cell),
                                          Q_ARG(QPoint, QPoint(column, row)));
                if (cell)
                    cells.insert(cell, cell->objectName());
            }
        }
        return cells;
    }

    // The table's first row stands right under its column headers, not under them nor lower.
    ::testing::AssertionResult firstRowUnderTheHeaders() const
    {
        const QQuickItem *cell = m_view.find(u"transactions-table-cell-0-1"_s);
        const QQuickItem *headers = m_view.find(u"transactions-table-header"_s);
        if (!cell || !headers || !cell->isVisible())
            return ::testing::AssertionFailure() << "no first row";
        const double rowTop = cell->mapToScene({0, 0}).y();
        // The header's rule stands between them.
        const double headersBottom = headers->mapToScene({0, headers->height()}).y() + 1;
        if (rowTop != headersBottom)
            return ::testing::AssertionFailure()
                    << "the first row at " << rowTop << ", the headers end at " << headersBottom;
        return ::testing::AssertionSuccess();
    }

    // Turns the wheel `notches` notches down (up, when fewer than none) over the table's rows,
    // low in the table, clear of what stands over its top, in one quick turn: the table glides on
    // to a stop, and the notches that came while it moved are all its own. Each notch bears its
    // own moment: a table takes notches of the same moment as one.
    void turnWheel(int notches)
    {
        QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
        ASSERT_TRUE(rows);
        // Swift, so that the test waits less for the glide: the bounds are the same.
        rows->setProperty("maximumFlickVelocity", 40000);
        const QPointF at = rows->mapToScene({rows->width() / 2, rows->height() - 20});
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            QWheelEvent wheel(at, m_view.window().mapToGlobal(at), {},
                              {0, notches > 0 ? -120 : 120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            wheel.setTimestamp(m_wheelMoment += 40);
            QCoreApplication::sendEvent(&m_view.window(), &wheel);
        }
        EXPECT_TRUE(runUntil([&] { return !rows->property("moving").toBool(); }));
        m_view.settle();
    }

    // The rows of the last three days lie in the month the screen opens on.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    ClientOverFake m_client {u"access"_s, m_clock.serviceTime()};
    TestSupport::TemporaryExportFolder m_exports;
    PresentedSheets m_sheets;
    std::shared_ptr<OffboardedStore> m_offboarded = OffboardedStore::create(
            std::make_shared<BankingService>(m_client.client()), [](const AnalyticsSignal &) {});
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<CategoryStore> m_categories
            = CategoryStore::create({std::make_shared<BankingService>(m_client.client()),
                                     UserDefaults::standard(), [] { return u"en"_s; }, false});
    ulong m_wheelMoment = 1000;
};

TEST_F(TransactionsViewTest, WideShowsTheMonthOverTheTableAndSelectsIntoTheInspector)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(m_view.isShown(u"transactions-wide"_s));
    EXPECT_TRUE(m_view.isShown(u"month-chips"_s));
    EXPECT_TRUE(m_view.isShown(u"summary-pills"_s));
    EXPECT_TRUE(m_view.isShown(u"tag-chips"_s));
    ASSERT_TRUE(m_view.waitFor(u"transactions-table-cell-0-1"_s));
    m_view.screenshot(u"transactions-wide"_s);
    screenshotAll(u"transactions-wide"_s);

    EXPECT_FALSE(m_view.isShown(u"pushed-bar-back"_s));
    m_view.click(u"transactions-table-cell-0-1"_s);
    ASSERT_TRUE(m_inspector->transaction());
    EXPECT_EQ(m_inspector->transaction()->id, screen->selectedTransactionID());

    // A search that hides the chosen row takes it out of the inspector too; one that keeps it
    // keeps it there.
    const QString chosen = m_inspector->transaction()->id;
    m_view.type(u"transactions-search"_s, u"Fresh"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 1; }));
    m_view.settle();
    ASSERT_TRUE(m_inspector->transaction());
    EXPECT_EQ(m_inspector->transaction()->id, chosen);
    m_view.type(u"transactions-search"_s, u"x"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 0; }));
    m_view.settle();
    EXPECT_TRUE(screen->selectedTransactionID().isEmpty());
    EXPECT_FALSE(m_inspector->transaction()) << "the hidden row stays in the inspector";
    EXPECT_FALSE(m_inspector->isOpen());
}

// A screen reader hears the month's totals with their names, the daily chart's summary, and
// each table row as one label, its cells in column order.
TEST_F(TransactionsViewTest, AScreenReaderHearsTheTotalsTheChartAndEachRowWhole)
{
    ASSERT_TRUE(show(1400));
    ASSERT_TRUE(m_view.waitFor(u"transactions-table-cell-0-1"_s));
    const auto amountIn = [&](const QString &pill) {
        return TestSupport::ViewHarness::findIn(m_view.find(pill), u"summary-amount"_s);
    };
    const struct
    {
        const char *name;
        QQuickItem *item;
        const char *pattern;
    } figures[] = {
            {"income", amountIn(u"income-pill"_s), R"(Income, \$2,400\.00)"},
            {"expenses", amountIn(u"expenses-pill"_s), R"(Expenses, \$[0-9,]+\.[0-9]{2})"},
            {"daily chart", m_view.find(u"daily-plot"_s),
             R"(Most spent on day [0-9]+: \$[0-9,.]+)"},
            {"newest row", m_view.find(u"transactions-table-cell-0-0"_s),
             R"([A-Z][a-z]{2} [0-9]{1,2}, [0-9]{4}, Fresh Mart, -\$42\.10, Groceries)"},
    };
    for (const auto &figure : figures) {
        SCOPED_TRACE(figure.name);
        m_view.expectHeard(figure.item, figure.pattern);
    }
    // The row's other cells would repeat a part of its label.
    for (const QString &cell : {u"transactions-table-cell-0-1"_s, u"transactions-table-cell-0-2"_s,
                                u"transactions-table-merchant"_s, u"transactions-table-amount"_s})
        EXPECT_EQ(m_view.heardName(cell), std::nullopt) << cell.toStdString();
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
}

TEST_F(TransactionsViewTest, TheChosenMonthsChipStandsWholeInItsRowClearOfTheFade)
{
    for (const int width : {760, 1000, 1440}) {
        SCOPED_TRACE(width);
        ASSERT_TRUE(show(width));
        QQuickItem *strip = m_view.find(u"month-chips"_s);
        ASSERT_TRUE(strip);
        QQuickItem *chosen = nullptr;
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == u"month-chip"_s && child->property("checked").toBool())
                    chosen = child;
                look(child);
            }
        };
        look(strip);
        ASSERT_TRUE(chosen);
        const QRectF inStrip
                = chosen->mapRectToItem(strip, {0, 0, chosen->width(), chosen->height()});
        EXPECT_GE(inStrip.left(), 0);
        EXPECT_LE(inStrip.right(), strip->width());
        // Nothing lies before the newest month, so no fade stands over it; the other end fades
        // while more months lie beyond it.
        EXPECT_EQ(m_view.find(u"month-chips-leading-fade"_s)->opacity(), 0);
        const QQuickItem *scroller = m_view.find(u"month-chips-scroller"_s);
        const bool moreBeyond = scroller->property("contentWidth").toReal() > scroller->width() + 1;
        EXPECT_EQ(m_view.find(u"month-chips-trailing-fade"_s)->opacity() > 0, moreBeyond);
        m_view.clear();
    }
}

// A row's "Change category" opens the sheet for that row's transaction, and Escape closes it.
TEST_F(TransactionsViewTest, ARowsChangeCategoryOpensTheSheetForThatTransaction)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(m_view.waitFor(u"transactions-table-cell-1-1"_s));
    const QString name
            = TestSupport::ViewHarness::findIn(m_view.find(u"transactions-table-cell-1-1"_s),
                                               u"transactions-table-merchant"_s)
                      ->property("text")
                      .toString();
    ASSERT_FALSE(name.isEmpty());
    m_view.click(u"transactions-table-cell-1-1"_s, Qt::RightButton);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Change category"_s));
    m_view.click(u"row-action-Change category"_s);
    // Presented with the row's transaction by the press itself, before the event loop runs.
    const auto transaction
            = m_view.presentedSheetProperties().value(u"transaction"_s).value<Transaction>();
    EXPECT_EQ(RecategoriseViewModel::targetLabel(transaction), name);
    ASSERT_TRUE(m_view.waitFor(u"change-category-sheet"_s));
    EXPECT_EQ(m_view.text(u"change-category-title"_s), name);
    m_view.activate();
    m_view.press(Qt::Key_Escape);
    EXPECT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
}

// Change category opens on the transaction's own category, its check mark in sight however far
// down the list it lies, and its Save in sight below the list, in the shortest window.
TEST_F(TransactionsViewTest, ChangeCategoryOpensOnTheCategoryChosenWithItsSaveInSight)
{
    const std::string today = m_clock.today().toString(Qt::ISODate).toStdString() + "T12:00:00Z";
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json(page(
                                 {entry("w", today, "18.00", "Work & Business", "Desk Supply Co"),
                                  entry("m", today, "7.00", "Miscellaneous", "Corner Stall")})));
    TransactionsScreen *screen = show(760, true, false, 600);
    ASSERT_TRUE(screen);
    for (const char *id : {"m", "w"}) {
        SCOPED_TRACE(id);
        screen->changeCategory(QString::fromLatin1(id));
        const QString category = m_view.presentedSheetProperties()
                                         .value(u"transaction"_s)
                                         .value<Transaction>()
                                         .category.value_or(QString());
        QQuickItem *sheet = m_view.waitFor(u"change-category-sheet"_s);
        ASSERT_TRUE(sheet);
        m_view.settle();
        QQuickItem *check
                = TestSupport::ViewHarness::findIn(sheet, u"category-"_s + category + u"-check"_s);
        ASSERT_TRUE(check);
        EXPECT_TRUE(TestSupport::ViewHarness::isInSight(check)) << "the check mark";
        QQuickItem *save = TestSupport::ViewHarness::findIn(sheet, u"change-category-save"_s);
        EXPECT_TRUE(TestSupport::ViewHarness::isInSight(save)) << "Save";
        EXPECT_LE(save->mapToScene({0, save->height()}).y(), m_view.window().height());
        m_view.activate();
        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    }
}

// A screen reader hears each row of the table as the arrows reach it, while the keyboard stays
// on the table, and each sheet of the screen as a dialog named by its title, the focus inside it
// and nothing in it unnamed.
TEST_F(TransactionsViewTest, AScreenReaderHearsTheRowsAsTheArrowsMoveAndTheSheetsByTheirTitles)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(m_view.waitFor(u"transactions-table-cell-1-1"_s));
    m_view.activate();
    QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
    rows->forceActiveFocus(Qt::TabFocusReason);
    m_view.screenReader().forget();
    m_view.press(Qt::Key_Down);
    m_view.press(Qt::Key_Down);
    const QStringList heardRows
            = m_view.screenReader().said().filter(QRegularExpression(u"^focus Row: "_s));
    EXPECT_EQ(
            heardRows,
            (QStringList {u"focus Row: "_s + *m_view.heardName(u"transactions-table-cell-0-0"_s),
                          u"focus Row: "_s + *m_view.heardName(u"transactions-table-cell-1-0"_s)}));
    EXPECT_TRUE(rows->hasActiveFocus());

    const struct
    {
        const char *name;
        std::function<void()> open;
        QString title;
    } sheets[] = {
            {"filters", [&] { m_view.click(u"filter-button"_s); }, u"Filter"_s},
            {"change category",
             [&] {
                 m_view.click(u"transactions-table-cell-1-1"_s, Qt::RightButton);
                 ASSERT_TRUE(m_view.waitFor(u"row-action-Change category"_s));
                 m_view.click(u"row-action-Change category"_s);
             },
             u"Change category"_s},
    };
    for (const auto &sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        m_view.screenReader().forget();
        sheet.open();
        ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"sheet-1"_s); }));
        EXPECT_EQ(m_view.screenReader().said().filter(QRegularExpression(u"^dialog: "_s)),
                  QStringList {u"dialog: "_s + sheet.title});
        EXPECT_TRUE(runUntil([&] {
            QQuickItem *sheetItem = m_view.find(u"sheet-1"_s);
            QQuickItem *focused = m_view.window().activeFocusItem();
            return focused == sheetItem || sheetItem->isAncestorOf(focused);
        })) << "the focus left on the screen behind";
        EXPECT_EQ(m_view.unnamedControls(), QStringList());
        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A click on a row is heard once, as that row; so is the row the keyboard comes back to as its
// menu closes by Escape, rather than the table around it.
TEST_F(TransactionsViewTest, TheRowClickedAndTheRowLeftByItsMenuAreHeardOnceAsTheRow)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(m_view.waitFor(u"transactions-table-cell-1-1"_s));
    m_view.activate();
    const QRegularExpression focus(u"^focus "_s);
    const QString secondRow
            = u"focus Row: "_s + *m_view.heardName(u"transactions-table-cell-1-0"_s);
    m_view.screenReader().forget();
    m_view.click(u"transactions-table-cell-1-1"_s);
    m_view.settle();
    EXPECT_EQ(m_view.screenReader().said().filter(focus), QStringList {secondRow});
    QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
    ASSERT_TRUE(rows->hasActiveFocus());

    m_view.press(Qt::Key_Menu);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Change category"_s));
    m_view.screenReader().forget();
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return rows->hasActiveFocus(); }));
    m_view.settle();
    EXPECT_EQ(m_view.screenReader().said().filter(focus), QStringList {secondRow});
}

// Tab walks the screen in reading order, each control with its ring: the bar's charts switch
// (in the wide layout), then the search field, the buttons, the tags and
// the months before the chart; Backtab walks back the same way. The tags, like the months, are
// one stop.
class TransactionsTabWalkTest : public TransactionsViewTest
{
protected:
    void walk(int width)
    {
        TransactionsScreen *screen = show(width);
        ASSERT_TRUE(screen);
        screen->setChartsShown(true);
        ASSERT_GT(screen->months()->rowCount(), 0);
        m_view.settle();
        m_view.activate();
        QStringList expected;
        // The narrow layout always shows its charts, and its switch is off.
        if (screen->chartsToggleEnabled())
            expected << u"charts-toggle"_s;
        expected << u"search-row"_s << u"filter-button"_s << u"export-button"_s
                 << u"tag-chip-tag-Holiday"_s;
        // The tags are one stop, at the filtered tag's chip or the first while none is; the
        // months are one stop, at the chosen month's chip, and so is the chart's switch, at the
        // chosen chart.
        expected << u"month-chip"_s << u"chart-daily"_s;

        QStringList reached;
        for (qsizetype press = 0; press < expected.size(); ++press) {
            m_view.press(Qt::Key_Tab);
            const QStringList ringed = m_view.ringedControls();
            ASSERT_EQ(ringed.size(), 1)
                    << "press " << press << ": " << ringed.join(u", "_s).toStdString();
            reached << ringed.first();
        }
        EXPECT_EQ(reached, expected);
        screenshotBothSchemes(u"transactions-tab-"_s + QString::number(width));

        // Then the table's headers, one stop, and its rows, whose Down chooses one; or the
        // narrow layout's grouping.
        m_view.press(Qt::Key_Tab);
        if (screen->isWide()) {
            EXPECT_EQ(m_view.ringedControls(), QStringList {u"transactions-table-header-0"_s});
            m_view.press(Qt::Key_Tab);
            EXPECT_TRUE(m_view.find(u"transactions-table-rows"_s)->hasActiveFocus());
            m_view.press(Qt::Key_Down);
            EXPECT_FALSE(screen->selectedTransactionID().isEmpty());
            m_view.press(Qt::Key_Backtab);
        } else {
            EXPECT_EQ(m_view.ringedControls(), QStringList {u"grouping-picker"_s});
        }
        m_view.press(Qt::Key_Backtab);
        EXPECT_EQ(m_view.ringedControls(), QStringList {expected.last()});

        for (qsizetype press = expected.size() - 2; press >= 0; --press) {
            m_view.press(Qt::Key_Backtab);
            EXPECT_EQ(m_view.ringedControls(), QStringList {expected.at(press)}) << press;
            if (expected.at(press) != u"month-chip"_s)
                continue;
            // On the months, Right and Left choose the month beside and keep the ring.
            const QString newest = screen->selectedMonthID();
            m_view.press(Qt::Key_Right);
            const QString older = screen->selectedMonthID();
            EXPECT_NE(older, newest);
            EXPECT_EQ(m_view.ringedControls(), QStringList {u"month-chip"_s});
            m_view.press(Qt::Key_Left);
            EXPECT_EQ(screen->selectedMonthID(), newest);
            EXPECT_EQ(m_view.ringedControls(), QStringList {u"month-chip"_s});
            // A click chooses the older month and leaves the keyboard on the newest's chip,
            // where Space chooses it again.
            const QList<QQuickItem *> chips = m_view.find(u"month-chips-scroller"_s)
                                                      ->property("contentItem")
                                                      .value<QQuickItem *>()
                                                      ->childItems()
                                                      .constFirst()
                                                      ->childItems();
            const auto olderChip = std::ranges::find_if(chips, [&](const QQuickItem *chip) {
                return chip->property("id").toString() == older;
            });
            ASSERT_NE(olderChip, chips.end());
            m_view.click(*olderChip);
            EXPECT_EQ(screen->selectedMonthID(), older);
            EXPECT_EQ(m_view.ringedControls(), QStringList {u"month-chip"_s});
            m_view.press(Qt::Key_Space);
            EXPECT_EQ(screen->selectedMonthID(), newest);
        }
    }
};

TEST_F(TransactionsTabWalkTest, WideReachesTheFilterBarAndTheChipsBeforeTheChart)
{
    walk(1000);
}

// The narrow layout scrolls: each control the walk reaches is scrolled into view.
TEST_F(TransactionsTabWalkTest, NarrowReachesTheSameAndScrollsEachIntoView)
{
    walk(320);
    QQuickItem *list = m_view.find(u"transactions-month-list"_s);
    ASSERT_TRUE(list);
    // The list is short of the window's height by the filter bar over it: the grouping picker
    // and the sections under it are below the first screenful.
    m_view.window().resize(320, 560);
    m_view.settle();
    const auto inList = [list](const QQuickItem *item) {
        for (; item; item = item->parentItem()) {
            if (item == list)
                return true;
        }
        return false;
    };
    int checked = 0;
    for (int press = 0; press < 40 && m_view.ringedControls() != QStringList {u"grouping-picker"_s};
         ++press) {
        m_view.press(Qt::Key_Tab);
        QQuickItem *focused = m_view.window().activeFocusItem();
        ASSERT_TRUE(focused);
        if (!inList(focused))
            continue;
        ++checked;
        const QRectF shown
                = focused->mapRectToItem(list, {0, 0, focused->width(), focused->height()});
        EXPECT_GE(shown.top(), 0) << focused->objectName().toStdString();
        EXPECT_LE(shown.bottom(), list->height()) << focused->objectName().toStdString();
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(list->property("contentY").toReal(), list->property("originY").toReal())
            << "the walk went below the first screenful";
    screenshotBothSchemes(u"transactions-tab-narrow-scrolled"_s);
}

// A month of a long history holds a thousand transactions and more: only the lines in sight
// are made, and none at all for a layout that does not show. The lines are counted as each pass
// of the event loop begins, so that lines made and let go again before a frame count too: a line
// is made before its content is laid out, and a list that took it as no height at all made the
// whole month in its first pass.
TEST_F(TransactionsViewTest, OnlyTheShownLayoutMakesItsLinesAndOnlyThoseInSight)
{
    const auto made = [this](const QString &name) {
        return itemsNamed(name);
    };
    const std::vector<nlohmann::json> month = busyMonth(m_clock.today(), 600);
    for (const int width : {1000, 320}) {
        SCOPED_TRACE(width);
        m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json(page(month)));
        ItemsMade linesMade(m_view.window(), u"transaction-line"_s);
        int lines = 0;
        QObject counting;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         &counting, [&] { lines += linesMade.count(); });
        TransactionsScreen *screen = show(width);
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->table()->rowCount(), 600);
        if (width > 320) {
            EXPECT_GT(made(u"transactions-table-merchant"_s), 0);
            EXPECT_EQ(lines + linesMade.count(), 0) << "the narrow list makes nothing";
        } else {
            ASSERT_TRUE(m_view.waitFor(u"transaction-row"_s));
            EXPECT_GT(screen->monthLines()->count(), 600);
            // A window 760 high holds some fourteen lines.
            EXPECT_LT(lines + linesMade.count(), 25) << "a screenful, not the month";
            // None is made beyond sight ahead of a scroll: each further line of a list's buffer
            // would be made in the opening's pass, which it would make half as long again.
            m_view.settle();
            const QQuickItem *list = m_view.find(u"transactions-month-list"_s);
            ASSERT_TRUE(list);
            const double top = list->property("contentY").toDouble();
            const double bottom = top + list->height();
            for (const QString &name :
                 {u"transaction-line"_s, u"day-section"_s, u"category-section"_s}) {
                for (const QQuickItem *line : allNamed(name)) {
                    if (!line->isVisible())
                        continue;
                    EXPECT_LT(line->y(), bottom) << "below sight";
                    EXPECT_GT(line->y() + line->height(), top) << "above sight";
                }
            }
            EXPECT_EQ(made(u"transactions-table-merchant"_s), 0) << "the hidden table makes none";
        }
        m_view.clear();
    }
}

// The narrow month places itself at its top before its charts are built, in the background: the
// month's header grows under a list that has already placed its first line, and the list stays at
// its top, its month chips in sight, rather than showing the header's lower part.
TEST_F(TransactionsViewTest, TheNarrowMonthStaysAtItsTopAsItsChartsComeInTheBackground)
{
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json(page(busyMonth(m_clock.today(), 40))));
    ASSERT_TRUE(show(320));
    QQuickItem *chart = nullptr;
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        chart = m_view.find(u"transaction-charts"_s);
        return chart && chart->height() > 0;
    }));
    const QQuickItem *list = m_view.find(u"transactions-month-list"_s);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("contentY").toReal(), list->property("originY").toReal());
    EXPECT_TRUE(m_view.isInSight(m_view.find(u"month-chips"_s)));
    EXPECT_TRUE(m_view.isInSight(chart));
}

// A layout built in the background is drawn once it is whole: drawn as its pieces came, the table
// showed a first row where the month's charts go, one month chip, and the narrow month its lines
// before the charts that push them down.
TEST_F(TransactionsViewTest, ALayoutIsDrawnOnlyOnceItIsBuiltWhole)
{
    // Held until the screen is shown: an answer in before then would have the wide layout built
    // whole by the look that finds the screen.
    const WaitingForItsMonth waiting = showWaitingForItsMonth(40);
    TransactionsScreen *screen = waiting.screen;
    const std::optional<Fake::RequestId> held = waiting.held;
    ASSERT_TRUE(screen && held);
    m_client.fake.release(*held);
    const auto expectDrawnOnlyWhole = [&](TransactionsScreen::Content content,
                                          const QString &layout) {
        // Built a piece at a time, and looked at without building what is left, as find() would.
        ASSERT_TRUE(runUntil([&] { return screen->content() == content; }));
        int piecesWhileMade = 0;
        while (m_view.buildPiece()) {
            const QList<QQuickItem *> made = allNamed(layout);
            if (made.isEmpty())
                continue;
            ++piecesWhileMade;
            EXPECT_EQ(made.first()->parentItem()->opacity(), 0) << "drawn before it was whole";
        }
        EXPECT_GT(piecesWhileMade, 0) << "the layout made in one piece";
        m_view.settle();
        const QList<QQuickItem *> made = allNamed(layout);
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(made.first()->parentItem()->opacity(), 1);
    };
    {
        SCOPED_TRACE("wide");
        expectDrawnOnlyWhole(TransactionsScreen::Content::Wide, u"transactions-wide"_s);
    }
    SCOPED_TRACE("narrow");
    m_sidebar->apply(320);
    m_view.window().resize(320, 760);
    expectDrawnOnlyWhole(TransactionsScreen::Content::Narrow, u"transactions-month-list"_s);
}

// Each layout builds nothing of the other: the narrow month list would hold a month strip,
// figures, charts and a picker of its own, and the wide layout a strip, figures and the table;
// charts put away are not built at all. What has shown once is kept, so that a search typed and
// cleared builds nothing again.
TEST_F(TransactionsViewTest, OnlyTheShownLayoutAndTheChartsShownAreBuilt)
{
    struct Case
    {
        const char *name;
        int width;
        bool chartsShown;
        QString search;
        // month-chips, summary-pills, transaction-charts, grouping-picker, transactions-table,
        // transactions-month-list, filtered-transaction, then the rows' menus made
        std::vector<int> expected;
    };
    const QStringList names {u"month-chips"_s,         u"summary-pills"_s,
                             u"transaction-charts"_s,  u"grouping-picker"_s,
                             u"transactions-table"_s,  u"transactions-month-list"_s,
                             u"filtered-transaction"_s};
    const std::vector<Case> cases {
            {"wide, charts shown", 1000, true, {}, {1, 1, 1, 0, 1, 0, 0, 0}},
            {"wide, charts put away", 1000, false, {}, {1, 1, 0, 0, 1, 0, 0, 0}},
            {"wide, then a search", 1000, true, u"bistro"_s, {1, 1, 1, 0, 1, 0, 0, 0}},
            {"narrow", 320, true, {}, {1, 1, 1, 1, 0, 1, 0, 0}},
            {"narrow, then a search", 320, true, u"bistro"_s, {1, 1, 1, 1, 0, 1, 1, 0}},
    };
    // A row's menu is made as it first opens, not with each line in sight.
    const auto rowMenusMade = [&] {
        int menus = 0;
        for (QQuickItem *area : allNamed(u"row-action-area"_s))
            menus += int(area->findChildren<QObject *>(u"row-action-menu"_s).size());
        return menus;
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        UserDefaults::standard()->set(QString::fromLatin1(TransactionsScreen::chartsShownKey),
                                      test.chartsShown);
        TransactionsScreen *screen = show(test.width);
        ASSERT_TRUE(screen);
        if (!test.search.isEmpty()) {
            m_view.type(u"transactions-search"_s, test.search);
            ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 1; }));
        }
        m_view.settle();
        std::vector<int> built;
        for (const QString &name : names)
            built.push_back(itemsNamed(name));
        built.push_back(rowMenusMade());
        EXPECT_EQ(built, test.expected) << names.join(u", "_s).toStdString();
        if (test.width < 400 && test.search.isEmpty()) {
            EXPECT_GT(itemsNamed(u"transaction-line"_s), 0) << "the lines whose menus wait";
            m_view.click(m_view.find(u"transaction-row"_s), Qt::RightButton);
            ASSERT_TRUE(m_view.waitFor(u"row-action-Change category"_s));
            EXPECT_EQ(rowMenusMade(), 1);
        }
        m_view.clear();
    }
}

// A window resized across the narrow width, with a search typed, a row chosen and the inspector
// open, switches layouts as often as the user likes: the layout that shows comes whole each
// time (the figures or the matches, the lines, the chosen row), the search stays in its field,
// and no switch makes Qt Quick complain (the warning gate fails the test on any message). The
// screen opens narrow, so that the wide layout and its table are first made in a window that
// is already wide.
TEST_F(TransactionsViewTest, SwitchingLayoutsKeepsTheSearchAndTheChosenRowWhole)
{
    TransactionsScreen *screen = show(320);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(m_view.waitFor(u"transaction-row"_s));
    // The window settles its width before the layouts follow it, as a resize does.
    const auto resize = [&](int width) {
        m_view.window().resize(width, 760);
        m_view.settle();
        m_sidebar->apply(width);
        m_view.settle();
    };
    const auto expectWide = [&](bool searching) {
        EXPECT_TRUE(m_view.isShown(u"transactions-wide"_s));
        EXPECT_FALSE(m_view.isShown(u"transactions-month-list"_s));
        EXPECT_FALSE(m_view.isShown(u"transactions-filtered"_s));
        EXPECT_EQ(m_view.isShown(u"month-chips"_s), !searching);
        EXPECT_EQ(m_view.isShown(u"summary-pills"_s), !searching);
        for (int column = 0; column < 3; ++column) {
            const QString cell = u"transactions-table-cell-0-%1"_s.arg(column);
            ASSERT_TRUE(m_view.waitFor(cell)) << column;
            EXPECT_TRUE(TestSupport::ViewHarness::isInSight(m_view.find(cell))) << column;
        }
        // Laid out at the width the table has now, not at one it had while it was being made.
        double rowEnd = 0;
        for (int column = 0; column < TransactionTableModel::columnTotal; ++column) {
            const QQuickItem *cell = m_view.find(u"transactions-table-cell-0-%1"_s.arg(column));
            if (cell && cell->isVisible())
                rowEnd = std::max(rowEnd, cell->x() + cell->width());
        }
        EXPECT_NEAR(rowEnd, m_view.find(u"transactions-table-rows"_s)->width(), 1);
        EXPECT_EQ(m_view.text(u"transactions-search"_s), searching ? u"bistro"_s : QString());
    };
    const auto expectNarrow = [&](bool searching) {
        EXPECT_FALSE(m_view.isShown(u"transactions-wide"_s));
        EXPECT_EQ(m_view.isShown(u"transactions-month-list"_s), !searching);
        EXPECT_EQ(m_view.isShown(u"transactions-filtered"_s), searching);
        QQuickItem *line
                = m_view.waitFor(searching ? u"filtered-transaction"_s : u"transaction-row"_s);
        ASSERT_TRUE(line);
        EXPECT_TRUE(TestSupport::ViewHarness::isInSight(line));
        EXPECT_EQ(m_view.text(u"transactions-search"_s), searching ? u"bistro"_s : QString());
    };

    resize(1000);
    expectWide(false);
    m_view.type(u"transactions-search"_s, u"bistro"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 1; }));
    m_view.settle();
    expectWide(true);
    m_view.click(u"transactions-table-cell-0-1"_s);
    ASSERT_EQ(screen->selectedTransactionID(), u"e"_s);
    m_sidebar->setInspectorOpen(true);
    m_view.settle();

    // Wider still, the columns take the room the table gains.
    for (const int width : {320, 1000, 1400, 320, 1000}) {
        SCOPED_TRACE(width);
        resize(width);
        if (width < 1000) {
            expectNarrow(true);
        } else {
            expectWide(true);
            EXPECT_TRUE(
                    m_view.find(u"transactions-table-cell-0-0"_s)->property("isSelected").toBool());
        }
        EXPECT_EQ(screen->selectedTransactionID(), u"e"_s);
        ASSERT_TRUE(m_inspector->transaction());
        EXPECT_EQ(m_inspector->transaction()->id, u"e"_s);
    }

    m_view.click(u"clear-search"_s);
    ASSERT_TRUE(runUntil([&] { return !screen->filtersActive(); }));
    m_view.settle();
    expectWide(false);
    resize(320);
    expectNarrow(false);
    resize(1000);
    expectWide(false);
}

// Between 820 and 890 wide the sidebar stands beside the table and leaves no room for the Account
// column. A window opened there and one resized across that edge lay each cell of the first row
// under its column's header, and none under a header that is hidden. The window's width reaches
// the columns only once it has settled, after the table has laid itself out at its new size.
TEST_F(TransactionsViewTest, TheCellsFollowTheColumnsShownAsTheWindowCrossesTheirEdge)
{
    TransactionsScreen *screen = show(850);
    ASSERT_TRUE(screen);
    const auto expectCellsUnderHeaders = [&](int optionalShown) {
        ASSERT_TRUE(m_view.waitFor(u"transactions-table-cell-0-0"_s));
        EXPECT_EQ(screen->table()->shownOptionalColumns(), optionalShown);
        QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
        for (int column = 0; column < TransactionTableModel::columnTotal; ++column) {
            SCOPED_TRACE(column);
            const QQuickItem *header = m_view.find(u"transactions-table-header-%1"_s.arg(column));
            // The cell the table lays there, not one it keeps aside for reuse.
            QQuickItem *cell = nullptr;
            QMetaObject::invokeMethod(rows, "itemAtCell", Q_RETURN_ARG(QQuickItem *, cell),
                                      Q_ARG(QPoint, QPoint(column, 0)));
            ASSERT_TRUE(header);
            const bool shown = column < TransactionTableModel::Category
                    || column - TransactionTableModel::Category < optionalShown;
            EXPECT_EQ(header->isVisible(), shown);
            if (!shown) {
                EXPECT_TRUE(!cell || !cell->isVisible() || cell->width() == 0);
                continue;
            }
            ASSERT_TRUE(cell && cell->isVisible());
            const QRectF under = header->mapRectToItem(rows, {0, 0, header->width(), 1});
            const QRectF laid = cell->mapRectToItem(rows, {0, 0, cell->width(), 1});
            EXPECT_NEAR(laid.left(), under.left(), 1);
            EXPECT_NEAR(laid.width(), under.width(), 1);
        }
    };
    expectCellsUnderHeaders(2);
    for (const auto &[width, optionalShown] : {std::pair {1000, 3}, {850, 2}, {1000, 3}}) {
        SCOPED_TRACE(width);
        m_view.window().resize(width, 760);
        m_view.settle();
        m_sidebar->apply(width);
        m_view.settle();
        expectCellsUnderHeaders(optionalShown);
    }
}

// The newest transaction stands first, right under the column headers, however the table came
// to its rows: late, after the screen was made; coming back to the section, also after the window
// was resized or the language or the scheme changed meanwhile; with the window resized or the
// language or the scheme changed while it shows; after a refresh with the service down. The
// month holds more rows than the table shows, as a user's does.
TEST_F(TransactionsViewTest, TheNewestRowStandsUnderTheHeadersHoweverTheTableCameToIt)
{
    const WaitingForItsMonth waiting = showWaitingForItsMonth(60);
    TransactionsScreen *screen = waiting.screen;
    const std::optional<Fake::RequestId> held = waiting.held;
    ASSERT_TRUE(screen && held);
    m_view.settle();
    m_client.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return !screen->model().allTransactions().isEmpty(); }));
    // As the window builds the layout: a piece at a time, a frame drawn between two.
    while (m_view.buildPiece()) {
        QCoreApplication::processEvents();
        m_view.window().grabWindow();
    }
    m_view.settle();
    EXPECT_TRUE(firstRowUnderTheHeaders()) << "rows that came late";

    QQuickItem *section = m_view.find(u"transactions"_s);
    const struct
    {
        const char *name;
        std::function<void()> change;
    } changes[] = {
            {"nothing",
             [] {
             }},
            {"a resize",
             [&] {
                 m_sidebar->apply(1300);
                 m_view.window().resize(1300, 760);
             }},
            {"Spanish",
             [&] {
                 useLanguage(u"es"_s);
             }},
            {"dark",
             [&] {
                 useScheme(u"dark");
             }},
            {"English and light",
             [&] {
                 useLanguage(u"en"_s);
                 useScheme(u"light");
             }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        section->setVisible(false);
        m_view.settle();
        c.change();
        m_view.settle();
        section->setVisible(true);
        m_view.settle();
        EXPECT_TRUE(firstRowUnderTheHeaders()) << "coming back after " << c.name;
        c.change();
        m_view.settle();
        EXPECT_TRUE(firstRowUnderTheHeaders()) << "while it shows, after " << c.name;
    }

    m_client.fake.stop();
    runTask(screen->refresh());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"transactions-error"_s));
    EXPECT_TRUE(m_view.isShown(u"summary-pills"_s));
    EXPECT_TRUE(firstRowUnderTheHeaders()) << "after a refresh with the service down";
}

// A search hides the month's figures, which stand over the table's top: the table keeps its
// place and size, and lays its first row just under its column headers with and without them.
// So typing a search, clearing it and typing it again reuses the cells the table holds, and makes
// none (a table view moved or resized drops the cells it keeps for reuse).
TEST_F(TransactionsViewTest, TypingASearchMakesNoCellAndShowsTheRowsUnderTheHeaders)
{
    std::vector<nlohmann::json> month;
    const QDate today = m_clock.today();
    for (int row = 0; row < 40; ++row) {
        const std::string date = today.toString(Qt::ISODate).toStdString() + "T12:00:00Z";
        const std::string merchant = numbered(row % 8 ? "Shop " : "Market ", row);
        month.push_back(entry(numbered("t", row), date, "9.50", "Dining", merchant));
    }
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json(page(month)));
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
    ASSERT_TRUE(rows);
    const QRectF place = rows->mapRectToScene(rows->boundingRect());

    const QString cellName = u"transactions-table-cell-"_s;
    ItemsMade cells(m_view.window(), cellName);
    int made = 0;
    const auto countCells = [&] {
        made += cells.count();
    };
    EXPECT_TRUE(firstRowUnderTheHeaders());
    ASSERT_GT(cells.count(), 0);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const QString &key : {u"m"_s, u"a"_s, u"r"_s}) {
            m_view.type(u"transactions-search"_s, key);
            countCells();
        }
        ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 5; }));
        m_view.settle();
        countCells();
        EXPECT_FALSE(m_view.isShown(u"month-chips"_s));
        EXPECT_TRUE(firstRowUnderTheHeaders());
        EXPECT_EQ(m_view.find(cellName + u"0-1"_s)
                          ->findChild<QQuickItem *>(u"transactions-table-merchant"_s)
                          ->property("text"),
                  u"Market 0"_s);

        // A key that matches nothing, then one back: the table keeps its cells meanwhile, the
        // sentence of no match shown in place of its headers and rows.
        m_view.type(u"transactions-search"_s, u"q"_s);
        ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 0; }));
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"transactions-empty"_s));
        EXPECT_FALSE(m_view.isShown(u"transactions-table-header"_s));
        m_view.press(Qt::Key_Backspace);
        ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 5; }));
        m_view.settle();
        countCells();
        EXPECT_FALSE(m_view.isShown(u"transactions-empty"_s));
        EXPECT_TRUE(firstRowUnderTheHeaders());

        m_view.click(u"clear-search"_s);
        ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 40; }));
        m_view.settle();
        countCells();
        EXPECT_TRUE(m_view.isShown(u"month-chips"_s));
        EXPECT_TRUE(firstRowUnderTheHeaders());
    }
    EXPECT_EQ(made, 0) << "cells made while a search was typed and cleared";
    EXPECT_EQ(rows->mapRectToScene(rows->boundingRect()), place);
}

// Each key of a search changes the rows; the table's cells keep their places and show the rows
// that come to them, so that a cell whose row stays lays nothing out again. A cell given back to
// the table's pool comes out again for whichever row: every cell then changed places. Matches
// fewer than the rows in sight leave the places below them without a cell, and nothing there to
// choose.
TEST_F(TransactionsViewTest, TypingASearchKeepsEachCellInItsPlace)
{
    std::vector<nlohmann::json> month;
    const std::string date = m_clock.today().toString(Qt::ISODate).toStdString() + "T12:00:00Z";
    for (int row = 0; row < 80; ++row)
        month.push_back(entry(numbered("t", row), date, "9.50", "Dining",
                              numbered(row % 8 ? "Shop " : "Market ", row)));
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json(page(month)));
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    const QString cellName = u"transactions-table-cell-"_s;
    const QHash<QQuickItem *, QString> before = cellsInSight();
    ASSERT_FALSE(before.isEmpty());
    const auto merchantAt = [&](int row) {
        return m_view.find(cellName + QString::number(row) + u"-1"_s)
                ->findChild<QQuickItem *>(u"transactions-table-merchant"_s)
                ->property("text")
                .toString();
    };

    for (const QString &key : {u"s"_s, u"h"_s, u"o"_s, u"p"_s})
        m_view.type(u"transactions-search"_s, key);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 70; }));
    m_view.settle();
    EXPECT_EQ(cellsInSight(), before) << "cells that changed places";
    EXPECT_EQ(merchantAt(0), u"Shop 1"_s);
    EXPECT_EQ(merchantAt(7), u"Shop 9"_s);

    m_view.click(u"clear-search"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 80; }));
    m_view.settle();
    EXPECT_EQ(cellsInSight(), before) << "cells that changed places";
    EXPECT_EQ(merchantAt(7), u"Shop 7"_s);

    m_view.type(u"transactions-search"_s, u"m"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 10; }));
    m_view.settle();
    EXPECT_EQ(merchantAt(9), u"Market 72"_s);
    for (const QString &cell : cellsInSight())
        EXPECT_LT(cell.mid(cellName.size()).section(u'-', 0, 0).toInt(), 10)
                << "a place past the matches";
    const QQuickItem *lastMatch = m_view.find(cellName + u"9-1"_s);
    QTest::mouseClick(&m_view.window(), Qt::LeftButton, {},
                      lastMatch->mapToScene({10, lastMatch->height() * 1.5}).toPoint());
    m_view.settle();
    EXPECT_TRUE(screen->selectedTransactionID().isEmpty()) << "a click below the matches";
    m_view.click(cellName + u"9-1"_s);
    EXPECT_EQ(screen->selectedTransactionID(), u"t72"_s);
}

// The window keeps the section hidden while another is chosen: shown again, the table draws the
// cells it had where they stood, rather than making every cell in sight anew in its first frame.
TEST_F(TransactionsViewTest, HiddenWithItsSectionTheTableKeepsItsCells)
{
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json(page(busyMonth(m_clock.today(), 40))));
    ASSERT_TRUE(show(1000));
    QQuickItem *section = m_view.find(u"stack"_s);
    ASSERT_TRUE(section);
    const QHash<QQuickItem *, QString> before = cellsInSight();
    ASSERT_FALSE(before.isEmpty());
    const QList<QPointer<QQuickItem>> watched(before.keyBegin(), before.keyEnd());

    section->setVisible(false);
    m_view.settle();
    section->setVisible(true);
    m_view.settle();
    EXPECT_TRUE(std::ranges::all_of(watched, [](const auto &cell) { return !cell.isNull(); }))
            << "cells let go while hidden";
    EXPECT_EQ(cellsInSight(), before) << "cells made anew or moved";
    EXPECT_TRUE(firstRowUnderTheHeaders());
}

// The rows the month's figures stand over come into sight as the first search of the screen hides
// the figures: the table made their cells with the month's first rows, so the search's rows that
// fill its room take cells it holds.
TEST_F(TransactionsViewTest, AFirstSearchThatFillsTheTableMakesNoCell)
{
    std::vector<nlohmann::json> month;
    const std::string date = m_clock.today().toString(Qt::ISODate).toStdString() + "T12:00:00Z";
    for (int row = 0; row < 60; ++row)
        month.push_back(
                entry(numbered("t", row), date, "9.50", "Dining", numbered("Market ", row)));
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json(page(month)));
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(m_view.isShown(u"month-chips"_s));
    ItemsMade cells(m_view.window(), u"transactions-table-cell-"_s);
    ASSERT_GT(cells.count(), 0);

    m_view.type(u"transactions-search"_s, u"m"_s);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"month-chips"_s); }));
    m_view.settle();
    EXPECT_EQ(screen->table()->rowCount(), 60);
    // The row at the table's foot shows, so the room the figures left is filled.
    const QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
    const int lastInSight = int(rows->height() / 30) - 1;
    const QQuickItem *last
            = m_view.find(u"transactions-table-cell-"_s + QString::number(lastInSight) + u"-1"_s);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(cells.count(), 0) << "cells made as the first search filled the table";
}

// A search whose matches outnumber the table's places adds places, and one that leaves far fewer
// rows takes the spare ones away; the table takes either in as it lays its rows out anew, with
// the cells it holds. Laid out before it has taken them in, it let go of every cell and made them
// all again, on each such key.
TEST_F(TransactionsViewTest, ASearchThatGrowsOrCutsThePlacesMakesNoCell)
{
    std::vector<nlohmann::json> all = busyMonth(m_clock.today(), 40);
    for (int row = 0; row < 300; ++row) {
        const std::string date
                = m_clock.today().addDays(-40 - row).toString(Qt::ISODate).toStdString()
                + "T12:00:00Z";
        all.push_back(entry(numbered("e", row), date, "3.00", "Dining", numbered("Market ", row)));
    }
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json(page(all)));
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    ItemsMade cells(m_view.window(), u"transactions-table-cell-"_s);
    ASSERT_GT(cells.count(), 0);
    // The first row's own cell: a cell put aside keeps the name of the place it left.
    const auto firstMerchant = [&] {
        QQuickItem *cell = nullptr;
        QMetaObject::invokeMethod(m_view.find(u"transactions-table-rows"_s), "itemAtCell",
                                  Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(QPoint, QPoint(1, 0)));
        return cell->findChild<QQuickItem *>(u"transactions-table-merchant"_s)
                ->property("text")
                .toString();
    };

    m_view.type(u"transactions-search"_s, u"m"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 300; }));
    m_view.settle();
    EXPECT_EQ(cells.count(), 0) << "cells made as the places grew";
    EXPECT_EQ(firstMerchant(), u"Market 0"_s);
    EXPECT_TRUE(firstRowUnderTheHeaders());

    m_view.click(u"clear-search"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 40; }));
    m_view.settle();
    m_view.type(u"transactions-search"_s, u"Market 29"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 11; }));
    m_view.settle();
    EXPECT_EQ(cells.count(), 0) << "cells made as the places were cut";
    EXPECT_EQ(firstMerchant(), u"Market 29"_s);
    EXPECT_TRUE(firstRowUnderTheHeaders());
    for (const QString &cell : cellsInSight())
        EXPECT_LT(cell.mid(QStringView(u"transactions-table-cell-").size())
                          .section(u'-', 0, 0)
                          .toInt(),
                  11)
                << "a place past the matches";
}

// The table scrolls over its rows and no further, however long the history behind them and however
// the rows came to it: turned down as far as the wheel goes, its last row stands at its foot, and
// turned back, its newest row under the headers. A month with no rows first, then a refresh that
// brings them; a search typed and cleared.
TEST_F(TransactionsViewTest, TheTableScrollsOverItsRowsAndNoFurther)
{
    const QDate today = m_clock.today();
    std::vector<nlohmann::json> earlier;
    for (int row = 0; row < 80; ++row) {
        const std::string date
                = today.addDays(-40 - row).toString(Qt::ISODate).toStdString() + "T12:00:00Z";
        earlier.push_back(
                entry(numbered("e", row), date, "3.00", "Dining", numbered("Earlier ", row)));
    }
    std::vector<nlohmann::json> all = busyMonth(today, 60);
    all.insert(all.end(), earlier.begin(), earlier.end());
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json(page(earlier)));
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json(page(all)));
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
    ASSERT_TRUE(rows);
    const auto lastRowAtTheFoot = [&]() -> ::testing::AssertionResult {
        const int last = screen->table()->rowCount() - 1;
        const QQuickItem *cell
                = m_view.find(u"transactions-table-cell-"_s + QString::number(last) + u"-1"_s);
        if (!cell || !cell->isVisible())
            return ::testing::AssertionFailure() << "row " << last << " is not in sight";
        const double cellBottom = cell->mapToScene({0, cell->height()}).y();
        const double tableBottom = rows->mapToScene({0, rows->height()}).y();
        if (cellBottom != tableBottom)
            return ::testing::AssertionFailure() << "row " << last << " ends at " << cellBottom
                                                 << ", the table at " << tableBottom;
        return ::testing::AssertionSuccess();
    };

    // The month opens with no rows, and the wheel turns over the table's empty room.
    ASSERT_EQ(screen->table()->rowCount(), 0);
    turnWheel(40);
    runTask(screen->refresh());
    m_view.settle();
    ASSERT_EQ(screen->table()->rowCount(), 60);
    EXPECT_TRUE(firstRowUnderTheHeaders()) << "rows that came after the wheel turned";
    turnWheel(40);
    EXPECT_TRUE(lastRowAtTheFoot()) << "the month's rows";
    // The rows come to their top, then the figures come back down.
    turnWheel(-40);
    turnWheel(-20);
    EXPECT_TRUE(firstRowUnderTheHeaders());

    m_view.type(u"transactions-search"_s, u"Shop 5"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 11; }));
    m_view.settle();
    turnWheel(40);
    EXPECT_TRUE(firstRowUnderTheHeaders()) << "eleven matches, with room to spare";
    m_view.click(u"clear-search"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 60; }));
    m_view.settle();
    turnWheel(40);
    EXPECT_TRUE(lastRowAtTheFoot()) << "after the search was cleared";
    // The rows come to their top, then the figures come back down.
    turnWheel(-40);
    turnWheel(-20);
    EXPECT_TRUE(firstRowUnderTheHeaders());
}

// In a short window the filter bar, the month's figures and its charts go up with the rows as the
// wheel turns, the column headers staying at the top, so that the rows take the window's height;
// turned back, all stand as they stood.
TEST_F(TransactionsViewTest, InAShortWindowTheFiguresGoUpWithTheRows)
{
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json(page(busyMonth(m_clock.today(), 60))));
    TransactionsScreen *screen = show(760, true, false, 600);
    ASSERT_TRUE(screen);
    screen->setChartsShown(true);
    m_view.settle();
    ASSERT_TRUE(m_view.waitFor(u"transaction-charts"_s));
    const QQuickItem *rows = m_view.find(u"transactions-table-rows"_s);
    const QQuickItem *headers = m_view.find(u"transactions-table-header"_s);
    const QQuickItem *search = m_view.find(u"transactions-search"_s);
    const double searchTop = search->mapToScene({0, 0}).y();
    // The rows whole in the window, below the column headers.
    const auto rowsInSight = [&] {
        const double top = headers->mapToScene({0, headers->height()}).y();
        int shown = 0;
        for (int row = 0; row < screen->table()->rowCount(); ++row) {
            const QQuickItem *cell
                    = m_view.find(u"transactions-table-cell-"_s + QString::number(row) + u"-1"_s);
            if (!cell || !TestSupport::ViewHarness::isInSight(cell))
                continue;
            const QRectF place = cell->mapRectToScene(cell->boundingRect());
            if (place.top() >= top && place.bottom() <= m_view.window().height())
                ++shown;
        }
        return shown;
    };
    EXPECT_TRUE(firstRowUnderTheHeaders());
    EXPECT_LE(rowsInSight(), 1) << "the figures take the window";

    turnWheel(20);
    EXPECT_EQ(headers->mapToScene({0, 0}).y(), rows->mapToScene({0, 0}).y())
            << "the column headers at the table's top";
    EXPECT_LE(search->mapToScene({0, search->height()}).y(), rows->mapToScene({0, 0}).y())
            << "the search field gone";
    EXPECT_GE(rowsInSight(),
              int((m_view.window().height() - rows->mapToScene({0, 0}).y()) / 30) - 2);

    turnWheel(-40);
    turnWheel(-20);
    EXPECT_TRUE(firstRowUnderTheHeaders());
    EXPECT_EQ(search->mapToScene({0, 0}).y(), searchTop);
}

// The arrows move the keyboard along the narrow matches, and its ring with it: the list gives each
// line it reaches the focus for no reason of Qt's, and the ring, the keyboard's alone, went.
TEST_F(TransactionsViewTest, TheArrowsTakeTheKeyboardsRingAlongTheNarrowMatches)
{
    TransactionsScreen *screen = show(320);
    ASSERT_TRUE(screen);
    m_view.type(u"transactions-search"_s, u"c"_s);
    ASSERT_TRUE(m_view.waitFor(u"filtered-transaction"_s));
    m_view.activate();
    const QList<QQuickItem *> lines = allNamed(u"filtered-transaction"_s);
    ASSERT_GT(lines.size(), 2);
    lines.first()->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_EQ(KeyboardFocus::shared()->item(), lines.first());
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        m_view.press(Qt::Key_Down);
        QQuickItem *focused = m_view.window().activeFocusItem();
        ASSERT_TRUE(focused);
        EXPECT_NE(focused, lines.first());
        EXPECT_EQ(focused->objectName(), u"filtered-transaction"_s);
        EXPECT_EQ(KeyboardFocus::shared()->item(), focused) << "the ring left behind";
    }
    // A click is the pointer's: the ring goes.
    m_view.click(u"transactions-search"_s);
    EXPECT_EQ(KeyboardFocus::shared()->item(), nullptr);
}

// The narrow list of matches gives the lines of one search's rows to the next: a key that
// narrows the matches puts lines aside, unheard, and one that widens them again takes those back.
TEST_F(TransactionsViewTest, TheNarrowMatchesReuseTheirLinesAsASearchIsTyped)
{
    TransactionsScreen *screen = show(320);
    ASSERT_TRUE(screen);
    m_view.type(u"transactions-search"_s, u"c"_s);
    ASSERT_TRUE(m_view.waitFor(u"filtered-transaction"_s));
    const int matches = screen->table()->rowCount();
    ItemsMade lines(m_view.window(), u"filtered-transaction"_s);
    EXPECT_EQ(lines.count(), matches);
    // A line makes its menu of actions only as the menu first opens.
    int menus = 0;
    for (const QQuickItem *line : allNamed(u"filtered-transaction"_s))
        menus += int(line->findChildren<QObject *>(u"row-action-menu"_s).size());
    EXPECT_EQ(menus, 0) << "menus made with the lines";

    const auto heardLines = [&] {
        int heard = 0;
        for (QQuickItem *line : allNamed(u"filtered-transaction"_s))
            heard += m_view.heardName(line).has_value();
        return heard;
    };
    m_view.type(u"transactions-search"_s, u"o"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() < matches; }));
    m_view.settle();
    EXPECT_EQ(heardLines(), screen->table()->rowCount()) << "a line put aside is heard";
    m_view.press(Qt::Key_Backspace);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == matches; }));
    m_view.settle();
    EXPECT_EQ(lines.count(), 0) << "lines made as the matches came back";
    EXPECT_EQ(heardLines(), matches);

    // Through a key that matches nothing and back, the lines stay for the matches' return.
    m_view.type(u"transactions-search"_s, u"q"_s);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == 0; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"transactions-no-match-title"_s));
    EXPECT_EQ(heardLines(), 0);
    m_view.press(Qt::Key_Backspace);
    ASSERT_TRUE(runUntil([&] { return screen->table()->rowCount() == matches; }));
    m_view.settle();
    EXPECT_EQ(lines.count(), 0) << "lines made as the matches came back after none";
    EXPECT_EQ(heardLines(), matches);
}

// The first search of a narrow screen builds its list of matches in the background, with the
// lines in sight, a piece at a time between frames: given its rows at once, a list makes every
// line in sight in the pass that gives them. The month stays in sight until the matches take its
// place, so that no frame shows neither; each line then shows its transaction, heard as it.
TEST_F(TransactionsViewTest, TheFirstSearchBuildsItsMatchesBetweenFramesUnderTheMonth)
{
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json(page(busyMonth(m_clock.today(), 40))));
    TransactionsScreen *screen = show(320);
    ASSERT_TRUE(screen);
    QQuickItem *field = m_view.find(u"transactions-search"_s);
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    // Looked at without building what is left, as find() would.
    const auto shown = [&](const QString &name) {
        const QList<QQuickItem *> items = allNamed(name);
        return !items.isEmpty() && items.first()->isVisible();
    };

    // One key, as the window takes it: nothing is built in the background meanwhile.
    QTest::sendKeyEvent(QTest::Click, &m_view.window(), Qt::Key_unknown, u"h"_s, Qt::NoModifier);
    ASSERT_TRUE(runUntil(
            [&] { return screen->content() == TransactionsScreen::Content::NarrowFiltered; }));
    EXPECT_EQ(itemsNamed(u"filtered-transaction"_s), 0) << "lines made with the key";
    EXPECT_TRUE(shown(u"transactions-month-list"_s)) << "the month put away at once";
    int pieces = 0;
    while (m_view.buildPiece()) {
        ++pieces;
        EXPECT_TRUE(shown(u"transactions-month-list"_s) || shown(u"transactions-filtered"_s))
                << "neither the month nor the matches after piece " << pieces;
    }
    EXPECT_GT(pieces, 1) << "the matches built in one piece";

    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"transactions-month-list"_s));
    const QQuickItem *list = m_view.find(u"transactions-filtered"_s);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    int inSight = 0;
    for (QQuickItem *line : allNamed(u"filtered-transaction"_s)) {
        if (line->y() >= list->property("contentY").toDouble() + list->height())
            continue;
        ++inSight;
        const QQuickItem *name = TestSupport::ViewHarness::findIn(line, u"transaction-row-name"_s);
        ASSERT_TRUE(name);
        EXPECT_TRUE(name->isVisible());
        const QString written = name->property("text").toString();
        EXPECT_TRUE(written.startsWith(u"Shop "_s)) << written.toStdString();
        EXPECT_EQ(m_view.heardName(line), written);
    }
    EXPECT_GT(inSight, 5) << "a screenful of lines";
}

// The narrow matches' lines hold no menu of their own: the list's one menu opens over the line
// clicked with the secondary button, or the line the keyboard is on as the Menu key is pressed,
// for that line's transaction. A first key makes a screenful of lines at once.
TEST_F(TransactionsViewTest, TheNarrowMatchesOpenTheirOneMenuForTheLineAsked)
{
    TransactionsScreen *screen = show(320);
    ASSERT_TRUE(screen);
    const auto line = [&](const QString &name) -> QQuickItem * {
        for (QQuickItem *shown : allNamed(u"filtered-transaction"_s)) {
            if (shown->property("listRow").value<HomeTransactionRow>().name == name)
                return shown;
        }
        return nullptr;
    };

    struct Way
    {
        const char *name;
        QString line;
        bool fromKeyboard;
    };
    for (const Way &way : {Way {"secondary click", u"City Fuel"_s, false},
                           Way {"Menu key", u"Corner Cafe"_s, true}}) {
        SCOPED_TRACE(way.name);
        if (!screen->search().isEmpty())
            m_view.click(u"clear-search"_s);
        m_view.type(u"transactions-search"_s, u"c"_s);
        ASSERT_TRUE(runUntil([&] { return line(way.line) != nullptr; }));
        m_view.settle();
        if (way.fromKeyboard) {
            line(way.line)->forceActiveFocus(Qt::TabFocusReason);
            m_view.press(Qt::Key_Menu);
        } else {
            m_view.click(line(way.line), Qt::RightButton);
        }
        int areas = 0;
        for (QQuickItem *shown : allNamed(u"filtered-transaction"_s))
            areas += int(shown->findChildren<QQuickItem *>(u"row-action-area"_s).size());
        EXPECT_EQ(areas, 0) << "menu areas made with the lines";
        ASSERT_TRUE(m_view.waitFor(u"row-action-Same merchant"_s));
        m_view.click(u"row-action-Same merchant"_s);
        ASSERT_TRUE(runUntil([&] { return screen->search() == way.line; }));
        m_view.settle();
    }
}

TEST_F(TransactionsViewTest, NarrowGroupsTheMonthAndASearchListsEarlierMonths)
{
    TransactionsScreen *screen = show(320);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(m_view.isShown(u"transactions-month-list"_s));
    EXPECT_TRUE(m_view.waitFor(u"category-section"_s));
    screenshotAll(u"transactions-narrow"_s);

    // The income section's only row, a pay from a named merchant, offers both actions.
    m_view.click(u"transaction-row"_s, Qt::RightButton);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Change category"_s));
    ASSERT_TRUE(m_view.waitFor(u"row-action-Same merchant"_s));
    m_view.click(u"row-action-Same merchant"_s);
    ASSERT_TRUE(runUntil([&] { return screen->search() == u"Acme Payroll"_s; }));
    EXPECT_EQ(m_view.text(u"transactions-search"_s), u"Acme Payroll"_s);
    m_view.click(u"clear-search"_s);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"transactions-month-list"_s); }));

    m_view.type(u"transactions-search"_s, u" "_s);
    EXPECT_TRUE(m_view.isShown(u"clear-search"_s));
    EXPECT_EQ(m_view.text(u"filter-button"_s), u"Filter"_s);
    EXPECT_FALSE(m_view.isShown(u"tag-these"_s));

    m_view.type(u"transactions-search"_s, u"bistro"_s);
    ASSERT_TRUE(m_view.waitFor(u"filtered-transaction"_s));
    EXPECT_TRUE(m_view.isShown(u"transactions-filtered"_s));
    EXPECT_EQ(m_view.text(u"filter-button"_s), u"Filters on"_s);
    EXPECT_EQ(m_view.accessibleName(u"filter-button"_s), u"Filters on"_s) << "heard as it shows";
    EXPECT_TRUE(m_view.isShown(u"tag-these"_s));
    EXPECT_TRUE(m_view.isShown(u"share-these"_s));
    screenshotAll(u"transactions-filtered"_s);

    m_view.type(u"transactions-search"_s, u"zzz"_s);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"transactions-no-match"_s); }));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"transactions-no-match-title"_s), u"No results for  bistrozzz"_s);
    screenshotAll(u"transactions-no-match"_s);
}

// A figure shows only once it is received: while the history is on its way the loader stands in
// for the month, and a failure says so with a way to try again, never as an empty month.
TEST_F(TransactionsViewTest, LoadingErrorAndOffboardedStates)
{
    const auto statesNoFigure = [this] {
        for (const QString &text : m_view.shownTexts())
            EXPECT_FALSE(text.contains(u"$0.00"_s) || text.contains(u"No transactions"_s))
                    << text.toStdString();
    };
    for (const int width : {1000, 320}) {
        SCOPED_TRACE(width);
        m_client.holdNext("GET", "bank/transactions/");
        ASSERT_TRUE(show(width, false));
        const auto held = m_client.heldRequest();
        ASSERT_TRUE(held);
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"transactions-loader"_s));
        statesNoFigure();
        screenshotAll(u"transactions-loading-"_s + QString::number(width));
        m_client.fake.release(*held);
        m_view.clear();

        m_client.fake.script("GET", "bank/transactions/",
                             Fake::Answer {.body = "<html>Bad gateway</html>"});
        TransactionsScreen *failed = show(width, false);
        ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"transactions-failed"_s); }));
        m_view.settle();
        EXPECT_EQ(m_view.text(u"transactions-failed-message"_s),
                  u"Could not load transactions. Press Ctrl-R to try again."_s);
        EXPECT_FALSE(m_view.isShown(u"transactions-error"_s)) << "said once";
        statesNoFigure();
        screenshotAll(u"transactions-failed-"_s + QString::number(width));

        // Trying again waits for the answer, then shows it.
        Fake::Answer history
                = Fake::Answer::json(page(TransactionsViewTests::history(m_clock.today())));
        history.held = true;
        m_client.fake.script("GET", "bank/transactions/", history);
        m_view.click(u"transactions-failed-retry"_s);
        const auto retried = m_client.heldRequest();
        ASSERT_TRUE(retried);
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"transactions-loader"_s));
        EXPECT_FALSE(m_view.isShown(u"transactions-failed"_s));
        statesNoFigure();
        m_client.fake.release(*retried);
        ASSERT_TRUE(runUntil([&] { return !failed->model().allTransactions().isEmpty(); }));
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(width > 320 ? u"transactions-wide"_s
                                               : u"transactions-month-list"_s));
        m_view.clear();
    }

    // A received history that a refresh fails to renew stays, under the failure's banner.
    TransactionsScreen *shown = show(1000);
    ASSERT_TRUE(shown);
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json({}, 500));
    runTask(shown->refresh());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"transactions-error"_s));
    EXPECT_TRUE(m_view.isShown(u"summary-pills"_s));
    screenshotAll(u"transactions-error"_s);
    m_view.clear();

    m_client.fake.route("GET", "bank/connections/offboarded/", [](const Fake::RecordedRequest &) {
        return Fake::Answer::json(
                {{"offboarded", {{"reason", "inactive"}, {"at", "2025-03-01T00:00:00Z"}}}});
    });
    runTask(m_offboarded->evaluate(QList<BankConnection> {}, Async::CancellationToken::never()));
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json(page({})));
    TransactionsScreen *offboarded = show(1000, false);
    ASSERT_TRUE(runUntil([&] { return !offboarded->isLoading(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"transactions-offboarded"_s));
    screenshotAll(u"transactions-offboarded"_s);
}

// A merchant's name is the bank's text: the list shows it as written, never as markup.
TEST_F(TransactionsViewTest, ANameIsShownAsWritten)
{
    const QString name = u"<b>x</b> & <i>Co</i>"_s;
    const std::string today = m_clock.today().toString(Qt::ISODate).toStdString();
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json(page({entry("m", today + "T12:00:00Z", "9.50", "Dining",
                                                        name.toStdString())})));
    ASSERT_TRUE(show(320));
    ASSERT_TRUE(m_view.waitFor(u"transaction-name"_s));
    EXPECT_TRUE(TestSupport::shownAsWritten(
            m_view.findIn(m_view.find(u"transaction-name"_s), u"transaction-name-text"_s), name));
}

TEST_F(TransactionsViewTest, TheFiltersSheetAndTheExportPreview)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    m_view.click(u"filter-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"transaction-filters-sheet"_s));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tag-section"_s); }));
    m_view.settle();
    screenshotAll(u"transactions-filters-sheet"_s);
    m_view.click(u"sheet-close-button"_s);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"transaction-filters-sheet"_s); }));

    m_client.fake.script(
            "GET", "bank/transactions/export/",
            Fake::Answer {.body = "date,merchant,amount\n2025-03-18,Fresh Mart,-42.10\n",
                          .contentType = "text/csv"});
    m_view.click(u"export-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"export-preview"_s));
    m_view.settle();
    screenshotAll(u"transactions-export-preview"_s);
    m_view.click(u"sheet-close-button"_s);
    ASSERT_TRUE(runUntil([&] { return !screen->showsExportPreview(); }));

    m_client.fake.script("GET", "bank/transactions/export/", Fake::Answer::json({}, 500));
    m_view.click(u"export-button"_s);
    ASSERT_TRUE(runUntil([&] { return !screen->error().isEmpty(); }));
    EXPECT_EQ(screen->error(), u"Could not export transactions. Please try again."_s);
    EXPECT_FALSE(screen->showsExportPreview());
}

// The preview reads whole in either language: the file's name is never cut for the buttons
// beside it, which Spanish words at length, and a line longer than the sheet is wide wraps.
TEST_F(TransactionsViewTest, TheExportPreviewShowsItsNameAndEveryLineWholeInBothLanguages)
{
    TransactionsScreen *screen = show(1200);
    ASSERT_TRUE(screen);
    const std::string longLine = "2025-03-18,Fresh Mart Supermarket Harbour Street Wholesale "
                                 "Groceries and Household Supplies,Groceries,Everyday Account,"
                                 "-42.10,debit,card purchase with a long description";
    m_client.fake.script(
            "GET", "bank/transactions/export/",
            Fake::Answer {.body = "date,merchant,category,account,amount\n" + longLine + "\n",
                          .contentType = "text/csv"},
            FakeService::Repeat::Always);
    for (const QString &language : {u"es"_s, u"en"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        m_view.click(u"export-button"_s);
        ASSERT_TRUE(m_view.waitFor(u"export-preview"_s));
        m_view.settle();
        QQuickItem *title = m_view.find(u"export-preview-title"_s);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->property("text").toString(), screen->exportedFileName());
        EXPECT_FALSE(title->property("truncated").toBool());
        EXPECT_LE(title->property("contentWidth").toReal(), title->width());
        QQuickItem *text = m_view.find(u"export-preview-text"_s);
        ASSERT_TRUE(text);
        EXPECT_LE(text->property("contentWidth").toReal(), text->width());
        EXPECT_GT(text->property("lineCount").toInt(), 2) << "the long line wraps";
        EXPECT_EQ(m_view.unreadableTexts(), QStringList());
        m_view.screenshot(u"transactions-export-preview-"_s + language);
        m_view.click(u"sheet-close-button"_s);
        ASSERT_TRUE(runUntil([&] { return !screen->showsExportPreview(); }));
    }
}

TEST_F(TransactionsViewTest, TheExportPreviewSavesACopyAndSaysWhenAHandOverFails)
{
    const auto desktop = std::make_shared<TestSupport::RecordingBrowser>();
    desktop->opens = false;
    DesktopHandover::setOpener(desktop);
    const auto chooser = std::make_shared<TestSupport::FakeFileChooser>();
    FileSaveHandover::setChooser(chooser);
    const auto restore = qScopeGuard([] {
        DesktopHandover::setOpener(nullptr);
        FileSaveHandover::setChooser(nullptr);
    });
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    const QByteArray csv = "date,merchant,amount\n2025-03-18,Fresh Mart,-42.10\n";
    m_client.fake.script("GET", "bank/transactions/export/",
                         Fake::Answer {.body = csv.toStdString(), .contentType = "text/csv"});
    m_view.click(u"export-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"export-preview"_s));
    m_view.settle();

    // No application takes the file: the sheet says so, and the file is still there to save.
    EXPECT_FALSE(m_view.isShown(u"export-open-failed"_s));
    m_view.click(u"open-exported-file"_s);
    EXPECT_EQ(desktop->files, QList {screen->exportedFile()});
    ASSERT_TRUE(m_view.isShown(u"export-open-failed"_s));
    EXPECT_EQ(m_view.text(u"export-open-failed"_s),
              u"No application opened the file. Save it to open it another way."_s);

    // Nor does a file chooser answer.
    EXPECT_FALSE(m_view.isShown(u"export-save-message"_s));
    m_view.click(u"save-exported-file"_s);
    ASSERT_TRUE(chooser->isOpen());
    EXPECT_EQ(chooser->requests.constLast().suggestedName, screen->exportedFileName());
    EXPECT_FALSE(m_view.find(u"save-exported-file"_s)->isEnabled()) << "a second chooser opened";
    chooser->answer({FileChooser::Choice::Outcome::unavailable, {}});
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"export-save-message"_s); }));
    EXPECT_TRUE(m_view.text(u"export-save-message"_s).startsWith(u"No file chooser answered"_s));
    screenshotAll(u"transactions-export-preview-failed-handovers"_s);

    // A place the user chose gets the copy, and the sheet says where it went.
    const QTemporaryDir saved;
    ASSERT_TRUE(saved.isValid());
    const QString copy = saved.filePath(u"statement.csv"_s);
    m_view.click(u"save-exported-file"_s);
    chooser->answer({FileChooser::Choice::Outcome::chosen, copy});
    ASSERT_TRUE(runUntil([&] { return m_view.find(u"save-exported-file"_s)->isEnabled(); }));
    EXPECT_EQ(m_view.text(u"export-save-message"_s), u"Saved to "_s + copy);
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), csv);
    EXPECT_TRUE(QFileInfo::exists(screen->exportedFile().toLocalFile())) << "the export went";
    m_view.settle();
    screenshotAll(u"transactions-export-preview-saved"_s);

    // Closing the sheet while the chooser is open takes the question back.
    m_view.click(u"save-exported-file"_s);
    ASSERT_TRUE(chooser->isOpen());
    m_view.click(u"sheet-close-button"_s);
    ASSERT_TRUE(runUntil([&] { return !screen->showsExportPreview(); }));
    ASSERT_TRUE(runUntil([&] { return chooser->withdrawn == 1; }));
}

// The harness's screen reader hears the picker's list open and close and the sheet go: a category
// chosen with the keys holds, and the sheet goes whole, the rows of its pickers' lists with it.
TEST_F(TransactionsViewTest, ACategoryChosenWithTheKeysHoldsOnceTheFiltersSheetCloses)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    m_view.activate();
    m_view.click(u"filter-button"_s);
    const QPointer<QQuickItem> sheet = m_view.waitFor(u"transaction-filters-sheet"_s);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tag-section"_s); }));
    m_view.click(u"category-picker"_s);
    ASSERT_TRUE(m_view.waitFor(u"category-Groceries"_s));
    m_view.press(Qt::Key_Down);
    m_view.press(Qt::Key_Down);
    m_view.press(Qt::Key_Return);
    const QString chosen = m_view.find(u"category-picker"_s)->property("currentValue").toString();
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_EQ(screen->filtersSheet()->category(), chosen);

    m_view.click(u"sheet-close-button"_s);
    ASSERT_TRUE(runUntil([&] { return sheet.isNull(); }));
    EXPECT_TRUE(screen->filtersActive());
    const TransactionFiltersSheetModel *closed = screen->filtersSheet();
    m_view.click(u"filter-button"_s);
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"model"_s).value<QObject *>(),
              screen->filtersSheet())
            << "presented by the press with the opening's own model";
    EXPECT_NE(screen->filtersSheet(), closed);
    ASSERT_TRUE(m_view.waitFor(u"transaction-filters-sheet"_s));
    EXPECT_EQ(m_view.find(u"category-picker"_s)->property("currentValue").toString(), chosen);
}

// A bound typed that cannot be read is told under its field, keeps what was typed and filters
// nothing; bounds the wrong way round are told under the minimum.
TEST_F(TransactionsViewTest, TheFiltersSheetSaysWhenABoundCannotBeRead)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    m_view.activate();
    m_view.click(u"filter-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"transaction-filters-sheet"_s));
    QQuickItem *minimum = m_view.find(u"min-amount"_s);
    QQuickItem *maximum = m_view.find(u"max-amount"_s);
    ASSERT_TRUE(minimum && maximum);
    const auto errorOf = [](QQuickItem *field) {
        QQuickItem *line = TestSupport::ViewHarness::findIn(field, u"text-field-error"_s);
        return line && line->isVisible() ? line->property("text").toString() : QString();
    };
    const auto typeInto = [&](QQuickItem *field, const QString &text) {
        QQuickItem *input = TestSupport::ViewHarness::findIn(field, u"text-field-input"_s);
        input->setProperty("text", QString());
        input->forceActiveFocus();
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, &m_view.window(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        m_view.settle();
    };

    typeInto(minimum, u"12,3,4"_s);
    EXPECT_EQ(errorOf(minimum), u"Type an amount of 0 or more, such as 25."_s);
    EXPECT_EQ(errorOf(maximum), QString());
    EXPECT_EQ(screen->filtersSheet()->minAmount(), u"12,3,4"_s);
    EXPECT_FALSE(screen->filtersActive());
    screenshotAll(u"transactions-filters-unreadable-bound"_s);

    typeInto(minimum, u"30"_s);
    typeInto(maximum, u"20"_s);
    EXPECT_EQ(errorOf(minimum), u"The minimum is above the maximum."_s);
    EXPECT_EQ(errorOf(maximum), QString());
    EXPECT_FALSE(screen->filtersActive());

    typeInto(maximum, u"40"_s);
    EXPECT_EQ(errorOf(minimum), QString());
    EXPECT_TRUE(screen->filtersActive());
}

// The period is chosen with the keys alone: Any gives way to the day's field with the keyboard
// on it, the calendar takes the arrows and Return, and clearing the day gives the keyboard back
// to Any.
TEST_F(TransactionsViewTest, TheFiltersPeriodIsChosenWithTheKeys)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    m_view.activate();
    m_view.click(u"filter-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"transaction-filters-sheet"_s));
    ASSERT_TRUE(m_view.waitFor(u"any-from-date"_s));
    m_view.find(u"any-from-date"_s)->forceActiveFocus(Qt::TabFocusReason);
    m_view.press(Qt::Key_Space);
    QQuickItem *fromDate = m_view.find(u"picker-from-date"_s);
    ASSERT_TRUE(fromDate && fromDate->isVisible());
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"date-picker-box"_s});
    const QVariant before = screen->filtersSheet()->property("fromDate");

    m_view.press(Qt::Key_Space);
    ASSERT_TRUE(m_view.waitFor(u"date-picker-grid"_s));
    m_view.press(Qt::Key_Up);
    m_view.press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"date-picker-grid"_s); }));
    EXPECT_EQ(screen->filtersSheet()->property("fromDate").toDateTime().date(),
              before.toDateTime().date().addDays(-7));
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"date-picker-box"_s});

    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"clear-from-date"_s});
    m_view.press(Qt::Key_Space);
    EXPECT_FALSE(screen->filtersSheet()->property("fromDate").toDateTime().isValid());
    const QQuickItem *any = m_view.find(u"any-from-date"_s);
    EXPECT_TRUE(any->hasActiveFocus() && any->property("visualFocus").toBool());

    // Clear, which has nothing left to clear once pressed, passes the keyboard on to the first
    // filter, ring and all, rather than leave it on the sheet.
    m_view.press(Qt::Key_Space);
    ASSERT_TRUE(m_view.find(u"picker-from-date"_s)->isVisible());
    QQuickItem *clear = m_view.find(u"clear-filters"_s);
    for (int press = 0; press < 30 && !clear->hasActiveFocus(); ++press)
        m_view.press(Qt::Key_Backtab);
    ASSERT_TRUE(clear->hasActiveFocus());
    QQuickItem *first = clear->nextItemInFocusChain(true);
    m_view.press(Qt::Key_Space);
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_FALSE(screen->filtersSheet()->property("fromDate").toDateTime().isValid());
    EXPECT_EQ(m_view.window().activeFocusItem(), first);
    EXPECT_EQ(KeyboardFocus::shared()->item(), first) << "with its ring";
}

TEST_F(TransactionsViewTest, PushedFromHomeItOffersTheWayBack)
{
    ASSERT_TRUE(show(1000, true, true));
    EXPECT_EQ(m_view.text(u"pushed-bar-title"_s), u"Transactions"_s);
    m_view.click(u"pushed-bar-back"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"home"_s));
    EXPECT_FALSE(m_view.find(u"transactions"_s));
}

TEST_F(TransactionsViewTest, NarrowRowsPushTheClickedTransactionsDetailWithEveryWayBack)
{
    struct Way
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Qt::Key_unknown: the bar's back chevron.
    const Way ways[] = {{"the back chevron", Qt::Key_unknown, Qt::NoModifier},
                        {"Escape", Qt::Key_Escape, Qt::NoModifier},
                        {"Alt+Left", Qt::Key_Left, Qt::AltModifier},
                        {"Ctrl+[", Qt::Key_BracketLeft, Qt::ControlModifier}};
    ASSERT_TRUE(show(320));
    m_view.activate();
    ASSERT_TRUE(m_view.waitFor(u"transaction-row"_s));
    // Each row opens its own transaction: the grouped month's first row, then a search's row.
    const auto open = [&](const QString &row, const QString &name) {
        m_view.click(row);
        EXPECT_TRUE(runUntil([&] {
            m_view.settle();
            return m_view.isShown(u"transaction-detail"_s) && !m_view.isShown(u"transactions"_s);
        }));
        EXPECT_EQ(m_view.text(u"detail-title"_s), name);
        QQuickItem *detail = m_view.find(u"transaction-detail"_s);
        EXPECT_EQ(m_view.findIn(detail, u"pushed-bar-title"_s)->property("text"), u"Transaction"_s);
        EXPECT_TRUE(m_view.findIn(detail, u"pushed-bar-back"_s)->isVisible());
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        open(u"transaction-row"_s, u"Acme Payroll"_s);
        if (way.key == Qt::Key_unknown) {
            screenshotAll(u"transactions-narrow-detail"_s);
            m_view.click(m_view.findIn(m_view.find(u"transaction-detail"_s), u"pushed-bar-back"_s));
        } else {
            m_view.press(way.key, way.modifiers);
        }
        ASSERT_TRUE(runUntil([&] {
            m_view.settle();
            return !m_view.find(u"transaction-detail"_s) && m_view.isShown(u"transactions"_s);
        }));
    }

    m_view.type(u"transactions-search"_s, u"bistro"_s);
    ASSERT_TRUE(m_view.waitFor(u"filtered-transaction"_s));
    open(u"filtered-transaction"_s, u"Blue Bistro"_s);
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"transactions-filtered"_s);
    }));
    EXPECT_EQ(m_view.text(u"transactions-search"_s), u"bistro"_s) << "the search stays as typed";
}

TEST_F(TransactionsViewTest, TagTheseChoosesATagPreviewsAndStaysOpenAfterTheRun)
{
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    m_view.type(u"transactions-search"_s, u"bistro"_s);
    ASSERT_TRUE(m_view.waitFor(u"tag-these"_s));
    m_view.click(u"tag-these"_s);
    ASSERT_TRUE(m_view.waitFor(u"bulk-tag-row-tag-Work"_s));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"bulk-tag-apply"_s), u"Tag transactions"_s);
    screenshotAll(u"bulk-tag-sheet"_s);

    m_client.fake.script("POST", "tags/{tagID}/apply/",
                         Fake::Answer::json({{"dryRun", true},
                                             {"matched", 40},
                                             {"added", 31},
                                             {"alreadyTagged", 7},
                                             {"skippedAtLimit", 2}}));
    m_view.click(u"bulk-tag-row-tag-Work"_s);
    ASSERT_TRUE(m_view.waitFor(u"bulk-tag-preview"_s));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"bulk-tag-preview"_s),
              u"40 transactions match. 7 already have this tag. 2 already have the most tags "
              u"they can."_s);
    screenshotAll(u"bulk-tag-sheet-previewed"_s);

    m_client.fake.script("POST", "tags/{tagID}/apply/",
                         Fake::Answer::json({{"dryRun", false},
                                             {"matched", 40},
                                             {"added", 31},
                                             {"alreadyTagged", 7},
                                             {"skippedAtLimit", 2}}));
    m_view.pressReturn();
    ASSERT_TRUE(m_view.waitFor(u"bulk-tag-result"_s));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"bulk-tag-result"_s), u"Tagged 31 transactions."_s);
    EXPECT_EQ(m_client.fake.requestCount("POST", "tags/{tagID}/apply/"), 2u);
    EXPECT_TRUE(m_view.isShown(u"bulk-tag-sheet"_s)) << "the sheet stays open after a run";
    screenshotAll(u"bulk-tag-sheet-applied"_s);

    m_client.fake.script("POST", "tags/{tagID}/apply/",
                         Fake::Answer::json({{"error", "tag_not_found"}}, 404));
    m_view.click(u"bulk-tag-row-tag-Gifts"_s);
    ASSERT_TRUE(m_view.waitFor(u"bulk-tag-error"_s));
    m_view.settle();
    screenshotAll(u"bulk-tag-sheet-error"_s);
    m_view.click(u"sheet-close-button"_s);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"bulk-tag-sheet"_s); }));
}

TEST_F(TransactionsViewTest, ShareTheseAddsTheFilteredTransactionsToABudgetEvenWhenClosedMidRun)
{
    ScreenWiring<SharedBudgetScreens>::install([this] {
        return SharedBudgetScreenServices {
                .sharedBudgets = std::make_shared<SharedBudgetService>(m_client.client()),
                .ownTransactions = std::make_shared<BankingService>(m_client.client()),
                .changes = TransactionChanges::shared()};
    });
    TransactionsScreen *screen = show(1000);
    ASSERT_TRUE(screen);
    m_view.type(u"transactions-search"_s, u"bistro"_s);
    ASSERT_TRUE(m_view.waitFor(u"share-these"_s));
    m_view.click(u"share-these"_s);
    ASSERT_TRUE(m_view.waitFor(u"bulk-link-budget-sb-household"_s));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"bulk-link-apply"_s), u"Add transactions"_s);
    auto *sheet = m_view.find(u"bulk-link-sheet"_s);
    ASSERT_TRUE(sheet);
    auto *bulk = sheet->property("model").value<BulkLinkScreen *>();
    ASSERT_TRUE(bulk);
    // Until the sheet closes, which takes the list with it.
    std::optional<QAbstractItemModelTester> budgetRows;
    budgetRows.emplace(bulk->budgets(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    screenshotAll(u"bulk-link-sheet"_s);

    const auto dryRun = [](int added) {
        return Fake::Answer::json({{"dryRun", true},
                                   {"matched", 12},
                                   {"added", added},
                                   {"alreadyLinked", 12 - added},
                                   {"skippedCategory", 0},
                                   {"skippedElsewhere", 0}});
    };
    constexpr auto bulkRoute = "shared-budgets/{id}/links/apply/";
    m_client.fake.script("POST", bulkRoute, dryRun(0));
    m_view.click(u"bulk-link-budget-sb-household"_s);
    ASSERT_TRUE(m_view.waitFor(u"bulk-link-preview"_s));
    m_view.settle();
    EXPECT_TRUE(m_view.text(u"bulk-link-preview"_s).endsWith(u"Nothing to add."_s));
    EXPECT_EQ(m_view.text(u"bulk-link-apply"_s), u"Add transactions"_s);
    EXPECT_FALSE(m_view.find(u"bulk-link-apply"_s)->property("enabled").toBool());
    EXPECT_TRUE(m_view.isShown(u"bulk-link-checkmark"_s));

    m_client.fake.script("POST", bulkRoute, dryRun(9));
    m_view.click(u"bulk-link-budget-sb-household"_s);
    ASSERT_TRUE(
            runUntil([&] { return m_view.text(u"bulk-link-apply"_s) == u"Add 9 transactions"_s; }));
    m_view.settle();
    screenshotAll(u"bulk-link-sheet-previewed"_s);

    // The real run is still out when the sheet closes; it ends and is announced all the same.
    const auto changes = TransactionChanges::shared();
    const auto lists = changes->listsStaleCount();
    const auto budgets = changes->sharedBudgetsStaleCount();
    Fake::Answer applied = Fake::Answer::json({{"dryRun", false},
                                               {"matched", 12},
                                               {"added", 9},
                                               {"alreadyLinked", 3},
                                               {"skippedCategory", 0},
                                               {"skippedElsewhere", 0}});
    applied.held = true;
    m_client.fake.script("POST", bulkRoute, applied);
    m_view.click(u"bulk-link-apply"_s);
    const auto held = m_client.heldRequest();
    ASSERT_TRUE(held);
    budgetRows.reset();
    m_view.click(u"sheet-close-button"_s);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"bulk-link-sheet"_s); }));
    m_client.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return changes->listsStaleCount() == lists + 1; }));
    EXPECT_EQ(changes->sharedBudgetsStaleCount(), budgets + 1);
}

TEST_F(TransactionsViewTest, ShareTheseWithoutSharedBudgetsSaysSo)
{
    ScreenWiring<SharedBudgetScreens>::install([this] {
        return SharedBudgetScreenServices {
                .sharedBudgets = std::make_shared<SharedBudgetService>(m_client.client()),
                .ownTransactions = std::make_shared<BankingService>(m_client.client()),
                .changes = TransactionChanges::shared()};
    });
    m_client.fake.script(
            "GET", "shared-budgets/",
            Fake::Answer::json({{"budgets", nlohmann::json::array()}, {"maxBudgets", 5}}));
    ASSERT_TRUE(show(1000));
    m_view.type(u"transactions-search"_s, u"bistro"_s);
    ASSERT_TRUE(m_view.waitFor(u"share-these"_s));
    m_view.click(u"share-these"_s);
    ASSERT_TRUE(m_view.waitFor(u"bulk-link-empty"_s));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"bulk-link-budgets"_s));
    EXPECT_EQ(m_view.text(u"bulk-link-apply"_s), u"Add transactions"_s);
    EXPECT_FALSE(m_view.find(u"bulk-link-apply"_s)->property("enabled").toBool());
    screenshotAll(u"bulk-link-sheet-empty"_s);
}

} // namespace TransactionsViewTests
