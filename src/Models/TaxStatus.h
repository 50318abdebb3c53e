// Whether the tax tools apply to the user, and in which jurisdictions.
#pragma once

#include "Models/TaxJurisdictionOption.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct TaxStatus
{
    bool available = false;
    // The service's market code for the user; the tax screens compare it with selected.
    std::optional<QString> market;
    std::optional<QString> reason;
    // The jurisdiction the service chose for the user.
    std::optional<QString> selected;
    // Empty when the answer names none.
    QList<TaxJurisdictionOption> jurisdictions;

    static TaxStatus decode(const Decoder &decoder);

    friend bool operator==(const TaxStatus &, const TaxStatus &) = default;
};
