// One group of possible deductions in a refund estimate, identified by its label.
#pragma once

#include <QString>
#include <QStringList>

class Decoder;

struct TaxDeductionGroup
{
    QString label;
    QString note;
    // A decimal amount as text.
    QString total;
    // How many transactions the group holds.
    int count = 0;
    // A few transaction names of the group.
    QStringList examples;

    static TaxDeductionGroup decode(const Decoder &decoder);

    friend bool operator==(const TaxDeductionGroup &, const TaxDeductionGroup &) = default;
};
