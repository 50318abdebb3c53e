/*
 * Turns a day's three flags and the theme's palette into five colours and keeps the last result. A
 * flag setter goes through setFlag(), which stores the flag, announces it and then calls update();
 * a change of the theme's appearance enters at update() directly. Views hear of new colours only
 * when the computed set differs from the kept one.
 */
#include "ViewModels/Recurring/CalendarDayLook.h"

#include "ViewModels/Components/Theme.h"

namespace {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

CalendarDayLook::Colors CalendarDayLook::colors(Flags flags, const Palette &palette)
{
    // Selection is tested first and returns at once, so a selected pay day loses its blue.
    if (flags.isSelected) {
        return {palette.surface, palette.brand, palette.surface, palette.surface, palette.surface};
    }
    Colors colors {palette.text, Qt::transparent, palette.blue, palette.brand, palette.warning};
    if (flags.isPayday) {
        colors.number = palette.blue;
        colors.circle = withAlpha(palette.blue, 0.18);
    } else if (flags.isToday) {
        colors.number = palette.brand;
        colors.circle = withAlpha(palette.brand, 0.12);
    }
    return colors;
}

CalendarDayLook::CalendarDayLook(QObject *parent)
    : QObject(parent)
{
    connect(Theme::shared().get(), &Theme::appearanceChanged, this, &CalendarDayLook::update);
    update();
}

void CalendarDayLook::setToday(bool today)
{
    setFlag(&Flags::isToday, today);
}

void CalendarDayLook::setSelected(bool selected)
{
    setFlag(&Flags::isSelected, selected);
}

void CalendarDayLook::setPayday(bool payday)
{
    setFlag(&Flags::isPayday, payday);
}

void CalendarDayLook::setFlag(bool Flags::*flag, bool value)
{
    if (m_flags.*flag == value)
        return;
    // Stored before either signal: a slot on flagsChanged reads the new flag but still the old
    // colours.
    m_flags.*flag = value;
    Q_EMIT flagsChanged();
    update();
}

void CalendarDayLook::update()
{
    const Colors next = colors(m_flags, Theme::shared()->palette());
    if (next == m_colors)
        return;
    m_colors = next;
    Q_EMIT colorsChanged();
}
