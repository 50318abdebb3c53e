/*
 * Reads a region and writes it back under the same three keys, so toJson() output has the members
 * decode() requires.
 */
#include "Models/BankRegion.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

BankRegion BankRegion::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("code"), decoder.decode<QString>("name"),
            decoder.decode<QString>("flag")};
}

JsonBody BankRegion::toJson() const
{
    return JsonBody().set("code", code).set("name", name).set("flag", flag);
}
