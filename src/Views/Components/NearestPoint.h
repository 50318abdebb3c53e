// Which point of a series a pointer means.
#pragma once

#include <QList>

#include <optional>

// The index of the value nearest to `target`, scanning in the given order (the series need not be
// sorted): a later value wins only when strictly nearer, so the earliest of equally near values
// is chosen. None for an empty series.
std::optional<qsizetype> nearestIndex(const QList<double> &values, double target);
