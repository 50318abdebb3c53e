/*
 * Builds the answer from its one member, decoded as a list.
 */
#include "Models/TransactionTagsResponse.h"

#include "Platform/Decoder.h"

TransactionTagsResponse TransactionTagsResponse::decode(const Decoder &decoder)
{
    return {decoder.decode<QList<TransactionTagRef>>("tags")};
}
