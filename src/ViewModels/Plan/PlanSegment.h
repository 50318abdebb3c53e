// The segments of the budgets section's screen. The round-ups segment can still arrive from
// storage or from a router request but is never offered: every way into the screen's segment
// other than its picker goes through resolved().
#pragma once

#include "ViewModels/App/TabRouter.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

enum class PlanSegment { budgets, goals, shared, roundups };

namespace PlanSegments {

QString rawValue(PlanSegment segment);
// An exact, case-sensitive match of a raw value, else none.
std::optional<PlanSegment> fromRawValue(QStringView rawValue);
// Budgets, goals, shared, in the picker's order.
const QList<PlanSegment> &offered();
// The segment when offered, else budgets.
PlanSegment resolved(PlanSegment segment);
// The router declares its cases in another order: map by name, never by position.
PlanSegment fromRouter(TabRouter::BudgetsSegment requested);

} // namespace PlanSegments
