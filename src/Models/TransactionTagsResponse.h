// The answer to adding a tag to a transaction or taking it off: the transaction's whole tag list
// after the change.
#pragma once

#include "Networking/Requests/TransactionTagRef.h"

#include <QList>

class Decoder;

struct TransactionTagsResponse
{
    QList<TransactionTagRef> tags;

    // "tags" is required and may be empty.
    static TransactionTagsResponse decode(const Decoder &decoder);

    friend bool operator==(const TransactionTagsResponse &, const TransactionTagsResponse &)
            = default;
};
