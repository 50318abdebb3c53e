#include "Models/TransactionRoundup.h"

#include "Platform/Decoder.h"
#include "Platform/TextPool.h"

TransactionRoundup TransactionRoundup::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("amount"), TextPool::share(decoder.decode<QString>("currency")),
            decoder.decode<bool>("invested")};
}
