// The colours of the interface in one appearance. The brand and category colours are the same in
// light and dark; the surface, fill and text colours follow the appearance. A value type, so a
// QML singleton can hand the palette of the current appearance to the views as it is.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QStringView>

struct Palette
{
    Q_GADGET
    Q_PROPERTY(QColor brand MEMBER brand CONSTANT)
    Q_PROPERTY(QColor brandDark MEMBER brandDark CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor indigo MEMBER indigo CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor purple MEMBER purple CONSTANT)
    Q_PROPERTY(QColor pink MEMBER pink CONSTANT)
    Q_PROPERTY(QColor orange MEMBER orange CONSTANT)
    Q_PROPERTY(QColor cyan MEMBER cyan CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor screenBackground MEMBER screenBackground CONSTANT)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill CONSTANT)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText CONSTANT)
    Q_PROPERTY(QColor systemRed MEMBER systemRed CONSTANT)

public:
    // The appearance in effect (the user's choice or the desktop's), never "follow the system".
    enum class ColorScheme { light, dark };
    Q_ENUM(ColorScheme)

    // The palette of an appearance, built once on first use.
    static const Palette &forScheme(ColorScheme scheme);

    // Reads "#RRGGBB" or "#AARRGGBB". Everything that is not a letter or digit is first cut from
    // both ends; the rest must then be 6 or 8 characters long, else the colour is opaque black.
    // Reading stops at the first character that is not a hexadecimal digit, and the digits read
    // so far count from the right: "#12345G" is 0x012345.
    static QColor colorFromHex(QStringView text);

    // The application palette that the controls of both deliverables read (the Basic style's and
    // those of PelfinControls): windows and text in this appearance, the accent as highlight.
    QPalette controlPalette() const;

    // The accent: tint of primary buttons; groceries and savings.
    QColor brand;
    // Fitness and investments.
    QColor brandDark;
    // Utilities and bills; budgets at risk.
    QColor warning;
    // The tint of destructive primary buttons; health.
    QColor danger;
    QColor indigo;
    QColor blue;
    QColor purple;
    QColor pink;
    QColor orange;
    QColor cyan;

    // Cards and sheet contents.
    QColor surface;
    // Full-window backgrounds (lock screen, update-required screen); the surface colour.
    QColor screenBackground;
    // The fill of raised cards and fields: the faintest fill, so a card reads as a step above
    // the surface without a shadow.
    QColor fieldFill;
    // The outline of fields, skeleton placeholders and the tracks of progress bars: one step
    // stronger than the field fill.
    QColor fieldBorder;
    QColor text;
    // Secondary text; the miscellaneous category.
    QColor secondaryText;
    // The desktop's red, distinct from the brand's danger: over-budget states.
    QColor systemRed;
};
