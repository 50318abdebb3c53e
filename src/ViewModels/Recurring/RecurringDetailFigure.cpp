/*
 * Builds one to three figures for a charge, always starting with the occurrences. An amount that
 * is not known is left out of the list, not given as zero, so the number of rows varies.
 */
#include "ViewModels/Recurring/RecurringDetailFigure.h"

#include "Shared/AppLanguage.h"
#include "Shared/WireMoney.h"

using namespace Qt::StringLiterals;

QList<RecurringDetailFigure>
RecurringDetailFigure::figures(const RecurringExpense &expense, qsizetype loadedTransactions,
                               const std::optional<Decimal> &totalSpent)
{
    // Only a missing count falls back to the loaded transactions; a count of 0 from the service is
    // kept as 0.
    const qint64 occurrences = expense.occurrenceCount.value_or(int(loadedTransactions));
    // The same number is worded twice: 12 gives "12×" for the screen, and the plural lookup picks
    // the form that fits 12 for the reader.
    QList<RecurringDetailFigure> figures {{u"occurrences"_s, AppLanguage::localized("Occurrences"),
                                           AppLanguage::localized("%1×").arg(occurrences),
                                           AppLanguage::localizedPlural("%n times", occurrences),
                                           0}};
    // The two empty texts leave `count` and `spokenCount` blank, which marks the row as an amount.
    // The value stays a Decimal until this last step into a double.
    if (const std::optional<Decimal> annual = WireMoney::read(expense.annualTotal))
        figures.append({u"annualTotal"_s,
                        AppLanguage::localized("Annual total"),
                        {},
                        {},
                        annual->toDouble()});
    if (totalSpent)
        figures.append({u"totalSpent"_s,
                        AppLanguage::localized("Total spent"),
                        {},
                        {},
                        totalSpent->toDouble()});
    return figures;
}

std::array<ListRole<RecurringDetailFigure>, 5> RecurringDetailFigure::roles()
{
    return {listRole<&RecurringDetailFigure::id>("id"),
            listRole<&RecurringDetailFigure::caption>("caption"),
            listRole<&RecurringDetailFigure::count>("count"),
            listRole<&RecurringDetailFigure::spokenCount>("spokenCount"),
            listRole<&RecurringDetailFigure::amount>("amount")};
}
