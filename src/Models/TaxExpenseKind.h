// A kind of work expense that picked transactions are marked with, identified by its key.
#pragma once

#include <QString>

class Decoder;

struct TaxExpenseKind
{
    // Sent as the kind when picks are saved.
    QString key;
    QString label;
    QString note;

    static TaxExpenseKind decode(const Decoder &decoder);

    friend bool operator==(const TaxExpenseKind &, const TaxExpenseKind &) = default;
};
