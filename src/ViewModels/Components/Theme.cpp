/*
 * Resolves the colour scheme from the stored preference, or from the desktop's scheme when the
 * preference names none, and applies the matching palette to the application. Changes from either
 * source end in update(), which signals only when the resolved scheme differs.
 */
#include "ViewModels/Components/Theme.h"

#include "Platform/DesktopAppearance.h"
#include "Platform/SharedInstance.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppColorScheme.h"

#include <QGuiApplication>

namespace {

SharedInstance<Theme> &sharedTheme()
{
    static SharedInstance<Theme> shared("Theme");
    return shared;
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    update();
    // update() returns early when the resolved scheme equals the initial m_scheme, so the palette
    // is set here for that case.
    QGuiApplication::setPalette(palette().controlPalette());
}

std::shared_ptr<Theme> Theme::shared()
{
    return sharedTheme().get();
}

void Theme::setShared(std::shared_ptr<Theme> theme)
{
    sharedTheme().set(std::move(theme));
}

Palette Theme::palette() const
{
    return Palette::forScheme(m_scheme);
}

void Theme::setSystemScheme(Palette::ColorScheme scheme)
{
    m_systemScheme = scheme;
    update();
}

void Theme::followDesktop(DesktopAppearance *appearance)
{
    const auto follow = [this, appearance] {
        setSystemScheme(appearance->prefersDark() ? Palette::ColorScheme::dark
                                                  : Palette::ColorScheme::light);
    };
    connect(appearance, &DesktopAppearance::prefersDarkChanged, this, follow);
    // The signal reports only later changes, so the present value is read once here.
    follow();
}

void Theme::observe(UserDefaults *defaults)
{
    // update() comes here every time; this keeps the one connection instead of remaking it.
    if (m_observed == defaults)
        return;
    if (m_observed)
        disconnect(m_observed, nullptr, this, nullptr);
    m_observed = defaults;
    connect(defaults, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == AppColorScheme::defaultsKey)
            update();
    });
}

void Theme::update()
{
    UserDefaults *defaults = UserDefaults::standard();
    // Repeated at each update, so that a replaced standard() instance is followed from then on.
    observe(defaults);
    const Palette::ColorScheme scheme
            = AppColorScheme::current().preferredScheme().value_or(m_systemScheme);
    if (scheme == m_scheme)
        return;
    // Assigned first, because palette() reads m_scheme.
    m_scheme = scheme;
    QGuiApplication::setPalette(palette().controlPalette());
    Q_EMIT appearanceChanged();
}
