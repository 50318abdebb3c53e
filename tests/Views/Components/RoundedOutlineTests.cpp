#include "Views/Components/RoundedOutline.h"

#include "TestSupport/QtPrinters.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The outline's centre of curvature for a point: the centre of the corner circle of the quarter
// the point lies in.
QPointF cornerCentre(const QRectF &grown, qreal cornerRadius, const QPointF &point)
{
    return {point.x() < grown.center().x() ? grown.left() + cornerRadius
                                           : grown.right() - cornerRadius,
            point.y() < grown.center().y() ? grown.top() + cornerRadius
                                           : grown.bottom() - cornerRadius};
}

TEST(RoundedOutline, PointsLieOnTheGrownShapeClockwiseWithTheSameCountAtEveryGrowth)
{
    struct Case
    {
        const char *name;
        QRectF rect;
        qreal radius;
        // The radius the corners get, before growing.
        qreal effectiveRadius;
    };
    const Case cases[] {
            {"a card", QRectF(0, 0, 200, 100), 16, 16},
            {"a radius beyond half the shorter side", QRectF(10, 20, 60, 30), 40, 15},
            {"square corners", QRectF(0, 0, 50, 50), 0, 0},
            {"a negative radius", QRectF(0, 0, 50, 50), -4, 0},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const qsizetype count = RoundedOutline::points(testCase.rect, testCase.radius, 0).size();
        EXPECT_EQ(count % 4, 0);
        for (const qreal growth : {-0.4375, 0.0, 0.4375, -3.0}) {
            SCOPED_TRACE(growth);
            const QList<QPointF> points
                    = RoundedOutline::points(testCase.rect, testCase.radius, growth);
            ASSERT_EQ(points.size(), count);
            const QRectF grown = testCase.rect.adjusted(-growth, -growth, growth, growth);
            const qreal cornerRadius = std::max(0.0, testCase.effectiveRadius + growth);
            qreal signedArea = 0;
            for (qsizetype index = 0; index < points.size(); ++index) {
                const QPointF &point = points[index];
                EXPECT_NEAR(QLineF(cornerCentre(grown, cornerRadius, point), point).length(),
                            cornerRadius, 1e-9);
                EXPECT_GE(point.x(), grown.left() - 1e-9);
                EXPECT_LE(point.x(), grown.right() + 1e-9);
                EXPECT_GE(point.y(), grown.top() - 1e-9);
                EXPECT_LE(point.y(), grown.bottom() + 1e-9);
                const QPointF &next = points[(index + 1) % points.size()];
                signedArea += point.x() * next.y() - next.x() * point.y();
            }
            // Clockwise on the screen, where y grows downward, is a positive area.
            EXPECT_GT(signedArea, 0);
            // The polygon fills the shape to within a tenth of a unit along the arcs.
            const qreal shapeArea
                    = grown.width() * grown.height() - (4 - M_PI) * cornerRadius * cornerRadius;
            EXPECT_NEAR(signedArea / 2, shapeArea, 0.1 * 2 * M_PI * cornerRadius + 1e-9);
        }
    }
}

} // namespace
