// A recurring bill that falls due within a pay period.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct PeriodUpcomingBill
{
    // The bill's identity in lists.
    QString id;
    // Who is paid.
    QString merchantName;
    std::optional<QString> category;
    std::optional<QString> categoryLabel;
    // How often it recurs, as the service words it.
    QString frequency;
    // Whether the user confirmed the charge as recurring (false: only detected).
    bool confirmed = false;
    // "yyyy-MM-dd".
    QString nextDueDate;
    // How many times it falls due in the period.
    int occurrencesInPeriod = 0;
    // Decimal texts: one payment, and all its payments in the period.
    QString amount;
    QString totalInPeriod;
    // One payment in its original currency, with that currency's code, when it is another.
    std::optional<QString> originalAmount;
    std::optional<QString> originalCurrency;

    // Required: every key but "category", "categoryLabel", "originalAmount" and
    // "originalCurrency", which may be absent or null. Amounts are JSON strings, never numbers.
    static PeriodUpcomingBill decode(const Decoder &decoder);
};
