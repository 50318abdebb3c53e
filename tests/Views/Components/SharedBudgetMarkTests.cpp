/*
 * Checks how transaction rows show and voice the shared budget mark: when it appears, where it
 * stands, what room it takes and what a screen reader says. The tests build a Transaction with
 * purchase(), hand it to QML as a property and measure the items that result. Apart from the row
 * height test they use rowsSource, which holds the mark twice, once inside MarkedTransactionName
 * and once as a separate item beside a plain text. The row height test loads row components by
 * type name and compares each with itself, without and with a shared budget.
 */
#include "Views/ViewTest.h"

#include "Models/Transaction.h"
#include "TestSupport/QtPrinters.h"

#include <QAccessible>
#include <QColor>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using SharedBudgetMarkTest = ViewTest;

// Fills in no more than the two ids. A missing id and an empty one stay different values, so a
// test can pass either. The row height test adds the merchant name and the tags itself.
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
    // The first two inputs differ but must look the same: an id that is present but empty brings
    // no mark.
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
        // The items are looked up again for each case, because each case has loaded the scene
        // anew.
        const QQuickItem *name = m_view.find(u"marked-name"_s);
        const QQuickItem *mark = m_view.find(u"mark"_s);
        const QQuickItem *column = m_view.find(u"name-column"_s);
        // The row layout has no spacing, so its width beyond that of the plain text can come only
        // from the mark.
        const qreal plainWidth = m_view.find(u"plain-name"_s)->width();
        if (row.marked) {
            // The marked name speaks for its own mark, with a comma between the two, while the
            // separate mark carries the phrase alone.
            EXPECT_EQ(m_view.accessibleName(u"marked-name"_s),
                      u"Harbour Fresh Produce, In a shared budget"_s);
            EXPECT_TRUE(mark->isVisible());
            EXPECT_EQ(m_view.accessibleName(u"mark"_s), u"In a shared budget"_s);
            EXPECT_GT(column->width(), plainWidth);
            // The name is set at 15 pixels in rowsSource, so the mark has to stay below 15 in
            // height.
            EXPECT_LT(mark->height(), name->property("font").value<QFont>().pixelSize())
                    << "the mark stays caption-sized";
        } else {
            EXPECT_EQ(name->property("text").toString(), u"Harbour Fresh Produce"_s);
            // The name keeps its mark item when there is no shared budget and merely hides it, so
            // the result is used directly. The cast is needed because name is declared const here;
            // nothing is changed through it.
            EXPECT_FALSE(m_view.findIn(const_cast<QQuickItem *>(name), u"shared-budget-mark"_s)
                                 ->isVisible());
            EXPECT_EQ(m_view.accessibleName(u"marked-name"_s), u"Harbour Fresh Produce"_s);
            EXPECT_FALSE(mark->isVisible());
            // Layouts in Qt Quick leave out invisible items, so the two widths can be compared for
            // exact equality.
            EXPECT_EQ(column->width(), plainWidth) << "no mark, no space";
        }
    }
}

// The texts under `item` that hold something to lay out but are not shown: a list makes a
// screenful of names at once, and each such text is laid out for nothing.
QStringList hiddenTextsLaidOut(const QQuickItem *item)
{
    QStringList found;
    for (const QQuickItem *child : item->childItems()) {
        // The class is matched by its name, which also takes in QML types built on Text. An item's
        // isVisible() is false when a parent is hidden too, so a text inside a hidden container
        // counts as well.
        if (child->inherits("QQuickText") && !child->isVisible()
            && !child->property("text").toString().isEmpty())
            found.append(child->property("text").toString());
        // Goes on below every child, hidden or not, since a text can sit at any depth.
        found.append(hiddenTextsLaidOut(child));
    }
    return found;
}

TEST_F(SharedBudgetMarkTest, aNameLaysOutOnlyTheTextsItShows)
{
    for (const std::optional<QString> &sharedBudget :
         {std::optional<QString>(), std::optional(u"sb-1"_s)}) {
        SCOPED_TRACE(sharedBudget.value_or(u"no shared budget"_s).toStdString());
        ASSERT_TRUE(m_view.loadSource(
                rowsSource, {{u"transaction"_s, QVariant::fromValue(purchase(sharedBudget))}},
                {170, 120}));
        // Comparing with an empty list instead of a count makes a failure print the very texts
        // that were laid out for nothing.
        EXPECT_EQ(hiddenTextsLaidOut(m_view.find(u"marked-name"_s)), QStringList());
        EXPECT_EQ(hiddenTextsLaidOut(m_view.find(u"name-column"_s)), QStringList());
    }
}

TEST_F(SharedBudgetMarkTest, theMarkedNameShowsTheNameVerbatimWithTheMarkRightAfterIt)
{
    // The second name looks like markup and holds an ampersand, a double space and an accent, and
    // the third has spaces at both ends. Reading them as markup, trimming them or collapsing their
    // spaces would each change the text.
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
        // Text chooses its format from the content by default, and could then take the tags in the
        // second name for styling. Plain text shows them as typed.
        EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText);
        const QQuickItem *mark
                = m_view.findIn(m_view.find(u"marked-name"_s), u"shared-budget-mark"_s);
        ASSERT_TRUE(mark && mark->isVisible());
        // The right edge of the text and the left edge of the mark are mapped to the root, because
        // the two items have origins of their own. With a text that ends at 100, the mark may
        // start anywhere from 100 to 104.
        const qreal textEnd = text->mapToItem(rows, QPointF(text->width(), 0)).x();
        const qreal markStart = mark->mapToItem(rows, QPointF(0, 0)).x();
        EXPECT_GE(markStart, textEnd);
        EXPECT_LE(markStart, textEnd + 4) << "the mark follows the name's last letter";
    }
}

// How many names a screen reader hears in the window say that a transaction is in a shared
// budget.
int namesSayingTheMark(QQuickWindow &window)
{
    int count = 0;
    // A std::function rather than auto, since the lambda calls itself by name.
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        // Stopping at an invisible node leaves out everything below it, so marks inside hidden
        // parts are not counted.
        if (!node || node->state().invisible)
            return;
        // A parent and a child that both say the phrase count as two, which is how a mark heard
        // twice shows up. The phrase is English, so the count means something only while that
        // language is in use.
        if (node->text(QAccessible::Name).contains(u"In a shared budget"_s))
            ++count;
        for (int index = 0; index < node->childCount(); ++index)
            walk(node->child(index));
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    return count;
}

// Each row that shows a transaction's name, with what it needs besides the name and the
// transaction.
struct NameRow
{
    const char *type;
    // Null for a row that takes no separate name; show() then passes the name in the transaction
    // alone.
    const char *nameProperty;
    const char *transactionProperty;
    // Fixed values for the row. The name, the transaction and the width are added by show().
    QVariantMap properties;
};

// A row lines up with its neighbours only when the mark leaves it as tall as a plain one: every
// row that shows a name, at the width of a narrow window, for a short name, a longer one the row
// still has room for and one longer than the row, in both languages, each with a tag under it.
// The name and the tag read whole (a tag under a short name stood cut to a few letters), and a
// screen reader hears the mark with the name, once.
TEST_F(SharedBudgetMarkTest, aMarkedRowIsAsTallAsAPlainOneAndHeardOnceWithTheMark)
{
    // A row gets the same values in both of its showings, so a difference in height can come only
    // from the shared budget id.
    const NameRow rows[] {
            {"CompactTransactionRow",
             "name",
             "transaction",
             {{u"hasName"_s, true},
              {u"date"_s, u"Mar 3"_s},
              {u"sign"_s, u"-"_s},
              {u"magnitude"_s, 12.5}}},
            {"TransactionRow",
             "name",
             "transaction",
             {{u"hasName"_s, true},
              {u"date"_s, u"Mar 3"_s},
              {u"sign"_s, u"-"_s},
              {u"magnitude"_s, 12.5},
              {u"isDebit"_s, true},
              {u"hasOriginal"_s, false},
              {u"originalMagnitude"_s, 0.0},
              {u"originalCurrency"_s, QString()},
              {u"symbol"_s, u"cart.fill"_s},
              {u"tintLight"_s, QColor(Qt::darkGreen)},
              {u"tintDark"_s, QColor(Qt::green)},
              {u"isIncome"_s, false}}},
            {"BudgetTransactionRow", nullptr, "tx", {}},
            {"GoalTransactionRow",
             "name",
             "transaction",
             {{u"date"_s, u"Mar 3"_s},
              {u"isDebit"_s, true},
              {u"amount"_s, u"-$12.50"_s},
              {u"secondLine"_s, u"$400.00"_s}}},
            {"PeriodTransactionRow",
             "title",
             "transaction",
             {{u"date"_s, u"Mar 3"_s},
              {u"amount"_s, u"-$12.50"_s},
              {u"isIncome"_s, false},
              {u"symbolName"_s, u"cart.fill"_s},
              {u"tint"_s, QColor(Qt::darkGreen)}}},
            {"CategoryTransactionRow",
             "name",
             "transaction",
             {{u"date"_s, u"Mar 3"_s}, {u"amount"_s, u"-$12.50"_s}}},
            {"RecurringTransactionRow",
             "name",
             "transaction",
             {{u"hasName"_s, true},
              {u"date"_s, u"Mar 3"_s},
              {u"magnitude"_s, 12.5},
              {u"symbol"_s, u"cart.fill"_s}}},
    };
    // Loads one row at a width of 360 and gives its height, or -1 when it did not load, which the
    // check for a height above 0 catches.
    const auto show = [this](const NameRow &row, const QString &name,
                             const std::optional<QString> &sharedBudget) {
        Transaction transaction = purchase(sharedBudget);
        transaction.merchantName = name;
        transaction.tags = QList<TransactionTagRef> {{u"t1"_s, u"Work lunches"_s}};
        // Works on a copy, because the same table entry is shown again with other names.
        QVariantMap properties = row.properties;
        if (row.nameProperty)
            properties.insert(QString::fromLatin1(row.nameProperty), name);
        properties.insert(QString::fromLatin1(row.transactionProperty),
                          QVariant::fromValue(transaction));
        properties.insert(u"width"_s, 360);
        QQuickItem *shown = m_view.load(QString::fromLatin1(row.type), properties, {360, 200});
        return shown ? shown->height() : -1.0;
    };
    // The lines the name of the row shown last takes.
    const auto nameLines = [this] {
        // A missing text counts as 0 lines, so it fails the check for one line instead of passing
        // unnoticed.
        const QQuickItem *text = m_view.find(u"transaction-name-text"_s);
        return text ? text->property("lineCount").toInt() : 0;
    };
    // 2 languages, 7 rows and 3 names make 42 combinations, and each is loaded twice, once plain
    // and once marked.
    for (const QString &language : {u"en"_s, u"es"_s}) {
        useLanguage(language);
        for (const NameRow &row : rows) {
            const struct
            {
                QString name;
                bool fitsOneLine;
            } names[] {{u"Coles"_s, true},
                       {u"Harbour Fresh Produce"_s, true},
                       {u"Harbour Fresh Produce Wholesale Markets of Parramatta and the Western "
                        "Suburbs"_s,
                        false}};
            for (const auto &[name, fitsOneLine] : names) {
                SCOPED_TRACE(QString(language + u' ' + QString::fromLatin1(row.type) + u' ' + name)
                                     .toStdString());
                const qreal plain = show(row, name, std::nullopt);
                ASSERT_GT(plain, 0);
                // The marked row is loaded second and stays in the window, so the checks that
                // follow on readable text, spoken names and line count are all about the marked
                // one.
                EXPECT_EQ(show(row, name, u"sb-1"_s), plain);
                EXPECT_EQ(m_view.unreadableTexts(), QStringList());
                // Heard once, with the mark, whether the row or the name says it.
                if (language == u"en"_s) {
                    EXPECT_EQ(namesSayingTheMark(m_view.window()), 1);
                    EXPECT_EQ(m_view.heardTwice(), QStringList());
                }
                // The longest name may take more than one line, so its line count is left open;
                // its two heights must still agree.
                if (fitsOneLine) {
                    EXPECT_EQ(nameLines(), 1) << "a name the row has room for";
                }
            }
        }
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
    const QQuickItem *mark = m_view.findIn(m_view.find(u"marked-name"_s), u"shared-budget-mark"_s);
    ASSERT_TRUE(mark && mark->isVisible());
    // The mark's right edge, in the root's coordinates, may reach at most the root's width of 170.
    EXPECT_LE(mark->mapToItem(rows, QPointF(mark->width(), 0)).x(), rows->width())
            << "the name gives way to the mark";
    screenshotAll(u"SharedBudgetMark"_s);

    // The language changes while the scene stays loaded, so the spoken names must update in place.
    // The phrase is translated and the transaction's name stays as given.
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
    // Announced before the assignment below, because that is what raises the warning.
    m_view.expectQmlWarning(u"transaction must be a Transaction or null, not QString"_s);
    // The root's property is a var and takes the string without complaint. The refusal comes from
    // the components bound to it.
    rows->setProperty("transaction", u"sb-1"_s);
    m_view.settle();
    // The earlier transaction stays in force after the refusal, so neither the mark nor the spoken
    // name falls back to the unmarked state.
    EXPECT_TRUE(m_view.find(u"mark"_s)->isVisible());
    EXPECT_EQ(m_view.accessibleName(u"marked-name"_s),
              u"Harbour Fresh Produce, In a shared budget"_s);
}

} // namespace
