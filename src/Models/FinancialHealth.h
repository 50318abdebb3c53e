// The service's financial-health score of the user and the parts it is made of.
#pragma once

#include "Models/HealthComponent.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct FinancialHealth
{
    // Whether a score exists. The service sends a score and a label either way.
    bool available = false;
    double score = 0;
    // The service's word for the score, shown as it stands.
    QString label;
    std::optional<double> savingsRate;
    // How many months the user's buffer would last.
    std::optional<double> bufferMonths;
    std::optional<double> monthlyIncome;
    std::optional<double> monthlySpending;
    QList<HealthComponent> components;

    // "available", "score", "label" and "components" are required; the other four figures may be
    // absent or null. Figures are JSON numbers.
    static FinancialHealth decode(const Decoder &decoder);
};
