// An upcoming bill as the widgets' summary lists it.
#pragma once

#include "Platform/Decimal.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

class Decoder;
class JsonBody;

struct WidgetBill
{
    QString id;
    // Who is to be paid.
    QString merchantName;
    // Decimal text in the summary's currency, as the service wrote it.
    QString amount;
    // The day it is due, as the service wrote it: year, month and day joined by "-".
    QString dueDate;

    // Every key is required, amounts and ids as JSON text.
    static WidgetBill decode(const Decoder &decoder);
    JsonBody toJson() const;

    // The amount when it is plain decimal text: an optional '-', digits, and optionally '.' with
    // more digits; one line break may end it. None for anything else ("+5", " 5", "1,000",
    // "5.", ".5", "1e3"), so an amount that cannot be read is never shown as another number.
    std::optional<Decimal> decimalAmount() const;
    // The start of the due day in the Gregorian calendar of the zone; none when the text is not
    // three '-'-separated integers naming a day that exists ("2026-02-30" and "2026-13-01" are
    // none rather than carried into the next month).
    std::optional<QDateTime> dueDay(const QTimeZone &zone) const;

    friend bool operator==(const WidgetBill &, const WidgetBill &) = default;
};
