// The category catalogue as it is remembered between launches: stored as JSON data under
// "categoryCatalog", one catalogue at a time, with the language it was fetched in.
#pragma once

#include "Models/CategoryCatalog.h"

#include <QString>

class Decoder;
class JsonBody;

struct StoredCategoryCatalog
{
    // The language the catalogue was fetched in.
    QString languageCode;
    CategoryCatalog catalog;

    // Both keys are required.
    static StoredCategoryCatalog decode(const Decoder &decoder);
    JsonBody toJson() const;

    friend bool operator==(const StoredCategoryCatalog &, const StoredCategoryCatalog &) = default;
};
