// A typed pay amount read in the locale it was typed in, and what became of it.
#pragma once

#include <QLocale>
#include <QString>

struct ParsedAmount
{
    enum class Outcome {
        // `text` holds the amount as the service takes it: "1250.50", "0.50".
        amount,
        // Readable, but with more than two digits after the decimal separator.
        tooManyDecimals,
        // Empty, not a plain number in the locale's separators, too long, or not above zero.
        invalid,
    };

    Outcome outcome = Outcome::invalid;
    QString text;

    friend bool operator==(const ParsedAmount &, const ParsedAmount &) = default;
};

// Reads `text` with the locale's decimal and grouping separators ("." and "," when it names
// none). Groups must be whole (1,250 not 1,25); where the locale groups with a space-like
// character, any space typed between the groups counts as one. Only ASCII digits are read, at
// most ten before the decimal separator; signs, currency symbols and exponents are refused.
ParsedAmount parseAmountText(const QString &text, const QLocale &locale);
