#include "Views/Budgets/BudgetScreens.h"

#include "ViewModels/CppOwnership.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/QmlRecord.h"
#include "ViewModels/ScreenWiring.h"

#include <algorithm>

namespace {

// The record, or none after a warning for anything that is not one.
template<typename Record>
std::optional<Record> requiredRecord(const QObject *owner, const char *name, const QVariant &value)
{
    const auto given = recordFromQml<Record>(owner, name, value);
    if (given && *given)
        return **given;
    if (given)
        qmlWarning(owner) << name << " is required";
    return std::nullopt;
}

} // namespace

BudgetForm *BudgetScreens::form(GamificationViewModel *vm, const QVariant &editing,
                                const QVariant &prefill, QObject *owner)
{
    const auto budget = recordFromQml<CategoryBudget>(owner, "editing", editing);
    const auto suggestion = recordFromQml<BudgetSuggestion>(owner, "prefill", prefill);
    if (!budget || !suggestion)
        return nullptr;
    return keptByCpp(new BudgetForm(vm, *budget, *suggestion,
                                    ScreenWiring<BudgetForm>::dependencies(), owner));
}

BudgetAlertsEditModel *BudgetScreens::alertsEdit(GamificationViewModel *vm, const QVariant &budget,
                                                 QObject *owner)
{
    const auto given = requiredRecord<CategoryBudget>(owner, "budget", budget);
    return given ? keptByCpp(new BudgetAlertsEditModel(vm, *given, owner)) : nullptr;
}

BudgetHistoryModel *BudgetScreens::history(GamificationViewModel *vm, const QVariant &budget,
                                           QObject *owner)
{
    const auto given = requiredRecord<CategoryBudget>(owner, "budget", budget);
    if (!given)
        return nullptr;
    // The list hands its page a new copy of the same budget after every refresh; the page keeps
    // the model it has, which follows the listed budget by itself and holds the running period's
    // transactions it loaded (a new one would stand empty, and the old one stay with the page).
    const auto made = owner ? owner->findChildren<BudgetHistoryModel *>(Qt::FindDirectChildrenOnly)
                            : QList<BudgetHistoryModel *>();
    const auto same = std::find_if(made.cbegin(), made.cend(), [&](BudgetHistoryModel *model) {
        return model->budget().id == given->id;
    });
    return same != made.cend()
            ? *same
            : keptByCpp(new BudgetHistoryModel(
                    vm, *given, ScreenWiring<BudgetTransactionsViewModel>::dependencies(), owner));
}

BudgetPeriodDetailModel *BudgetScreens::periodDetail(const QVariant &period, const QVariant &budget,
                                                     QObject *owner)
{
    const auto givenPeriod = requiredRecord<BudgetPeriod>(owner, "period", period);
    const auto givenBudget = requiredRecord<CategoryBudget>(owner, "budget", budget);
    if (!givenPeriod || !givenBudget)
        return nullptr;
    return keptByCpp(new BudgetPeriodDetailModel(
            *givenPeriod, *givenBudget, ScreenWiring<BudgetTransactionsViewModel>::dependencies(),
            owner));
}
