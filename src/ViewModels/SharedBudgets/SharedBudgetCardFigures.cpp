/*
 * Turns a budget summary into the ready texts and bar values of its row and tile. from() settles
 * first whether the budget is over its limit, since the tone and the progress text depend on it,
 * then formats the amounts and builds the combined lines from them. values() hands the same fields
 * to the view as a map.
 */
#include "ViewModels/SharedBudgets/SharedBudgetCardFigures.h"

#include "Models/PeriodKeys.h"
#include "Shared/AppLanguage.h"
#include "Shared/CategoryName.h"
#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

bool isSharedBudgetOverLimit(const SharedBudgetSummary &budget)
{
    // Strictly below: 500 spent of a limit of 500 is not over yet.
    return sharedBudgetAmountOrZero(budget.limit) < sharedBudgetAmountOrZero(budget.spent);
}

SharedBudgetCardFigures SharedBudgetCardFigures::from(const SharedBudgetSummary &budget)
{
    SharedBudgetCardFigures figures;
    figures.isOver = isSharedBudgetOverLimit(budget);
    // Being over the limit wins whatever the percentage says. Otherwise 79 is on track and 80 is
    // already near the limit.
    figures.tone = figures.isOver     ? SharedBudgetTone::over
            : budget.percentUsed < 80 ? SharedBudgetTone::onTrack
                                      : SharedBudgetTone::nearLimit;
    // 45 gives 0.45, and 130 is held at 1.0 so the bar never outgrows its track.
    figures.fill = std::clamp(budget.percentUsed / 100.0, 0.0, 1.0);
    figures.spentText
            = sharedBudgetMoneyText(sharedBudgetAmountMagnitude(budget.spent), budget.currency);
    figures.limitText
            = sharedBudgetMoneyText(sharedBudgetAmountMagnitude(budget.limit), budget.currency);
    figures.amountsText
            = AppLanguage::localized("%1 of %2").arg(figures.spentText, figures.limitText);
    figures.ofLimitText = AppLanguage::localized("of %1").arg(figures.limitText);
    figures.progressText
            = sharedBudgetProgressText(budget.percentUsed, budget.daysLeft, figures.isOver);
    figures.peopleText = sharedBudgetPeopleText(budget.memberCount);

    // A category without a listed name appears as its raw value, and a budget without a period
    // simply gets a shorter line.
    QStringList details {
            CategoryName::ListedNames::shared()->name(budget.category).value_or(budget.category)};
    if (budget.period)
        details.append(periodTypeLabel(*budget.period));
    details.append(figures.peopleText);
    figures.detailLine = details.join(u", "_s);
    return figures;
}

QVariantMap SharedBudgetCardFigures::values() const
{
    // The view compares these strings, so renaming one means changing its readers too.
    const QString toneName = tone == SharedBudgetTone::over ? u"over"_s
            : tone == SharedBudgetTone::nearLimit           ? u"nearLimit"_s
                                                            : u"onTrack"_s;
    return {{u"isOver"_s, isOver},
            {u"tone"_s, toneName},
            {u"fill"_s, fill},
            {u"spentText"_s, spentText},
            {u"limitText"_s, limitText},
            {u"amountsText"_s, amountsText},
            {u"ofLimitText"_s, ofLimitText},
            {u"progressText"_s, progressText},
            {u"peopleText"_s, peopleText},
            {u"detailLine"_s, detailLine}};
}
