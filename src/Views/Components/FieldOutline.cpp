/*
 * Keeps an outline colour in step with the error and focus flags and the theme's palette. Both
 * setters and the theme's signal end in update(), which derives the colour afresh and marks a
 * focus change as animated, an error or theme change as not.
 */
#include "Views/Components/FieldOutline.h"

#include "ViewModels/Components/Theme.h"

namespace {

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QColor outlineColor(const Palette &palette, bool hasError, bool hasFocus)
{
    // An error wins over focus, so focusing a field in error leaves its colour unchanged.
    if (hasError)
        return withOpacity(palette.danger, 0.6);
    if (hasFocus)
        return withOpacity(palette.brand, 0.5);
    return palette.fieldBorder;
}

} // namespace

FieldOutline::FieldOutline(QObject *parent)
    : QObject(parent)
    , m_color(outlineColor(Theme::shared()->palette(), false, false))
{
    connect(Theme::shared().get(), &Theme::appearanceChanged, this, [this] { update(false); });
}

void FieldOutline::setHasError(bool hasError)
{
    if (m_hasError == hasError)
        return;
    m_hasError = hasError;
    Q_EMIT hasErrorChanged();
    update(false);
}

void FieldOutline::setHasFocus(bool hasFocus)
{
    if (m_hasFocus == hasFocus)
        return;
    m_hasFocus = hasFocus;
    Q_EMIT hasFocusChanged();
    update(true);
}

void FieldOutline::update(bool animated)
{
    const QColor color = outlineColor(Theme::shared()->palette(), m_hasError, m_hasFocus);
    if (color == m_color)
        return;
    // Announced before the colour, so that whoever reacts to colorChanged already reads the
    // matching animatesChange.
    if (m_animatesChange != animated) {
        m_animatesChange = animated;
        Q_EMIT animatesChangeChanged();
    }
    m_color = color;
    Q_EMIT colorChanged();
}
