/*
 * Turns chart values into angles by their share of a total: the sum of the positive values for a
 * donut, 100 for a gauge.
 */
#include "Views/Components/ChartArcs.h"

#include <cmath>

QList<DonutSector> donutSectors(const QList<double> &values)
{
    double sum = 0;
    for (const double value : values) {
        if (value > 0)
            sum += value;
    }
    QList<DonutSector> sectors;
    // An infinite sum would make the shares zero or NaN.
    if (!(sum > 0) || !std::isfinite(sum))
        return sectors;
    double angle = 0;
    for (qsizetype index = 0; index < values.size(); ++index) {
        if (!(values[index] > 0))
            continue;
        // Values 1, 0, 3 give index 0 sweeping 90 from 0, and index 2 sweeping 270 from 90.
        const double sweep = values[index] / sum * 360;
        sectors.append({index, angle, sweep});
        angle += sweep;
    }
    return sectors;
}

double gaugeSweep(double score, double track)
{
    if (!std::isfinite(score) || std::abs(score) >= 2147483648.0 || score < 0)
        return 0;
    return track * score / 100;
}
