// The colours the widget host draws in: the appearance the user chose inside the application, as
// the application leaves it in the suite it shares with the widgets, over the desktop's own
// scheme while the choice is to follow the desktop. Either changing, in this process or in the
// application's, tells the host to repaint.
#pragma once

#include "Shared/Palette.h"

#include <QObject>

class DesktopAppearance;
class UserDefaults;

class HostAppearance : public QObject
{
    Q_OBJECT

public:
    // Both must outlive the appearance.
    HostAppearance(DesktopAppearance &desktop, UserDefaults &shared, QObject *parent = nullptr);

    Palette::ColorScheme scheme() const { return m_scheme; }

Q_SIGNALS:
    void schemeChanged();

private:
    Palette::ColorScheme chosen() const;
    void update();

    DesktopAppearance &m_desktop;
    UserDefaults &m_shared;
    Palette::ColorScheme m_scheme = Palette::ColorScheme::light;
};
