// The colours of one day of the recurring-expenses calendar. The first case that applies sets
// the number and the circle behind it: selected, then pay day, then today, then a plain day. The
// dots keep their own colours (pay day blue, confirmed green, waiting amber) except on the
// selected day, where all of them take the colour behind text. A dot is drawn only for its own
// flag; a pay-day dot only on the pay day.
#pragma once

#include "Shared/Palette.h"

#include <QColor>
#include <QObject>

class CalendarDayLook : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isToday READ isToday WRITE setToday NOTIFY flagsChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setSelected NOTIFY flagsChanged)
    Q_PROPERTY(bool isPayday READ isPayday WRITE setPayday NOTIFY flagsChanged)
    // True for a today or selected day, whose number is drawn heavier.
    Q_PROPERTY(bool isEmphasised READ isEmphasised NOTIFY flagsChanged)
    Q_PROPERTY(QColor number READ number NOTIFY colorsChanged)
    Q_PROPERTY(QColor circle READ circle NOTIFY colorsChanged)
    Q_PROPERTY(QColor paydayDot READ paydayDot NOTIFY colorsChanged)
    Q_PROPERTY(QColor confirmedDot READ confirmedDot NOTIFY colorsChanged)
    Q_PROPERTY(QColor unconfirmedDot READ unconfirmedDot NOTIFY colorsChanged)

public:
    struct Flags
    {
        bool isToday = false;
        bool isSelected = false;
        bool isPayday = false;
    };
    struct Colors
    {
        QColor number;
        QColor circle;
        QColor paydayDot;
        QColor confirmedDot;
        QColor unconfirmedDot;

        friend bool operator==(const Colors &, const Colors &) = default;
    };

    static Colors colors(Flags flags, const Palette &palette);

    // In the shared theme's palette, following it.
    explicit CalendarDayLook(QObject *parent = nullptr);

    bool isToday() const { return m_flags.isToday; }
    void setToday(bool today);
    bool isSelected() const { return m_flags.isSelected; }
    void setSelected(bool selected);
    bool isPayday() const { return m_flags.isPayday; }
    void setPayday(bool payday);
    bool isEmphasised() const { return m_flags.isToday || m_flags.isSelected; }

    QColor number() const { return m_colors.number; }
    QColor circle() const { return m_colors.circle; }
    QColor paydayDot() const { return m_colors.paydayDot; }
    QColor confirmedDot() const { return m_colors.confirmedDot; }
    QColor unconfirmedDot() const { return m_colors.unconfirmedDot; }

Q_SIGNALS:
    void flagsChanged();
    void colorsChanged();

private:
    void setFlag(bool Flags::*flag, bool value);
    void update();

    Flags m_flags;
    Colors m_colors;
};
