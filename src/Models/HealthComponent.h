// One part of the financial-health score, with the service's explanation of it.
#pragma once

#include <QString>

class Decoder;

struct HealthComponent
{
    QString label;
    QString detail;
    double score = 0;

    // Every member is required; "score" is a JSON number.
    static HealthComponent decode(const Decoder &decoder);
};
