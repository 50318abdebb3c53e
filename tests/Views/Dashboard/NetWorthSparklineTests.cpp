/*
 * Drives the net worth sparkline with mouse events in a window and checks which point it selects,
 * when its marker shows and what a screen reader hears. Tests load the card with a list of points,
 * act through the fixture's helpers and read the outcome from the card's `selected` property,
 * which the chart's change handler fills. A press starts a selection, a move carries it along and
 * a release clears it, so tests that press also release. One test builds a bare plot without a
 * view, and the last one renders the change pill instead of the chart.
 */
#include "Views/ViewTest.h"

#include "Models/NetWorthPoint.h"
#include "TestSupport/RunTask.h"
#include "Views/Components/SparklinePlot.h"

#include <QDate>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

// The date stays text and is not checked here, so a test can also hand over one that is no date,
// such as "someday".
NetWorthPoint point(const QString &date, double netWorth)
{
    return {date, netWorth};
}

// A home screen's card: the sparkline, in a plot 300 wide, tells the screen what it selects.
const QByteArray card = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        id: card
        property var points: null
        property var selected: null
        width: 300
        height: 64
        color: Theme.palette.surface
        NetWorthSparkline {
            anchors.fill: parent
            points: card.points
            trendColor: Theme.palette.brand
            onSelectedPointChanged: card.selected = selectedPoint
        }
    })";

// Holds the steps the sparkline tests share. The card is 300 pixels wide, so the x given to
// `press`, `move` and `release` can be read as a place on the date axis: with first and last
// points on 1 and 3 March, x 150 is 2 March.
class NetWorthSparklineTest : public ViewTest
{
protected:
    // The points go in as the root's initial `points` property, in the order given, and reach the
    // chart through the card's binding. Each call loads the card anew, so a test that calls it
    // twice must use the item returned last.
    QQuickItem *loadCard(const QList<NetWorthPoint> &points)
    {
        return m_view.loadSource(card, {{u"points"_s, QVariant::fromValue(points)}}, {300, 64});
    }

    // Searches the chart's descendants on each call instead of keeping a pointer, so after a
    // second `loadCard` it does not return the plot of the earlier card.
    SparklinePlot *plot()
    {
        return m_view.find(u"net-worth-sparkline"_s)->findChild<SparklinePlot *>();
    }

    // What the screen would set when something else chooses a point.
    void select(const NetWorthPoint &point)
    {
        // Writes to the chart itself and not to the card, so the value still has to travel through
        // `onSelectedPointChanged` before `selectedDate` can see it.
        m_view.find(u"net-worth-sparkline"_s)
                ->setProperty("selectedPoint", QVariant::fromValue(point));
        m_view.settle();
    }

    std::optional<QString> selectedDate(QQuickItem *view)
    {
        // Expects the card's root, where `selected` is declared. QML's undefined arrives as an
        // invalid variant and its null as a null one; both count as no selection, which keeps them
        // apart from a point whose date is empty.
        const QVariant selected = view->property("selected");
        if (!selected.isValid() || selected.isNull())
            return std::nullopt;
        return selected.value<NetWorthPoint>().date;
    }

    void press(qreal x)
    {
        // The y of 32 is half the card's height of 64, and x is cut to a whole pixel.
        QTest::mousePress(&m_view.window(), Qt::LeftButton, {}, QPoint(int(x), 32));
    }
    void move(qreal x) { QTest::mouseMove(&m_view.window(), QPoint(int(x), 32)); }
    void release(qreal x)
    {
        QTest::mouseRelease(&m_view.window(), Qt::LeftButton, {}, QPoint(int(x), 32));
    }
};

TEST_F(NetWorthSparklineTest, aPressSelectsTheNearestDateAndTheEarlierOfTwoEquallyNearOnes)
{
    // 1, 3 and 5 March across 300 pixels: 2 March is at 75, as near to the 1st as to the 3rd.
    QQuickItem *view = loadCard({point(u"2025-03-03"_s, 1100), point(u"2025-03-01"_s, 1000),
                                 point(u"2025-03-05"_s, 900)});
    ASSERT_TRUE(view);
    // The points are handed over out of order but lie by date: the 1st at 0, the 3rd at 150, the
    // 5th at 300. So x 10 is nearest the 1st, x 80 is 70 from the 3rd against 80 from the 1st, and
    // x 299 is nearest the 5th.
    const struct
    {
        qreal x;
        QString date;
    } cases[] = {{10, u"2025-03-01"_s},
                 {75, u"2025-03-03"_s},
                 {80, u"2025-03-03"_s},
                 {225, u"2025-03-03"_s},
                 {299, u"2025-03-05"_s}};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.x);
        press(testCase.x);
        EXPECT_EQ(selectedDate(view), testCase.date) << "selected on the press, without moving";
        EXPECT_TRUE(plot()->hasMarker());
        // Ends this press before the next case, so that each case starts with a fresh press and
        // not in the middle of a drag.
        release(testCase.x);
    }
}

TEST_F(NetWorthSparklineTest, theSelectionFollowsADragAndFadesOutOverAFifthOfASecondOnRelease)
{
    QQuickItem *view = loadCard({point(u"2025-03-01"_s, 1000), point(u"2025-03-02"_s, 1040),
                                 point(u"2025-03-03"_s, 990)});
    ASSERT_TRUE(view);
    QQuickItem *marker = m_view.find(u"net-worth-marker"_s);
    EXPECT_EQ(marker->opacity(), 0);
    press(5);
    EXPECT_EQ(selectedDate(view), u"2025-03-01"_s);
    EXPECT_EQ(marker->opacity(), 1) << "shown at once";
    move(150);
    EXPECT_EQ(selectedDate(view), u"2025-03-02"_s);
    // The marker's own x and the position the plot reports add up to where it is seen. The middle
    // of three days is at 150, and one pixel of difference is allowed.
    EXPECT_NEAR(marker->x() + plot()->markerPosition().x(), 150, 1);
    m_view.screenshot(u"NetWorthSparkline-selected"_s);

    // Timed from before the release that starts the fade: a busy machine may pause this test
    // after the release for as long as the fade lasts, but the fade never ends sooner than that.
    QElapsedTimer fading;
    fading.start();
    release(150);
    // The selection is gone as soon as the button is up, while the marker is still visible; the
    // two must not be tied to the same moment.
    EXPECT_FALSE(selectedDate(view));
    EXPECT_GT(marker->opacity(), 0) << "the marker fades rather than vanishing";
    ASSERT_TRUE(runUntil([&] { return marker->opacity() == 0; }));
    // In milliseconds, and below the 200 that the test's name gives for the fade, so the check
    // does not hang on the exact length.
    EXPECT_GE(fading.elapsed(), 150);
}

TEST_F(NetWorthSparklineTest, aOnePointSeriesIsSelectedFromAnywhereAndAnEmptyOneSelectsNothing)
{
    QQuickItem *view = loadCard({point(u"2025-03-01"_s, 1000)});
    ASSERT_TRUE(view);
    // One point spans no days, so there is no scale to turn x into a date; both edges and the
    // middle must still give that point.
    for (const qreal x : {1.0, 150.0, 298.0}) {
        press(x);
        EXPECT_EQ(selectedDate(view), u"2025-03-01"_s) << x;
        release(x);
    }

    view = loadCard({});
    ASSERT_TRUE(view);
    // Sets a selection first, because without one the check after the press would pass even if the
    // press left an old selection standing.
    select(point(u"2025-03-01"_s, 1));
    press(100);
    EXPECT_FALSE(selectedDate(view));
    release(100);
}

TEST_F(NetWorthSparklineTest, aSelectionWhoseDateIsNotInTheSeriesIsNotMarked)
{
    QQuickItem *view = loadCard({point(u"2025-03-01"_s, 1000), point(u"2025-03-02"_s, 1040)});
    ASSERT_TRUE(view);
    // The worth equals that of the 2 March point, so a marker here would mean that points were
    // matched by amount. The card still learns of the selection; it just is not drawn.
    select(point(u"2025-04-01"_s, 1040));
    EXPECT_EQ(selectedDate(view), u"2025-04-01"_s);
    EXPECT_FALSE(plot()->hasMarker());
    EXPECT_EQ(m_view.find(u"net-worth-marker"_s)->opacity(), 0);
    // The same day as a series point marks it, matched by its text.
    select(point(u"2025-03-02"_s, 1040));
    EXPECT_TRUE(plot()->hasMarker());
}

TEST_F(NetWorthSparklineTest, aPlotWithoutWidthHasNoDateAndKeepsTheSelection)
{
    // Stands outside a view and is never given a size. With no width, x cannot be turned into a
    // date, so `selectAt` must leave the earlier selection alone and `dateAt` must return nothing.
    SparklinePlot plot;
    plot.setPoints(QVariant::fromValue(QList<NetWorthPoint> {point(u"2025-03-01"_s, 1)}));
    plot.setSelectedPoint(QVariant::fromValue(point(u"2025-03-01"_s, 1)));
    plot.selectAt(0);
    EXPECT_EQ(plot.selectedPoint().value<NetWorthPoint>().date, u"2025-03-01"_s);
    EXPECT_FALSE(plot.dateAt(0));
}

TEST_F(NetWorthSparklineTest, aPointWhoseDateDoesNotReadIsNotDrawn)
{
    // Dates count back from today so that an unreadable one taken as today would be the latest
    // point, at the right edge. The press at 299 would then select "someday"; getting yesterday
    // shows that it was left out.
    const auto daysAgo = [](int days) {
        return QDate::currentDate().addDays(-days).toString(u"yyyy-MM-dd"_s);
    };
    QQuickItem *view
            = loadCard({point(daysAgo(2), 5), point(u"someday"_s, 7), point(daysAgo(1), 6)});
    ASSERT_TRUE(view);
    press(299);
    EXPECT_EQ(selectedDate(view), daysAgo(1));
    release(299);
}

// The chart says where the series starts and ends, by date whatever order the points came in,
// in the chosen language; a chart without points says nothing.
TEST_F(NetWorthSparklineTest, aScreenReaderHearsTheSeriesFromItsFirstDayToItsLast)
{
    // The last day comes first in the list and the lowest worth falls in the middle, so a sentence
    // built from list order or from the smallest amount would not match.
    const QList<NetWorthPoint> points {point(u"2026-03-31"_s, 30822.58),
                                       point(u"2026-03-01"_s, 30000),
                                       point(u"2026-03-15"_s, 29000.5)};
    const struct
    {
        QString language;
        QString spoken;
    } cases[] = {
            {u"en"_s, u"From $30,000.00 on Mar 1 to $30,822.58 on Mar 31"_s},
            {u"es"_s, u"De $30,000.00 el 1 mar a $30,822.58 el 31 mar"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.language.toStdString());
        useLanguage(testCase.language);
        ASSERT_TRUE(loadCard(points));
        EXPECT_EQ(m_view.heardName(u"net-worth-sparkline"_s), testCase.spoken);
    }
    ASSERT_TRUE(loadCard({}));
    EXPECT_EQ(m_view.accessibleName(u"net-worth-sparkline"_s), QString());
}

// The digits read the same in every language; the percent sign stands as each language writes it.
TEST_F(NetWorthSparklineTest, theChangePillReadsInThePercentStyleOfEachLanguage)
{
    // Covers rounding to one decimal, 2.46 to 2.5 and -3.21 to -3.2, and zero, which takes the
    // plus sign and the upward arrow. The Spanish texts have a no-break space before the percent
    // sign, so an ordinary space would fail the comparison.
    const struct
    {
        double percent;
        bool isPositive;
        QString english;
        QString spanish;
        QString arrow;
    } cases[] = {{2.46, true, u"+2.5%"_s, u"+2.5\u00a0%"_s, u"arrow.up.right"_s},
                 {-3.21, false, u"-3.2%"_s, u"-3.2\u00a0%"_s, u"arrow.down.right"_s},
                 {0, true, u"+0.0%"_s, u"+0.0\u00a0%"_s, u"arrow.up.right"_s}};
    for (const QString &language : {u"en"_s, u"es"_s}) {
        useLanguage(language);
        for (const auto &testCase : cases) {
            SCOPED_TRACE(testCase.percent);
            ASSERT_TRUE(m_view.load(u"NetWorthChangePill"_s,
                                    {{u"changePercent"_s, testCase.percent},
                                     {u"isPositive"_s, testCase.isPositive}}));
            EXPECT_EQ(m_view.text(u"net-worth-change-text"_s),
                      language == u"es"_s ? testCase.spanish : testCase.english);
            EXPECT_EQ(m_view.find(u"net-worth-change-arrow"_s)->property("name").toString(),
                      testCase.arrow);
            // Compares with the shared theme's palette, so a change of the brand or danger colour
            // needs no change here.
            EXPECT_EQ(m_view.find(u"net-worth-change-text"_s)->property("color").value<QColor>(),
                      testCase.isPositive ? Theme::shared()->palette().brand
                                          : Theme::shared()->palette().danger);
        }
    }
}

} // namespace
