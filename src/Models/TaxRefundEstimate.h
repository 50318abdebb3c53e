// The refund that the work expenses found could add, for the user's recorded occupation. Amounts
// and the marginal rate are decimal texts.
#pragma once

#include "Models/TaxDeductionGroup.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct TaxRefundEstimate
{
    QString occupation;
    QString fyStart;
    QString fyEnd;
    QList<TaxDeductionGroup> groups;
    QString totalCandidates;
    // Months of the financial year the service could see transactions for.
    int monthsCovered = 0;
    std::optional<QString> grossIncomeEstimate;
    // "entered" when the income comes from the pays the user entered.
    std::optional<QString> grossIncomeSource;
    // In percent, without the sign.
    std::optional<QString> marginalRatePct;
    std::optional<QString> refundBoostEstimate;
    std::optional<int> pickedCount;
    QString disclaimer;

    static TaxRefundEstimate decode(const Decoder &decoder);

    // What the estimate rests on, in the chosen language: the income comes already formatted as an
    // amount, the rate as a percentage ("32.5%").
    QString basisText(const QString &income, const QString &marginalRate) const;
};
