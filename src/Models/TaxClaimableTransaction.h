// A transaction that may be claimable as a work expense, identified by its id.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct TaxClaimableTransaction
{
    QString id;
    // "yyyy-MM-dd".
    QString date;
    QString name;
    // A decimal amount as text.
    QString amount;
    QString currency;
    // The kind the user picked it as; none while it is not picked.
    std::optional<QString> kind;
    std::optional<QString> suggestedKind;

    static TaxClaimableTransaction decode(const Decoder &decoder);

    friend bool operator==(const TaxClaimableTransaction &, const TaxClaimableTransaction &)
            = default;
};
