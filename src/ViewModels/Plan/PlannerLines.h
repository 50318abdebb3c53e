// The rows of the planner's table cards, drawn as they stand: the formatted figures, the excess
// colour and whether a divider follows. A row's key is its place in the service's list, since
// several lines may share one identity ("uncategorised").
#pragma once

#include "Models/PeriodOverview.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Plan/PlannerRow.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>

struct PlannerLineRow
{
    int id = 0;
    QString icon;
    QColor iconColor;
    QString label;
    // Empty for one line.
    QString detail;
    QString projected;
    QString actual;
    QString excess;
    // A PlannerExcessTone.
    int excessTone = 0;
    bool showChevron = false;
    bool showsDivider = false;
    QString accessibleText;

    static PlannerLineRow make(int position, const PlannerRow &row, bool showsDivider,
                               const PlannerMoney &money);
    static std::array<ListRole<PlannerLineRow>, 12> roles();
};

struct PlannerBillRow
{
    int id = 0;
    QString billID;
    QString icon;
    QString merchantName;
    bool detected = false;
    QString dueLine;
    QString amount;
    bool showsDivider = false;
    QString accessibleText;

    static PlannerBillRow make(int position, const PeriodUpcomingBill &bill, bool showsDivider,
                               const PlannerMoney &money);
    static std::array<ListRole<PlannerBillRow>, 9> roles();
};

namespace PlannerLines {

QList<PlannerLineRow> income(const PeriodOverview &overview, const PlannerMoney &money);
QList<PlannerLineRow> budgets(const PeriodOverview &overview, const PlannerMoney &money);
QList<PlannerLineRow> otherSpending(const PeriodOverview &overview, const PlannerMoney &money);
QList<PlannerBillRow> bills(const PeriodOverview &overview, const PlannerMoney &money);

} // namespace PlannerLines
