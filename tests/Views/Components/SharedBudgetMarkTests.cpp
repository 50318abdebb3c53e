#include "Views/ViewTest.h"

#include "Models/Transaction.h"
#include "TestSupport/QtPrinters.h"

#include <QFontMetricsF>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using SharedBudgetMarkTest = ViewTest;

Transaction purchase(const std::optional<QString> &sharedBudgetId)
{
    Transaction transaction;
    transaction.id = u"tx-1"_s;
    transaction.sharedBudgetId = sharedBudgetId;
    return transaction;
}

// A row that shows the name as text, and a row that lays the name out itself with the mark
// beside it.
constexpr auto rowsSource = R"(
    import QtQuick
    import QtQuick.Layouts
    import Pelfin
    Rectangle {
        id: rows
        property var transaction
        property string name: "Harbour Fresh Produce"
        width: 170
        height: column.implicitHeight
        color: Theme.palette.surface
        ColumnLayout {
            id: column
            width: parent.width
            MarkedTransactionName {
                objectName: "marked-name"
                Layout.fillWidth: true
                name: rows.name
                transaction: rows.transaction
                wrapMode: Text.Wrap
                font.pixelSize: 15
                color: Theme.palette.brand
            }
            RowLayout {
                objectName: "name-column"
                spacing: 0
                Text { objectName: "plain-name"; text: "Coles"; color: Theme.palette.text }
                SharedBudgetMark { objectName: "mark"; transaction: rows.transaction }
            }
        }
    })";

TEST_F(SharedBudgetMarkTest, onlyATransactionWithASharedBudgetCarriesTheMark)
{
    struct Case
    {
        const char *name;
        std::optional<QString> sharedBudgetId;
        bool marked;
    };
    const Case cases[] {
            {"no shared budget", std::nullopt, false},
            {"an empty shared budget id", u""_s, false},
            {"in a shared budget", u"sb-42"_s, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(m_view.loadSource(
                rowsSource, {{u"transaction"_s, QVariant::fromValue(purchase(row.sharedBudgetId))}},
                {170, 120}));
        const QQuickItem *name = m_view.find(u"marked-name"_s);
        const QQuickItem *mark = m_view.find(u"mark"_s);
        const QQuickItem *column = m_view.find(u"name-column"_s);
        const qreal plainWidth = m_view.find(u"plain-name"_s)->width();
        if (row.marked) {
            EXPECT_EQ(m_view.accessibleName(u"marked-name"_s),
                      u"Harbour Fresh Produce, In a shared budget"_s);
            EXPECT_TRUE(mark->isVisible());
            EXPECT_EQ(m_view.accessibleName(u"mark"_s), u"In a shared budget"_s);
            EXPECT_GT(column->width(), plainWidth);
            EXPECT_LT(mark->height(), name->property("font").value<QFont>().pixelSize())
                    << "the mark stays caption-sized";
        } else {
            EXPECT_EQ(name->property("text").toString(), u"Harbour Fresh Produce"_s);
            EXPECT_FALSE(m_view.findIn(const_cast<QQuickItem *>(name), u"shared-budget-mark"_s)
                                 ->isVisible());
            EXPECT_EQ(m_view.accessibleName(u"marked-name"_s), u"Harbour Fresh Produce"_s);
            EXPECT_FALSE(mark->isVisible());
            EXPECT_EQ(column->width(), plainWidth) << "no mark, no space";
        }
    }
}

TEST_F(SharedBudgetMarkTest, theMarkedNameShowsTheNameVerbatimWithTheMarkRightAfterIt)
{
    for (const QString &name :
         {u"Harbour Fresh Produce"_s, u"<b>Tom & Jerry's</b>  Café"_s, u"  spaced  out "_s}) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem *rows = m_view.loadSource(
                rowsSource,
                {{u"transaction"_s, QVariant::fromValue(purchase(u"sb-1"_s))}, {u"name"_s, name}},
                {170, 120});
        ASSERT_TRUE(rows);
        QQuickItem *text = m_view.find(u"transaction-name-text"_s);
        EXPECT_EQ(text->property("text").toString(), name);
        EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText);
        const QQuickItem *mark = m_view.findIn(m_view.find(u"marked-name"_s),
                                               u"shared-budget-mark"_s);
        ASSERT_TRUE(mark && mark->isVisible());
        const qreal textEnd = text->mapToItem(rows, QPointF(text->width(), 0)).x();
        const qreal markStart = mark->mapToItem(rows, QPointF(0, 0)).x();
        EXPECT_GE(markStart, textEnd);
        EXPECT_LE(markStart, textEnd + 4) << "the mark follows the name's last letter";
    }
}

// A row lines up with its neighbours only when the mark leaves it as tall as a plain one, for a
// short name and for one elided at the row's width.
TEST_F(SharedBudgetMarkTest, aMarkedRowIsAsTallAsAPlainOne)
{
    const auto rowHeight = [this](const QString &name, const std::optional<QString> &sharedBudget) {
        const QQuickItem *row = m_view.load(
                u"CompactTransactionRow"_s,
                {{u"name"_s, name}, {u"hasName"_s, true}, {u"date"_s, u"Mar 3"_s},
                 {u"sign"_s, u"-"_s}, {u"magnitude"_s, 12.5}, {u"width"_s, 360},
                 {u"transaction"_s, QVariant::fromValue(purchase(sharedBudget))}},
                {360, 200});
        if (!row)
            return -1.0;
        EXPECT_EQ(m_view.find(u"transaction-name-text"_s)->property("lineCount").toInt(), 1)
                << "a name the row has room for";
        return row->height();
    };
    for (const QString &name :
         {u"Coles"_s, u"Harbour Fresh Produce Wholesale Markets"_s}) {
        SCOPED_TRACE(name.toStdString());
        const qreal plain = rowHeight(name, std::nullopt);
        ASSERT_GT(plain, 0);
        EXPECT_EQ(rowHeight(name, u"sb-1"_s), plain);
    }
}

TEST_F(SharedBudgetMarkTest, aLongNameKeepsTheMarkInTheRowAndReadsInTheChosenLanguage)
{
    QQuickItem *rows = m_view.loadSource(
            rowsSource,
            {{u"transaction"_s, QVariant::fromValue(purchase(u"sb-1"_s))},
             {u"name"_s, u"Harbour Fresh Produce Wholesale Markets Parramatta"_s}},
            {170, 160});
    ASSERT_TRUE(rows);
    const QQuickItem *mark
            = m_view.findIn(m_view.find(u"marked-name"_s), u"shared-budget-mark"_s);
    ASSERT_TRUE(mark && mark->isVisible());
    EXPECT_LE(mark->mapToItem(rows, QPointF(mark->width(), 0)).x(), rows->width())
            << "the name gives way to the mark";
    screenshotAll(u"SharedBudgetMark"_s);

    useLanguage(u"es"_s);
    EXPECT_EQ(m_view.accessibleName(u"mark"_s), u"En un presupuesto compartido"_s);
    EXPECT_EQ(
            m_view.accessibleName(u"marked-name"_s),
            u"Harbour Fresh Produce Wholesale Markets Parramatta, En un presupuesto compartido"_s);
}

TEST_F(SharedBudgetMarkTest, somethingOtherThanATransactionIsRefusedAndTheMarkStays)
{
    QQuickItem *rows = m_view.loadSource(
            rowsSource, {{u"transaction"_s, QVariant::fromValue(purchase(u"sb-1"_s))}});
    ASSERT_TRUE(rows);
    m_view.expectQmlWarning(u"transaction must be a Transaction or null, not QString"_s);
    rows->setProperty("transaction", u"sb-1"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"mark"_s)->isVisible());
    EXPECT_EQ(m_view.accessibleName(u"marked-name"_s),
              u"Harbour Fresh Produce, In a shared budget"_s);
}

} // namespace
