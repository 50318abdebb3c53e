/*
 * Loads each of the budget QML pieces into the test view and reads back its texts, accessible
 * names and bar fills. The figures go in through one budget helper, and the expected amounts pass
 * through the app's own currency formatter, so no currency is spelled out here. The row, the tile
 * and the history row show the same spend bar, which one fixture method checks. The banner tests
 * move a virtual clock by hand and count dismissals on a host screen that outlives the banner.
 */
#include "Views/ViewTest.h"

#include "Models/BudgetPeriod.h"
#include "Models/CategoryBudget.h"
#include "Models/Transaction.h"
#include "Services/CurrencyStore.h"
#include "Shared/CurrencyFormatting.h"
#include "ViewModels/Inspector/TransactionInspector.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Formats in whatever currency the shared store displays at the moment of the call, so an
// expectation such as money(380) agrees with the view without fixing a symbol or a number of
// decimals.
QString money(double amount)
{
    return CurrencyFormatting::formatCurrency(amount, CurrencyStore::shared()->displayCurrency());
}

// Builds a monthly Groceries budget with a fixed identity and varying figures. Nothing ties the
// figures together: `fraction` is not worked out from `spent` and `amount`, so a caller has to
// pass values that agree, as 120 of 500 with 0.24 do.
CategoryBudget budget(std::optional<BudgetStatus> status, int daysLeft, const QString &amount,
                      const QString &remaining, std::optional<QString> spent, double fraction)
{
    CategoryBudget budget;
    budget.id = u"b-1"_s;
    budget.category = u"Groceries"_s;
    budget.categoryLabel = u"Groceries"_s;
    budget.periodType = u"monthly"_s;
    budget.amount = amount;
    budget.remaining = remaining;
    // A nullopt is kept as it is, which lets a test give a budget without a spent figure.
    budget.spent = std::move(spent);
    budget.fraction = fraction;
    budget.status = status;
    budget.daysLeft = daysLeft;
    return budget;
}

class BudgetViewsTest : public ViewTest
{
protected:
    // The spend bar's segments are filled as `expected`, each to within rounding.
    void expectFills(const QList<qreal> &expected)
    {
        const auto fills = m_view.find(u"spend-bar"_s)->property("fills").value<QList<qreal>>();
        // A failure here leaves this helper before the loop could index past the end of
        // `expected`; the test that called it goes on with its next line.
        ASSERT_EQ(fills.size(), expected.size());
        for (qsizetype index = 0; index < fills.size(); ++index)
            EXPECT_NEAR(fills[index], expected[index], 1e-9) << "segment " << index;
    }
};

TEST_F(BudgetViewsTest, theSpendBarFillsATenthPerSegmentAndIsReadAsOneWholePercent)
{
    // The fraction is spread over ten segments from the left: 0.125 makes 1.25 segments, so one is
    // full and the next a quarter full, and its 12.5 percent is spoken as 13. A negative fraction
    // and NaN read as an empty bar, and 7 is held at ten full segments and 100 percent.
    const struct
    {
        double fraction;
        QList<qreal> fills;
        QString spoken;
    } cases[] = {
            {0.125, {1, 0.25, 0, 0, 0, 0, 0, 0, 0, 0}, u"13 percent spent"_s},
            {0.05, {0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, u"5 percent spent"_s},
            {-0.2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, u"0 percent spent"_s},
            {std::numeric_limits<double>::quiet_NaN(),
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             u"0 percent spent"_s},
            {7, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, u"100 percent spent"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.fraction);
        ASSERT_TRUE(m_view.load(u"SpendBar"_s,
                                {{u"fraction"_s, testCase.fraction},
                                 {u"color"_s, Theme::shared()->palette().brand}},
                                {300, 20}));
        expectFills(testCase.fills);
        EXPECT_EQ(m_view.accessibleName(u"spend-bar"_s), testCase.spoken);
    }
    // The bar of the last case, fraction 7, is still loaded, so its spoken text has to follow the
    // switch of language without a reload.
    useLanguage(u"es"_s);
    EXPECT_EQ(m_view.accessibleName(u"spend-bar"_s), u"100 por ciento gastado"_s);
}

TEST_F(BudgetViewsTest, aRowAndATileShowTheBudgetsFiguresAndBar)
{
    // 120 spent of 500 is 0.24 and leaves 380, so two segments are full and the third is filled to
    // 0.4. The headline gives what remains, while the limit and the spent amount have lines of
    // their own.
    const QVariant atRisk = QVariant::fromValue(
            budget(BudgetStatus::risk, 3, u"500"_s, u"380"_s, u"120"_s, 0.24));
    BudgetPeriod closed;
    closed.xpAwarded = 40;
    ASSERT_TRUE(m_view.load(u"BudgetProgressRow"_s,
                            {{u"budget"_s, atRisk},
                             {u"latestClosedPeriod"_s, QVariant::fromValue(closed)},
                             {u"showsPeriodType"_s, true}},
                            {420, 160}));
    EXPECT_EQ(m_view.text(u"budget-status-line"_s), u"Risk · 3 days left"_s);
    EXPECT_EQ(m_view.text(u"budget-headline"_s), money(380));
    EXPECT_EQ(m_view.text(u"budget-limit-line"_s), u"of "_s + money(500) + u" limit"_s);
    EXPECT_EQ(m_view.text(u"budget-spent-line"_s), money(120) + u" spent"_s);
    EXPECT_TRUE(m_view.isShown(u"budget-xp-pill"_s));
    EXPECT_TRUE(m_view.isShown(u"period-type-badge"_s));
    expectFills({1, 1, 0.4, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(m_view.accessibleName(u"spend-bar"_s), u"24 percent spent"_s);
    screenshotAll(u"BudgetProgressRow"_s);

    // From this load on, `spend-bar` is the tile's. The budget has no spent figure, and the bar
    // still follows `fraction`: 0.625 makes six full segments and a quarter of the seventh.
    ASSERT_TRUE(m_view.load(u"BudgetTile"_s,
                            {{u"budget"_s,
                              QVariant::fromValue(budget(BudgetStatus::onTrack, 12, u"400"_s,
                                                         u"150"_s, std::nullopt, 0.625))},
                             {u"width"_s, 180}},
                            {200, 200}));
    EXPECT_EQ(m_view.text(u"tile-status-line"_s), u"On track · 12 days left"_s);
    EXPECT_EQ(m_view.text(u"tile-headline"_s), money(150));
    EXPECT_EQ(m_view.text(u"tile-limit-line"_s), u"of "_s + money(400));
    expectFills({1, 1, 1, 1, 1, 1, 0.25, 0, 0, 0});
    // The width is set to 180 and the height is left to the tile, which may grow taller than a
    // square but not flatter.
    EXPECT_GE(m_view.find(u"budget-tile"_s)->height(), m_view.find(u"budget-tile"_s)->width());
    EXPECT_EQ(m_view.find(u"budget-tile"_s)->property("spokenName").toString(),
              u"Groceries, On track · 12 days left, "_s + money(150) + u", of "_s + money(400));
}

// A row given its width by the list before the budget's figures come, as the budgets list makes
// its rows, reads whole once they have come, at each width the list gives it after and in each
// language: where the room is short the name and status give way, never the figures.
TEST_F(BudgetViewsTest, aRowReadsWholeWhenItsFiguresComeAfterItsWidth)
{
    // The list starts with a null budget. The row takes its width from the Item around it, and
    // that Item takes its height from the row's implicitHeight, so a row that works out its height
    // wrongly would show here.
    QQuickItem *list = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            id: list
            property var budget: null
            height: 200
            clip: true
            Column {
                width: parent.width
                Item {
                    width: parent.width
                    implicitHeight: row.implicitHeight
                    BudgetProgressRow {
                        id: row
                        width: parent.width
                        budget: list.budget
                    }
                }
            }
        })",
                                         {{u"width"_s, 320}}, {420, 200});
    ASSERT_TRUE(list);
    // Settling now has the row laid out at 320 while it has no figures. Without this, the width
    // and the figures could meet in one layout and the order under test would be lost.
    m_view.settle();
    list->setProperty("budget",
                      QVariant::fromValue(budget(BudgetStatus::risk, 12, u"1200"_s, u"580.60"_s,
                                                 u"619.40"_s, 0.52)));
    for (const QString &language : {u"en"_s, u"es"_s}) {
        useLanguage(language);
        // The same row is narrowed and then widened, so its layout has to be worked out anew in
        // both directions and not just the first time.
        for (const int width : {320, 240, 400}) {
            SCOPED_TRACE(QString(language + u' ' + QString::number(width)).toStdString());
            list->setWidth(width);
            m_view.settle();
            EXPECT_EQ(m_view.unreadableTexts(), QStringList());
        }
    }
}

TEST_F(BudgetViewsTest, aBudgetsTransactionOpensInTheInspectorAndReadsAsSpent)
{
    Transaction refund;
    refund.id = u"tx-9"_s;
    refund.transactionDate = u"2025-03-14T10:00:00Z"_s;
    refund.merchantName = u"Harbour Fresh Produce"_s;
    refund.amount = u"-20"_s;
    const QByteArray source = R"(
        import QtQuick
        import Pelfin
        BudgetTransactionLink {
            id: link
            width: 360
            BudgetTransactionRow { width: link.width; tx: link.transaction }
        })";
    ASSERT_TRUE(m_view.loadSource(source, {{u"transaction"_s, QVariant::fromValue(refund)}},
                                  {380, 80}));
    // The minus stands in front of the formatted amount, so "-20" reads as "-" followed by
    // money(20), in the text and in the spoken name. The date in that name is taken from the row's
    // own text, which keeps its format out of this check.
    EXPECT_EQ(m_view.text(u"budget-transaction-amount"_s), u"-"_s + money(20));
    EXPECT_EQ(m_view.accessibleName(u"budget-transaction-row"_s),
              u"Harbour Fresh Produce, "_s + m_view.text(u"budget-transaction-date"_s) + u", -"_s
                      + money(20));
    // The link says its row; the row is not heard a second time.
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    // The press lands on the row, yet it is the link around it that has to act.
    m_view.click(u"budget-transaction-row"_s);
    ASSERT_TRUE(TransactionInspector::shared()->transaction());
    EXPECT_EQ(TransactionInspector::shared()->transaction()->id, u"tx-9"_s);
    // The inspector is shared beyond this test, so it is emptied; otherwise tx-9 would still be
    // open for whatever uses it next.
    TransactionInspector::shared()->setTransaction(std::nullopt);
}

// A plan screen showing a banner while it has something to announce, and removing it when the
// banner asks to go, as the screen does; `shownAgain` shows a new banner after the first went.
const QByteArray planScreen = R"(
    import QtQuick
    import Pelfin
    Item {
        id: screen
        property bool showing: true
        property int dismissals: 0
        Loader {
            active: screen.showing
            width: 420
            sourceComponent: BudgetXPBanner {
                xp: 25
                onDismiss: {
                    screen.dismissals += 1
                    screen.showing = false
                }
            }
        }
    })";

TEST_F(BudgetViewsTest, aBannerLeftAloneAsksToGoOnceFourSecondsAfterItCame)
{
    ASSERT_TRUE(m_view.load(u"BudgetWinBanner"_s, {{u"category"_s, u"Groceries"_s}}));
    EXPECT_EQ(m_view.text(u"budget-banner-title"_s), u"Groceries – Under Budget!"_s);

    QQuickItem *view = m_view.loadSource(planScreen, {}, {420, 200});
    ASSERT_TRUE(view);
    EXPECT_EQ(m_view.text(u"budget-banner-title"_s), u"+25 XP earned!"_s);
    // 3999 ms and then 1 ms close in on the limit from both sides: nothing at 3999, one dismissal
    // at exactly 4000.
    m_displayTime.advance(3999ms);
    EXPECT_EQ(view->property("dismissals").toInt(), 0);
    m_displayTime.advance(1ms);
    EXPECT_EQ(view->property("dismissals").toInt(), 1);
    EXPECT_FALSE(m_view.find(u"budget-banner-title"_s)) << "the screen removed it";
    // A timer still running or repeating would raise the count within this hour. The count is kept
    // on the screen because the banner itself no longer exists.
    m_displayTime.advance(1h);
    EXPECT_EQ(view->property("dismissals").toInt(), 1);
}

TEST_F(BudgetViewsTest, aClosedBannersTimeNeverClosesTheBannerShownAfterIt)
{
    QQuickItem *view = m_view.loadSource(planScreen, {}, {420, 200});
    ASSERT_TRUE(view);
    m_view.click(u"budget-banner-close"_s);
    ASSERT_EQ(view->property("dismissals").toInt(), 1);

    // The first banner's four seconds would end at 4 s. The second one comes at 2 s and is due at
    // 6 s, so at 4 s a timer left over from the first would close it and make the count 2.
    m_displayTime.advance(2s);
    view->setProperty("showing", true);
    m_view.settle();
    m_displayTime.advance(2s);
    EXPECT_EQ(view->property("dismissals").toInt(), 1) << "the first banner's time is over";
    EXPECT_TRUE(view->property("showing").toBool());
    m_view.click(u"budget-banner-close"_s);
    EXPECT_EQ(view->property("dismissals").toInt(), 2);
}

TEST_F(BudgetViewsTest, badgesAndHistoryRowsWordTheirStatus)
{
    ASSERT_TRUE(m_view.load(u"StatusBadge"_s, {{u"status"_s, u"pending"_s}}));
    EXPECT_EQ(m_view.accessibleName(u"status-badge"_s), u"In Progress"_s);
    // The badge already loaded is reworded by the switch. English is set again afterwards because
    // the history row's month and status are checked in English.
    useLanguage(u"es"_s);
    EXPECT_EQ(m_view.accessibleName(u"status-badge"_s), u"En curso"_s);
    useLanguage(u"en"_s);

    // 120 against 100 is a ratio of 1.2: the amounts are shown as they are, while the bar stops at
    // ten full segments and turns red.
    BudgetPeriod over {u"p-1"_s, u"b-1"_s, u"2025-03-01"_s, u"2025-03-31"_s, u"120"_s,
                       u"100"_s, 25,       u"over"_s};
    ASSERT_TRUE(m_view.load(u"HistoryRow"_s,
                            {{u"period"_s, QVariant::fromValue(over)}, {u"width"_s, 400}},
                            {420, 120}));
    EXPECT_EQ(m_view.text(u"history-month"_s), u"March 2025"_s);
    EXPECT_EQ(m_view.accessibleName(u"history-status"_s), u"Over budget"_s);
    EXPECT_EQ(m_view.text(u"history-amounts"_s), money(120) + u" / "_s + money(100));
    // The parentheses make ten entries of 1; braces would make a list of two entries, 10 and 1.
    expectFills(QList<qreal>(10, 1));
    EXPECT_EQ(m_view.accessibleName(u"xp-badge"_s), u"+25 XP"_s);
    EXPECT_EQ(m_view.find(u"spend-bar"_s)->property("color").value<QColor>(),
              Theme::shared()->palette().systemRed);
}

} // namespace
