/*
 * Maps each tone to its palette entry, where Amber reads `warning` and SystemOrange reads
 * `orange`; a value outside the enumerators falls through to the secondary text colour.
 */
#include "ViewModels/Dashboard/HomeTone.h"

QColor HomeTone::color(const Palette &palette, HomeTone::Value tone)
{
    switch (tone) {
    case Brand:
        return palette.brand;
    case Danger:
        return palette.danger;
    case Indigo:
        return palette.indigo;
    case Blue:
        return palette.blue;
    case Cyan:
        return palette.cyan;
    case Amber:
        return palette.warning;
    case SystemRed:
        return palette.systemRed;
    case SystemOrange:
        return palette.orange;
    case Secondary:
        return palette.secondaryText;
    }
    return palette.secondaryText;
}
