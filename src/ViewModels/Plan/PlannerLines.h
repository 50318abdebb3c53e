// The rows of the planner's table cards, drawn as they stand: the formatted figures, the excess
// colour and whether a divider follows. A row's key is its place in the service's list, since
// several lines may share one identity ("uncategorised").
#pragma once

#include "Models/PeriodOverview.h"
#include "Models/SharedBudgetSummary.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Plan/PlannerDest.h"
#include "ViewModels/Plan/PlannerRow.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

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
    // The PlannerDest the line opens; nothing for an income line.
    QVariant destination;

    static PlannerLineRow make(int position, const PlannerRow &row, bool showsDivider,
                               const PlannerMoney &money,
                               const std::optional<PlannerDest> &destination = std::nullopt);
    static std::array<ListRole<PlannerLineRow>, 13> roles();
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
    // The PlannerDest of the bill's detail.
    QVariant destination;

    static PlannerBillRow make(int position, const PeriodUpcomingBill &bill, bool showsDivider,
                               const PlannerMoney &money);
    static std::array<ListRole<PlannerBillRow>, 10> roles();
};

namespace PlannerLines {

QList<PlannerLineRow> income(const PeriodOverview &overview, const PlannerMoney &money);
// A shared budget's line whose name another listed shared line has too is told apart by the
// details of its budget among `sharedBudgets` (see sharedBudgetChoiceTitle()), after its note.
QList<PlannerLineRow> budgets(const PeriodOverview &overview, const PlannerMoney &money,
                              const QList<SharedBudgetSummary> &sharedBudgets = {});
// Whether two shared budgets' lines of the overview bear one name, case ignored, which only the
// shared budgets' own details tell apart.
bool sharesASharedBudgetName(const PeriodOverview &overview);
QList<PlannerLineRow> otherSpending(const PeriodOverview &overview, const PlannerMoney &money);
QList<PlannerBillRow> bills(const PeriodOverview &overview, const PlannerMoney &money);

} // namespace PlannerLines
