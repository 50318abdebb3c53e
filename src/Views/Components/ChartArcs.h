// The arcs of round charts: the sectors of a donut and the sweep of a gauge. Angles are in
// degrees, clockwise from twelve o'clock, as a reader goes round a dial.
#pragma once

#include <QList>

struct DonutSector
{
    // The position of the value among those given, so the sector keeps its colour.
    qsizetype index = 0;
    double startAngle = 0;
    double sweepAngle = 0;

    friend bool operator==(const DonutSector &, const DonutSector &) = default;
};

// One sector per value above 0, in the given order from twelve o'clock, each as large as its
// share of the sum. A value of 0 or below (or NaN) has no sector and takes no share, so the
// sectors never run backwards however the values come.
QList<DonutSector> donutSectors(const QList<double> &values);

// The progress arc of a gauge whose full `track` (in degrees) stands for 100: a score of 50 sweeps
// half of it. A score above 100 runs past the track's end, as far as it says; a score below 0, or
// one that is not a number a whole-number read-out could show (NaN, infinite, beyond an int),
// sweeps nothing.
double gaugeSweep(double score, double track);
