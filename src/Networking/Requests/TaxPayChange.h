// A change to one recorded pay: every field left unset keeps that part of the pay as it is.
#pragma once

#include "Platform/JsonBody.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TaxPayChange
{
    // A day as "yyyy-MM-dd".
    std::optional<QString> payDate;
    // A decimal amount as text.
    std::optional<QString> grossAmount;
    std::optional<QString> employer;
    // The complete new list of reason keys; an empty list removes every reason.
    std::optional<QStringList> reasons;
    // The answer to the pay's question. Unset leaves the answer alone; set to none clears an
    // answer given earlier, which the service reads from an explicit null.
    std::optional<std::optional<QString>> notSeenAnswer;

    // The whole body of the pay update: the set fields only, "notSeenAnswer" as null when it is
    // set to none, and "{}" when nothing is set.
    JsonBody parameters() const;

    friend bool operator==(const TaxPayChange &, const TaxPayChange &) = default;
};
