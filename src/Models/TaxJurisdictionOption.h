// A tax jurisdiction the user can switch to, identified by its code.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct TaxJurisdictionOption
{
    // The value the tax requests carry as their jurisdiction.
    QString code;
    QString name;
    QString currency;
    // True when the worldwide-income estimate is offered here; none counts as no.
    std::optional<bool> worldwide;

    static TaxJurisdictionOption decode(const Decoder &decoder);

    friend bool operator==(const TaxJurisdictionOption &, const TaxJurisdictionOption &) = default;
};
