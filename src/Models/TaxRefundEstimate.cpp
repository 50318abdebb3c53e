/*
 * Reads a refund estimate and words the line that says what it rests on. The income, rate and
 * boost figures may be missing without failing the decode. basisText takes only the income's
 * source from the estimate; both figures come from its caller.
 */
#include "Models/TaxRefundEstimate.h"

#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

TaxRefundEstimate TaxRefundEstimate::decode(const Decoder &decoder)
{
    return {.occupation = decoder.decode<QString>("occupation"),
            .fyStart = decoder.decode<QString>("fyStart"),
            .fyEnd = decoder.decode<QString>("fyEnd"),
            .groups = decoder.decode<QList<TaxDeductionGroup>>("groups"),
            .totalCandidates = decoder.decode<QString>("totalCandidates"),
            .monthsCovered = decoder.decode<int>("monthsCovered"),
            .grossIncomeEstimate = decoder.decodeIfPresent<QString>("grossIncomeEstimate"),
            .grossIncomeSource = decoder.decodeIfPresent<QString>("grossIncomeSource"),
            .marginalRatePct = decoder.decodeIfPresent<QString>("marginalRatePct"),
            .refundBoostEstimate = decoder.decodeIfPresent<QString>("refundBoostEstimate"),
            .pickedCount = decoder.decodeIfPresent<int>("pickedCount"),
            .disclaimer = decoder.decode<QString>("disclaimer")};
}

QString TaxRefundEstimate::basisText(const QString &income, const QString &marginalRate) const
{
    // A missing source, or one other than "entered", gets the second text, which marks the income
    // as estimated with "~".
    if (grossIncomeSource == u"entered"_s) {
        // Both values go into one arg call, so a "%" sequence inside the income is not filled in
        // with the rate. In English, "$85,000" and "32.5%" give "Based on $85,000 from the pays
        // you entered · 32.5% marginal rate".
        return AppLanguage::localized("Based on %1 from the pays you entered · %2 marginal rate")
                .arg(income, marginalRate);
    }
    return AppLanguage::localized("Based on ~%1 estimated income · %2 marginal rate")
            .arg(income, marginalRate);
}
