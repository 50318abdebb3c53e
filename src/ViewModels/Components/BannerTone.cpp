/*
 * Maps a tone to a symbol name and to a colour of the palette passed in, without keeping any
 * state.
 */
#include "ViewModels/Components/BannerTone.h"

using namespace Qt::StringLiterals;

QString BannerTone::symbolName(BannerTone::Value tone)
{
    switch (tone) {
    case Error:
        return u"exclamationmark.circle.fill"_s;
    case Success:
        return u"checkmark.circle.fill"_s;
    case Pending:
        return u"arrow.triangle.2.circlepath"_s;
    case Info:
        return u"info.circle.fill"_s;
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // of a tone left out.
    return u"info.circle.fill"_s;
}

QColor BannerTone::tint(const Palette &palette, BannerTone::Value tone)
{
    switch (tone) {
    case Error:
        return palette.danger;
    case Success:
        return palette.brand;
    case Pending:
    case Info:
        return palette.secondaryText;
    }
    return palette.secondaryText;
}
