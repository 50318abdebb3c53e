/*
 * Builds the short phrases that describe a shared budget: its progress, the user's share, its
 * people and a title for choosing among several. Each text is put together from localized pieces
 * at the call, and nothing is kept between calls. The choice title builds on the distinguishing
 * details, which in turn use the people text.
 */
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

#include "Models/PeriodKeys.h"
#include "Shared/AppLanguage.h"
#include "Shared/BlankText.h"
#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"

using namespace Qt::StringLiterals;

QString sharedBudgetProgressText(int percentUsed, int daysLeft, bool isOver)
{
    // Asked before the percentage, so a budget the caller calls over reads as over even at 99
    // percent.
    if (isOver)
        return AppLanguage::localizedPlural("Over budget, %n days left", daysLeft);
    if (percentUsed < 100)
        return AppLanguage::localizedPlural("%1 percent used, %n days left", daysLeft)
                .arg(QString::number(percentUsed));
    return AppLanguage::localizedPlural("Limit reached, %n days left", daysLeft);
}

QString sharedBudgetShareNote(const std::optional<QString> &name, const QString &categoryLabel)
{
    const QString yourShare = AppLanguage::localized("your share");
    const QStringView trimmed = name ? BlankText::trimmed(*name) : QStringView();
    // A missing name, one of spaces alone and one equal to the label all give the short note.
    if (trimmed.isEmpty() || trimmed == categoryLabel)
        return yourShare;
    return categoryLabel + u", "_s + yourShare;
}

QString sharedBudgetPeopleText(int count)
{
    return AppLanguage::localizedPlural("%n people", count);
}

QStringList sharedBudgetDistinguishingDetails(const SharedBudgetSummary &budget)
{
    QStringList details;
    if (budget.period)
        details.append(periodTypeLabel(*budget.period));
    details.append(sharedBudgetPeopleText(budget.memberCount));
    if (budget.isOwner)
        details.append(AppLanguage::localized("yours"));
    return details;
}

QString sharedBudgetChoiceTitle(const SharedBudgetSummary &budget,
                                const QList<SharedBudgetSummary> &among)
{
    // Holds the budget itself too when the list contains it, which is why fewer than two entries
    // means the name is already unique.
    QList<SharedBudgetSummary> sameName;
    for (const SharedBudgetSummary &other : among) {
        if (other.name.compare(budget.name, Qt::CaseInsensitive) == 0)
            sameName.append(other);
    }
    if (sameName.size() < 2)
        return budget.name;
    QStringList details = sharedBudgetDistinguishingDetails(budget);
    for (const SharedBudgetSummary &other : std::as_const(sameName)) {
        // The id check keeps the budget from matching itself. Two "Food" budgets with details "3
        // people, yours" and "3 people" differ already; if both read "3 people", the limit is
        // added.
        if (other.id != budget.id && sharedBudgetDistinguishingDetails(other) == details) {
            details.append(
                    AppLanguage::localized("%1 limit")
                            .arg(sharedBudgetMoneyText(sharedBudgetAmountMagnitude(budget.limit),
                                                       budget.currency)));
            // One clash is enough; going on would add the limit again for each further match.
            break;
        }
    }
    return budget.name + u" ("_s + details.join(u", "_s) + u')';
}

QString sharedBudgetsAtLimitText()
{
    return AppLanguage::localized("You are in the most shared budgets you can be.");
}
