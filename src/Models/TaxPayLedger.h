// The pays the user earned in one financial year, as the service matched them against the
// deposits. Every pay write is answered with the whole ledger.
#pragma once

#include "Models/TaxPay.h"
#include "Models/TaxPayReason.h"
#include "Models/TaxPayYear.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct TaxPayLedger
{
    QString fyStart;
    QString fyEnd;
    // The financial years the user can pick.
    QList<TaxPayYear> years;
    QString currency;
    // The decimal total of the pays, as the service computed it.
    QString total;
    QList<TaxPay> pays;
    // The reasons offered for a difference.
    QList<TaxPayReason> reasons;
    // The service's, kept opaque.
    std::optional<QString> id;

    static TaxPayLedger decode(const Decoder &decoder);

    // The ledger as it looks without the pay, shown while the service removes it: the total less
    // the pay's amount (a total that is no number counts as 0), and no id, since the service has
    // not made this ledger. Unchanged when no pay has that id.
    TaxPayLedger removingPay(const QString &payID) const;

    friend bool operator==(const TaxPayLedger &, const TaxPayLedger &) = default;
};
