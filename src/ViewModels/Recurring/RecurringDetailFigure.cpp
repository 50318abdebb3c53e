#include "ViewModels/Recurring/RecurringDetailFigure.h"

#include "Platform/WireNumber.h"
#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

QList<RecurringDetailFigure> RecurringDetailFigure::figures(const RecurringExpense &expense,
                                                            qsizetype loadedTransactions,
                                                            double totalSpent)
{
    const qint64 occurrences = expense.occurrenceCount.value_or(int(loadedTransactions));
    QList<RecurringDetailFigure> figures {{u"occurrences"_s, AppLanguage::localized("Occurrences"),
                                           AppLanguage::localized("%1×").arg(occurrences), 0}};
    const auto annual = expense.annualTotal
            ? WireNumber::parseDouble(QStringView(*expense.annualTotal))
            : std::nullopt;
    if (annual)
        figures.append({u"annualTotal"_s, AppLanguage::localized("Annual total"), {}, *annual});
    figures.append({u"totalSpent"_s, AppLanguage::localized("Total spent"), {}, totalSpent});
    return figures;
}

std::array<ListRole<RecurringDetailFigure>, 4> RecurringDetailFigure::roles()
{
    return {listRole<&RecurringDetailFigure::id>("id"),
            listRole<&RecurringDetailFigure::caption>("caption"),
            listRole<&RecurringDetailFigure::count>("count"),
            listRole<&RecurringDetailFigure::amount>("amount")};
}
