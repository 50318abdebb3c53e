/*
 * Reads a tag from its decoder, filling the members in declaration order.
 */
#include "Networking/Requests/TransactionTagRef.h"

#include "Platform/Decoder.h"

TransactionTagRef TransactionTagRef::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"), decoder.decode<QString>("name")};
}
