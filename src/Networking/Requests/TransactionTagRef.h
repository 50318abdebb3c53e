// A tag as a transaction carries it.
#pragma once

#include <QString>

class Decoder;

struct TransactionTagRef
{
    QString id;
    QString name;

    // Both "id" and "name" are required texts.
    static TransactionTagRef decode(const Decoder &decoder);

    friend bool operator==(const TransactionTagRef &, const TransactionTagRef &) = default;
};
