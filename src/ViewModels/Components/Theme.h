// The appearance the views are drawn in: the user's choice under "appColorScheme" ("light",
// "dark", or anything else to follow the desktop) over the desktop's own scheme, and the palette
// of the result. Controls of the Basic style take their colours from the application palette,
// which follows it too, so a change of appearance repaints every window at once.
#pragma once

#include "Shared/Palette.h"

#include <QObject>
#include <QPointer>

#include <memory>

class DesktopAppearance;
class UserDefaults;

class Theme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Palette palette READ palette NOTIFY appearanceChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY appearanceChanged)

public:
    explicit Theme(QObject *parent = nullptr);

    // The instance of the process, installed by the application's composition before any view
    // loads: asking before one was installed stops the program.
    static std::shared_ptr<Theme> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<Theme> theme);

    Palette::ColorScheme scheme() const { return m_scheme; }
    Palette palette() const;
    bool isDark() const { return m_scheme == Palette::ColorScheme::dark; }

    // The scheme the desktop asks for; it applies while the user's choice is to follow it.
    void setSystemScheme(Palette::ColorScheme scheme);
    // Takes the desktop's scheme from `appearance` now and whenever it changes, for as long as
    // both live.
    void followDesktop(DesktopAppearance *appearance);

Q_SIGNALS:
    void appearanceChanged();

public Q_SLOTS:
    // Reads the choice again from the standard defaults, whose instance tests may replace.
    void update();

private:
    void observe(UserDefaults *defaults);

    QPointer<UserDefaults> m_observed;
    Palette::ColorScheme m_systemScheme = Palette::ColorScheme::light;
    Palette::ColorScheme m_scheme = Palette::ColorScheme::light;
};
