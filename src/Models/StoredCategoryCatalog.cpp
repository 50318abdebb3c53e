/*
 * Converts the remembered catalogue and its language to JSON and back.
 */
#include "Models/StoredCategoryCatalog.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

StoredCategoryCatalog StoredCategoryCatalog::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("languageCode"), decoder.decode<CategoryCatalog>("catalog")};
}

JsonBody StoredCategoryCatalog::toJson() const
{
    // These keys must match the ones decode reads, or a stored catalogue cannot be loaded.
    return JsonBody().set("languageCode", languageCode).set("catalog", catalog.toJson());
}
