/*
 * Takes the first four characters of each date as its year, without parsing the date.
 */
#include "Models/FinancialYearLabel.h"

#include "Shared/AppLanguage.h"

QString financialYearLabel(const QString &fyStart, const QString &fyEnd)
{
    const QString startYear = fyStart.left(4);
    const QString endYear = fyEnd.left(4);
    if (startYear == endYear)
        return startYear;
    return AppLanguage::localized("FY %1–%2").arg(startYear, endYear);
}
