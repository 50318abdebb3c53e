#include "Views/Components/RoundedOutline.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace RoundedOutline {

QList<QPointF> points(const QRectF &rect, qreal radius, qreal growth)
{
    const qreal baseRadius
            = std::clamp(radius, qreal(0), std::min(rect.width(), rect.height()) / 2);
    // Arcs of about two units a segment stay within a tenth of a unit of the circle.
    const int segments = std::max(1, int(std::ceil(baseRadius * M_PI_2 / 2)));
    const qreal cornerRadius = std::max(qreal(0), baseRadius + growth);
    const QRectF grown = rect.adjusted(-growth, -growth, growth, growth);
    // The centres of the corners' circles, clockwise from the top left, with the angle each arc
    // starts at (y grows downward, so clockwise on screen is increasing angle).
    const struct
    {
        QPointF centre;
        qreal startAngle;
    } corners[] {
            {{grown.left() + cornerRadius, grown.top() + cornerRadius}, M_PI},
            {{grown.right() - cornerRadius, grown.top() + cornerRadius}, 3 * M_PI_2},
            {{grown.right() - cornerRadius, grown.bottom() - cornerRadius}, 0},
            {{grown.left() + cornerRadius, grown.bottom() - cornerRadius}, M_PI_2},
    };
    QList<QPointF> outline;
    outline.reserve(4 * (segments + 1));
    for (const auto &corner : corners) {
        for (int step = 0; step <= segments; ++step) {
            const qreal angle = corner.startAngle + M_PI_2 * step / segments;
            outline.append(corner.centre
                           + QPointF(std::cos(angle), std::sin(angle)) * cornerRadius);
        }
    }
    return outline;
}

} // namespace RoundedOutline
