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
    // How much of what people type a field that reads a figure in the user's locale takes. Either
    // way the figure is in the locale's own form: its decimal separator, groups of three digits
    // each after its group separator (a locale that groups only from five digits on, as Spain's
    // does, still takes "1.250,75"), and where the locale groups with a space, any space typed
    // between the groups. Only ASCII digits are read; a minus reads as a negative figure, for the
    // field to refuse.
    enum class LocaleForm {
        // Also a plain figure with a point by someone whose locale writes a decimal comma
        // ("812.50"), and a power of ten ("1e3").
        orPoint,
        // Nothing else: a field whose figure is checked against its digits, such as a pay whose
        // amount must have at most two decimals, reads no point in place of a decimal comma.
        only,
    };

    // The figure as typed; none when it is in no form the field takes. Not yet kept to the cent:
    // fromNumber() does that.
    static std::optional<Decimal> readInLocale(const QString &typed, const QLocale &locale,
                                               LocaleForm form);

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
