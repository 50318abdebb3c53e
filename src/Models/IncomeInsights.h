// The income the service inferred from the user's transactions.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct IncomeInsights
{
    // The payer as the service names it.
    QString sourceLabel;
    // Decimal text, kept as it came (a JSON number here fails): a reader parses it with
    // WireMoney, so a malformed amount never passes for a figure.
    std::optional<QString> inferredNetPay;
    // The service's pay-cycle word, kept as it came.
    std::optional<QString> payCycle;
    std::optional<QString> nextPayDate;
    std::optional<double> confidenceScore;

    // "sourceLabel" is required; the other four may be absent or null. "confidenceScore" is a
    // JSON number.
    static IncomeInsights decode(const Decoder &decoder);
};
