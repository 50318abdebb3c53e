/*
 * Builds the light and dark palettes from hexadecimal texts and hands colours on to Qt's controls.
 * makePalette() joins the colours of one appearance with those common to both, reading each text
 * through colorFromHex(). forScheme() keeps the two results, and controlPalette() maps one of them
 * onto the roles of a QPalette.
 */
#include "Shared/Palette.h"

#include <QChar>
#include <QList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// The colours that change with the appearance, as AARRGGBB texts. Fills and text are
// translucent so that they take on the tone of whatever lies under them.
struct SchemeColors
{
    QStringView surface;
    QStringView fieldFill;
    QStringView fieldBorder;
    QStringView text;
    QStringView secondaryText;
    QStringView systemRed;
};

// In a text of eight digits the first two are the opacity: D9 is 217 of 255, about 85 percent. Six
// digits mean opaque.
constexpr SchemeColors lightColors {
        .surface = u"#FFFFFF",
        .fieldFill = u"#14747480",
        .fieldBorder = u"#1F767680",
        .text = u"#D9000000",
        .secondaryText = u"#80000000",
        .systemRed = u"#E5383B",
};

constexpr SchemeColors darkColors {
        .surface = u"#1E1E1E",
        .fieldFill = u"#2E767680",
        .fieldBorder = u"#3D767680",
        .text = u"#D9FFFFFF",
        .secondaryText = u"#8CFFFFFF",
        .systemRed = u"#FF5257",
};

// The colours written out here are the same in both appearances; the rest come from `scheme`. The
// screen background is the surface colour itself.
Palette makePalette(const SchemeColors &scheme)
{
    const QColor surface = Palette::colorFromHex(scheme.surface);
    return Palette {
            .brand = Palette::colorFromHex(u"#2ECC8F"),
            .brandDark = Palette::colorFromHex(u"#238654"),
            .warning = Palette::colorFromHex(u"#F5A623"),
            .danger = Palette::colorFromHex(u"#FF4D4F"),
            .indigo = Palette::colorFromHex(u"#6366F1"),
            .blue = Palette::colorFromHex(u"#3B82F6"),
            .purple = Palette::colorFromHex(u"#A855F7"),
            .pink = Palette::colorFromHex(u"#EC4899"),
            .orange = Palette::colorFromHex(u"#F97316"),
            .cyan = Palette::colorFromHex(u"#00B4D8"),
            .surface = surface,
            .screenBackground = surface,
            .fieldFill = Palette::colorFromHex(scheme.fieldFill),
            .fieldBorder = Palette::colorFromHex(scheme.fieldBorder),
            .text = Palette::colorFromHex(scheme.text),
            .secondaryText = Palette::colorFromHex(scheme.secondaryText),
            .systemRed = Palette::colorFromHex(scheme.systemRed),
    };
}

// Letters, marks and digits of any script: what the trimming keeps at the ends.
bool isAlphanumeric(char32_t codePoint)
{
    // Leaves out '#' and spaces, but lets through letters that are no hexadecimal digits;
    // hexDigitValue() turns those down later.
    return QChar::isLetterOrNumber(codePoint) || QChar::isMark(codePoint);
}

std::optional<quint32> hexDigitValue(char32_t codePoint)
{
    if (codePoint >= U'0' && codePoint <= U'9')
        return codePoint - U'0';
    if (codePoint >= U'a' && codePoint <= U'f')
        return codePoint - U'a' + 10;
    if (codePoint >= U'A' && codePoint <= U'F')
        return codePoint - U'A' + 10;
    return std::nullopt;
}

} // namespace

const Palette &Palette::forScheme(ColorScheme scheme)
{
    // Both are built once, on the first call that reaches them, so the reference returned stays
    // valid afterwards.
    static const Palette light = makePalette(lightColors);
    static const Palette dark = makePalette(darkColors);
    return scheme == ColorScheme::dark ? dark : light;
}

// Trims whatever is not alphanumeric from both ends, then reads RRGGBB or AARRGGBB. Any other
// length, an empty text included, gives opaque black, so "#FFF" is black and not white.
QColor Palette::colorFromHex(QStringView text)
{
    // Whole code points, so a character outside the basic plane is classified and counted as one.
    const QList<uint> codePoints = text.toUcs4();
    const auto first = std::find_if(codePoints.cbegin(), codePoints.cend(), isAlphanumeric);
    // Searches backwards no further than `first`; base() turns the hit into the position just
    // after it. "#2ECC8F" gives 1 and 7, a length of 6. With nothing to keep, both are the end and
    // the length is 0.
    const auto last
            = std::find_if(codePoints.crbegin(), std::make_reverse_iterator(first), isAlphanumeric)
                      .base();
    const auto length = std::distance(first, last);
    if (length != 6 && length != 8)
        return QColor(0, 0, 0);

    // At most eight digits, so the value always fits.
    quint32 value = 0;
    // The first character that is no digit ends the reading, and the value so far stands: "12G456"
    // gives 0x12, a blue of 18 with no red or green.
    for (auto it = first; it != last; ++it) {
        const std::optional<quint32> digit = hexDigitValue(*it);
        if (!digit)
            break;
        value = value * 16 + *digit;
    }
    // Each part is one byte of the value: "#14747480" gives red 116, green 116, blue 128 and, from
    // the top byte, alpha 20.
    const int red = (value >> 16) & 0xFF;
    const int green = (value >> 8) & 0xFF;
    const int blue = value & 0xFF;
    // Six digits leave the top byte at zero, which would read as fully transparent, so opaque is
    // set instead.
    const int alpha = length == 8 ? (value >> 24) & 0xFF : 0xFF;
    return QColor(red, green, blue, alpha);
}

QPalette Palette::controlPalette() const
{
    // Roles not set below keep the colours of a default QPalette.
    QPalette result;
    result.setColor(QPalette::Window, surface);
    result.setColor(QPalette::Base, fieldFill);
    result.setColor(QPalette::AlternateBase, fieldBorder);
    result.setColor(QPalette::Button, fieldBorder);
    // The Basic style draws indicators and arrows (combo boxes, spin boxes) in these.
    result.setColor(QPalette::Dark, secondaryText);
    result.setColor(QPalette::Mid, secondaryText);
    result.setColor(QPalette::Light, fieldBorder);
    result.setColor(QPalette::Midlight, fieldBorder);
    result.setColor(QPalette::Shadow, secondaryText);
    result.setColor(QPalette::WindowText, text);
    result.setColor(QPalette::Text, text);
    result.setColor(QPalette::ButtonText, text);
    result.setColor(QPalette::PlaceholderText, secondaryText);
    result.setColor(QPalette::Highlight, brand);
    result.setColor(QPalette::HighlightedText, Qt::white);
    result.setColor(QPalette::Link, brand);
    // These must follow the calls without a group, which set a role in every group and would
    // overwrite the disabled colours.
    result.setColor(QPalette::Disabled, QPalette::WindowText, secondaryText);
    result.setColor(QPalette::Disabled, QPalette::Text, secondaryText);
    result.setColor(QPalette::Disabled, QPalette::ButtonText, secondaryText);
    return result;
}
