// A charge that the service saw repeat in the user's transactions, which the user can confirm,
// set a reminder for or turn off.
#pragma once

#include "Models/RecurringFrequency.h"

#include <QString>
#include <QUuid>

#include <optional>

class Decoder;

struct RecurringExpense
{
    // The expense's identity.
    QUuid id;
    // The service's name for the charge.
    std::optional<QString> label;
    QString merchantName;
    // Decimal text: the usual amount of one charge.
    QString averageAmount;
    RecurringFrequency frequency;
    // Dates as the service writes them, passed on unparsed.
    std::optional<QString> lastCharged;
    std::optional<QString> nextExpected;
    // A category key of the category catalogue, and its display label.
    std::optional<QString> category;
    std::optional<QString> categoryLabel;
    // Decimal text: what the charge costs in a year.
    std::optional<QString> annualTotal;
    // How many charges were seen.
    std::optional<int> occurrenceCount;
    // The user confirmed that the charge recurs.
    bool confirmed = false;
    // None when no reminder is set.
    std::optional<int> reminderDaysBefore;

    // Required: "id" (the text form of a UUID, 8-4-4-4-12 hexadecimal digits, else
    // dataCorrupted), "merchantName", "averageAmount" (amounts are JSON strings, never numbers),
    // "frequency" and "confirmed". Every other key may be absent or null.
    static RecurringExpense decode(const Decoder &decoder);

    friend bool operator==(const RecurringExpense &, const RecurringExpense &) = default;
};
