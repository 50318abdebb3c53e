#include "PrimaryActionStyle.h"

#include "Shared/Palette.h"

PrimaryActionStyle::PrimaryActionStyle(QObject *parent)
    : QObject(parent)
{ }

QColor PrimaryActionStyle::fill(const QColor &requested)
{
    // Both colours are the same in every appearance, so either palette answers.
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::light);
    // Compared as RGBA: a colour built from another colour model still counts as the same red.
    return requested.isValid() && requested.rgba() == palette.danger.rgba() ? palette.danger
                                                                            : palette.brand;
}
