#include "Views/ViewTest.h"

#include "Models/Transaction.h"
#include "TestSupport/QtPrinters.h"
#include "Views/Components/Symbols.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextDocument>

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
            EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText);
            EXPECT_EQ(m_view.accessibleName(u"marked-name"_s), u"Harbour Fresh Produce"_s);
            EXPECT_FALSE(mark->isVisible());
            EXPECT_EQ(column->width(), plainWidth) << "no mark, no space";
        }
    }
}

TEST_F(SharedBudgetMarkTest, theMarkedNameShowsTheNameVerbatimThenTheMarkUnbroken)
{
    for (const QString &name :
         {u"Harbour Fresh Produce"_s, u"<b>Tom & Jerry's</b>  Café"_s, u"  spaced  out "_s}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(m_view.loadSource(
                rowsSource,
                {{u"transaction"_s, QVariant::fromValue(purchase(u"sb-1"_s))}, {u"name"_s, name}},
                {170, 120}));
        QTextDocument shown;
        shown.setHtml(m_view.text(u"marked-name"_s));
        EXPECT_EQ(shown.toRawText(),
                  QString(name + QChar(0x00A0) + Symbols::glyph(u"person.2.fill"_s)));
    }
}

TEST_F(SharedBudgetMarkTest, aLongNameWrapsWithTheMarkAndReadsInTheChosenLanguage)
{
    ASSERT_TRUE(m_view.loadSource(
            rowsSource,
            {{u"transaction"_s, QVariant::fromValue(purchase(u"sb-1"_s))},
             {u"name"_s, u"Harbour Fresh Produce Wholesale Markets Parramatta"_s}},
            {170, 160}));
    const QQuickItem *name = m_view.find(u"marked-name"_s);
    EXPECT_GT(name->height(), 1.5 * QFontMetricsF(name->property("font").value<QFont>()).height())
            << "the name wraps";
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
