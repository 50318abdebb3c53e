/*
 * Turns a budget's detail into the finished texts, bar fraction and tone of its summary card.
 * from() reads the three amounts first, with unreadable text counting as 0, and derives the rest
 * from them and from the service's percentage and day count. values() then hands the result to QML
 * as a map, with the tone as a name. The texts are in the language of the call, so a language
 * change needs a new card.
 */
#include "ViewModels/SharedBudgets/SharedBudgetSummaryCard.h"

#include "Models/PeriodKeys.h"
#include "Models/ServerDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/BudgetCategory.h"
#include "Shared/CategoryName.h"
#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString toneName(SharedBudgetTone tone)
{
    switch (tone) {
    case SharedBudgetTone::onTrack:
        return u"onTrack"_s;
    case SharedBudgetTone::nearLimit:
        return u"nearLimit"_s;
    case SharedBudgetTone::over:
        return u"over"_s;
    }
    // Reached only by a value outside the enumerators; without it the function would end without a
    // return for such a value.
    return u"onTrack"_s;
}

} // namespace

SharedBudgetSummaryCard SharedBudgetSummaryCard::from(const SharedBudgetDetail &detail)
{
    const Decimal spent = sharedBudgetAmountOrZero(detail.spent);
    const Decimal limit = sharedBudgetAmountOrZero(detail.limit);
    const Decimal remaining = sharedBudgetAmountOrZero(detail.remaining);
    // Compares the amounts rather than the percentage, and strictly: spending exactly the limit is
    // not over, while 100.01 of 100 is, even if percentUsed says 100.
    const bool isOver = limit < spent;
    const auto category = BudgetCategory::matching(detail.category);

    SharedBudgetSummaryCard card;
    card.categoryName
            = CategoryName::ListedNames::shared()->name(detail.category).value_or(detail.category);
    card.categorySymbol = category ? category->symbolName() : u"creditcard.fill"_s;
    card.spentText = sharedBudgetMoneyText(spent, detail.currency);
    card.limitLine = AppLanguage::localized("spent of %1, everyone together")
                             .arg(sharedBudgetMoneyText(limit, detail.currency));
    // The floating divisor avoids integer division: 45 gives 0.45, and 130 is held at 1.0 so that
    // the bar never exceeds its full length.
    card.barFraction = std::clamp(detail.percentUsed / 100.0, 0.0, 1.0);
    // Over wins whatever the percentage; otherwise 79 is still on track and 80 is already near the
    // limit.
    card.tone = isOver                ? SharedBudgetTone::over
            : detail.percentUsed < 80 ? SharedBudgetTone::onTrack
                                      : SharedBudgetTone::nearLimit;
    // The sign of the remaining amount picks the wording and the money text drops it, so -15 reads
    // as 15 over and 0 as 0 left.
    card.statusText = (remaining.isNegative() ? AppLanguage::localized("%1 over")
                                              : AppLanguage::localized("%1 left"))
                              .arg(sharedBudgetMoneyText(remaining, detail.currency));
    card.caption = sharedBudgetProgressText(detail.percentUsed, detail.daysLeft, isOver);
    card.periodLine
            = AppLanguage::localized("%1 budget, %2 to %3")
                      .arg(periodTypeLabel(detail.period), formatServerDate(detail.periodStart),
                           formatServerDate(detail.periodEnd));
    // With a count of 0 the note stays empty.
    if (detail.unconvertedCount >= 1)
        card.unconvertedNote = AppLanguage::localizedPlural(
                "%n transactions are left out because there is no exchange rate for them yet.",
                detail.unconvertedCount);
    return card;
}

// The keys are the names QML reads, so renaming one means changing its readers too.
QVariantMap SharedBudgetSummaryCard::values() const
{
    return {{u"categoryName"_s, categoryName}, {u"categorySymbol"_s, categorySymbol},
            {u"spentText"_s, spentText},       {u"limitLine"_s, limitLine},
            {u"barFraction"_s, barFraction},   {u"tone"_s, toneName(tone)},
            {u"statusText"_s, statusText},     {u"caption"_s, caption},
            {u"periodLine"_s, periodLine},     {u"unconvertedNote"_s, unconvertedNote}};
}
