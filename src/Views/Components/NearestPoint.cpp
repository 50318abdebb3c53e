/*
 * Finds the nearest value in one linear pass.
 */
#include "Views/Components/NearestPoint.h"

#include <cmath>

std::optional<qsizetype> nearestIndex(const QList<double> &values, double target)
{
    std::optional<qsizetype> nearest;
    double nearestDistance = 0;
    for (qsizetype index = 0; index < values.size(); ++index) {
        const double distance = std::abs(values[index] - target);
        // While `nearest` is unset the first value is taken; after that, 1 and 3 around target 2
        // give index 0.
        if (!nearest || distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}
