#include "ViewModels/Components/Theme.h"

#include "Platform/DesktopAppearance.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppColorScheme.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The colours the Basic style's controls read, taken from our palette.
QPalette applicationPalette(const Palette &palette)
{
    QPalette result;
    result.setColor(QPalette::Window, palette.surface);
    result.setColor(QPalette::Base, palette.fieldFill);
    result.setColor(QPalette::AlternateBase, palette.fieldBorder);
    result.setColor(QPalette::Button, palette.fieldBorder);
    // The Basic style draws indicators and arrows (combo boxes, spin boxes) in these.
    result.setColor(QPalette::Dark, palette.secondaryText);
    result.setColor(QPalette::Mid, palette.secondaryText);
    result.setColor(QPalette::Light, palette.fieldBorder);
    result.setColor(QPalette::Midlight, palette.fieldBorder);
    result.setColor(QPalette::Shadow, palette.secondaryText);
    result.setColor(QPalette::WindowText, palette.text);
    result.setColor(QPalette::Text, palette.text);
    result.setColor(QPalette::ButtonText, palette.text);
    result.setColor(QPalette::PlaceholderText, palette.secondaryText);
    result.setColor(QPalette::Highlight, palette.brand);
    result.setColor(QPalette::HighlightedText, Qt::white);
    result.setColor(QPalette::Link, palette.brand);
    result.setColor(QPalette::Disabled, QPalette::WindowText, palette.secondaryText);
    result.setColor(QPalette::Disabled, QPalette::Text, palette.secondaryText);
    result.setColor(QPalette::Disabled, QPalette::ButtonText, palette.secondaryText);
    return result;
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    update();
    QGuiApplication::setPalette(applicationPalette(palette()));
}

Theme *Theme::shared()
{
    static Theme *const instance = new Theme(qApp);
    return instance;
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
    follow();
}

void Theme::observe(UserDefaults *defaults)
{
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
    observe(defaults);
    const Palette::ColorScheme scheme
            = AppColorScheme::current().preferredScheme().value_or(m_systemScheme);
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    QGuiApplication::setPalette(applicationPalette(palette()));
    Q_EMIT appearanceChanged();
}
