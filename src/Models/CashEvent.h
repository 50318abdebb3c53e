// One movement of cash that the forecast expects, in or out.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct CashEvent
{
    QString label;
    double amount = 0;
    // The service's kind of movement, kept as it came.
    QString type;
    std::optional<QString> date;

    // "label", "amount" (a JSON number) and "type" are required; "date" may be absent or null.
    static CashEvent decode(const Decoder &decoder);
};
