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
        // Empty, not a number in the locale's form, too long, or not above zero.
        invalid,
    };

    Outcome outcome = Outcome::invalid;
    QString text;

    friend bool operator==(const ParsedAmount &, const ParsedAmount &) = default;
};

// Reads `text` as a pay form takes it: in the locale's form only (TypedAmount's reader), with at
// most ten digits before the decimal separator, and above zero; digits beyond the cent are not
// rounded away but named, as what the user typed is what the pay records.
ParsedAmount parseAmountText(const QString &text, const QLocale &locale);
