/*
 * Resolves one colour scheme from the stored choice and the desktop's preference, and keeps it in
 * m_scheme. Change signals from both sources lead to update(), which works the scheme out again
 * through chosen().
 */
#include "Widgets/Host/HostAppearance.h"

#include "Platform/DesktopAppearance.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppColorScheme.h"

HostAppearance::HostAppearance(DesktopAppearance &desktop, UserDefaults &shared, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
    , m_shared(shared)
{
    connect(&desktop, &DesktopAppearance::prefersDarkChanged, this, &HostAppearance::update);
    connect(&shared, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == AppColorScheme::defaultsKey)
            update();
    });
    m_scheme = chosen();
}

Palette::ColorScheme HostAppearance::chosen() const
{
    return AppColorScheme::stored(m_shared).preferredScheme().value_or(
            m_desktop.prefersDark() ? Palette::ColorScheme::dark : Palette::ColorScheme::light);
}

void HostAppearance::update()
{
    const Palette::ColorScheme scheme = chosen();
    // A desktop change while the user's choice is a fixed scheme ends here, without a needless
    // repaint.
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged();
}
