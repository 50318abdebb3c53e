/*
 * Reads and writes one catalogue option under the same three keys, so the two methods must change
 * together.
 */
#include "Models/CategoryOption.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

CategoryOption CategoryOption::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("value"), decoder.decode<QString>("label"),
            decoder.decode<qint64>("order")};
}

JsonBody CategoryOption::toJson() const
{
    return JsonBody().set("value", value).set("label", label).set("order", order);
}
