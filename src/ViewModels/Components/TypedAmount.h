// An amount of money as the user types it, kept to the cent the one way every field that takes
// money keeps it. read() is the reading of a budget limit or a goal target: blanks (spaces and
// tabs) around it dropped, the rest a plain number in ASCII with a point as the only separator
// and no grouping, whatever the locale ("12,5" does not read); a power of ten is read ("1e3" is a
// thousand). A field that reads its figure in the user's locale reads it with readInLocale() and
// hands the number to fromNumber().
//
// The service keeps such amounts to the cent, as every currency it works in has two fraction
// digits. More digits are rounded once, exactly, to the nearer cent, a tie away from zero (12.345
// is 12.35, 1.005 is 1.01), and the field shows the rounded figure before it is sent, so that what
// is sent is never a figure the user has not seen. An amount below a cent once rounded ("0.004",
// anything negative) is no amount, as text that is no number is; so is zero, unless the field
// takes zero as "none" (a buffer of nothing).
#pragma once

#include "Platform/Decimal.h"

#include <QLocale>
#include <QString>

#include <optional>

class TypedAmount
{
public:
    enum class Zero { refused, accepted };

    // None when the text is no amount of at least a cent.
    static std::optional<TypedAmount> read(const QString &typed);
    // The figure the user typed, read by its field; none when it is no amount.
    static std::optional<TypedAmount> fromNumber(Decimal typed, Zero zero);
    // The figure as typed in the locale's own form (its decimal separator, its grouping), or with
    // a point by someone whose locale writes a decimal comma ("812.50"); none when it is neither.
    // Not yet kept to the cent: fromNumber() does that.
    static std::optional<Decimal> readInLocale(const QString &typed, const QLocale &locale);

    // To the cent.
    Decimal value() const { return m_cents; }

    // The amount as the service takes it, with two decimals ("12.50", "1000.00").
    QString wireText() const { return m_cents.toString(); }
    // The typed figure had digits below the cent that changed it: the field shows wireText()
    // before the amount is sent.
    bool isRounded() const { return m_isRounded; }

    friend bool operator==(const TypedAmount &, const TypedAmount &) = default;

private:
    TypedAmount(Decimal cents, bool isRounded)
        : m_cents(cents)
        , m_isRounded(isRounded)
    { }

    Decimal m_cents;
    bool m_isRounded = false;
};
