/*
 * Reads the pay ledger and can derive a copy with one pay taken out, doing the sum on Decimal
 * values and writing the new total back as text.
 */
#include "Models/TaxPayLedger.h"

#include "Platform/Decimal.h"
#include "Platform/Decoder.h"
#include "Shared/WireMoney.h"

#include <algorithm>

namespace {

Decimal amountOrZero(const QString &text)
{
    return WireMoney::readCountingUnreadableAsZero(text);
}

} // namespace

TaxPayLedger TaxPayLedger::decode(const Decoder &decoder)
{
    return {.fyStart = decoder.decode<QString>("fyStart"),
            .fyEnd = decoder.decode<QString>("fyEnd"),
            .years = decoder.decode<QList<TaxPayYear>>("years"),
            .currency = decoder.decode<QString>("currency"),
            .total = decoder.decode<QString>("total"),
            .pays = decoder.decode<QList<TaxPay>>("pays"),
            .reasons = decoder.decode<QList<TaxPayReason>>("reasons"),
            .id = decoder.decodeIfPresent<QString>("id")};
}

TaxPayLedger TaxPayLedger::removingPay(const QString &payID) const
{
    const auto removed = std::ranges::find(pays, payID, &TaxPay::id);
    if (removed == pays.end())
        return *this;
    // Only the copy is changed, so the caller still holds the full ledger; the iterator found
    // above points into this ledger's list and stays valid while the copy is edited.
    TaxPayLedger without = *this;
    without.id.reset();
    // A total of 5000 less a pay of 1200 leaves 3800; a pay whose amount is unreadable takes
    // nothing off.
    without.total = (amountOrZero(total) - amountOrZero(removed->earned)).normalized().toString();
    without.pays.removeIf([&payID](const TaxPay &pay) { return pay.id == payID; });
    return without;
}
