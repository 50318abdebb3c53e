// The words and colours of a closed period's status ("under", "met", "over", "pending" or any
// text the service adds). The badge of a period's detail and the rows of a budget's history word
// them differently. Keys are compared exactly; any other key is shown as unknownStatusLabel() in
// the secondary colour.
#pragma once

#include "Shared/Palette.h"

#include <QColor>
#include <QString>

// "Under", "Met", "Over", "In Progress"; green, green, the desktop's red, orange.
QString periodStatusBadgeLabel(const QString &status);
QColor periodStatusBadgeColor(const QString &status, const Palette &palette);

// "Under budget", "Met budget", "Over budget", "In Progress"; green, green, the desktop's red, and
// the secondary colour for a pending period.
QString periodStatusHistoryLabel(const QString &status);
QColor periodStatusHistoryColor(const QString &status, const Palette &palette);
