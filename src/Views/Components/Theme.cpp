/*
 * Keeps the application's one light or dark scheme and pushes the matching palette into Qt. The
 * scheme comes from the stored choice, or from the system's when that choice is neither "light"
 * nor "dark". A change of either source runs update(), which repaints and emits
 * appearanceChanged() only when the outcome differs from the current scheme.
 */
#include "Views/Components/Theme.h"

#include "Platform/UserDefaults.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

const QString choiceKey = u"appColorScheme"_s;

// The colours the Basic style's controls read, taken from our palette.
QPalette applicationPalette(const Palette &palette)
{
    QPalette result;
    result.setColor(QPalette::Window, palette.surface);
    result.setColor(QPalette::Base, palette.subtleFill);
    result.setColor(QPalette::AlternateBase, palette.fill);
    result.setColor(QPalette::Button, palette.fill);
    result.setColor(QPalette::WindowText, palette.text);
    result.setColor(QPalette::Text, palette.text);
    result.setColor(QPalette::ButtonText, palette.text);
    result.setColor(QPalette::PlaceholderText, palette.secondaryText);
    result.setColor(QPalette::Highlight, palette.brand);
    result.setColor(QPalette::HighlightedText, Qt::white);
    result.setColor(QPalette::Link, palette.brand);
    // These must follow the calls above, which set a role for all colour groups and would
    // overwrite the disabled colours.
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
    // update() returns early when the resolved scheme equals the initial m_scheme, so the first
    // palette has to be set here.
    QGuiApplication::setPalette(applicationPalette(palette()));
}

Theme *Theme::shared()
{
    // Made on the first call as a child of qApp, so the application object must exist by then.
    static Theme *const instance = new Theme(qApp);
    return instance;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *theme = shared();
    // Without this the QML engine would take ownership of the singleton and delete an object C++
    // still uses.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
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

void Theme::observe(UserDefaults *defaults)
{
    // update() comes through here on every run; without this return each run would add another
    // connection.
    if (m_observed == defaults)
        return;
    if (m_observed)
        disconnect(m_observed, nullptr, this, nullptr);
    m_observed = defaults;
    connect(defaults, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == choiceKey)
            update();
    });
}

void Theme::update()
{
    UserDefaults *defaults = UserDefaults::standard();
    observe(defaults);
    const QString choice = defaults->string(choiceKey).value_or(QString());
    // The match is exact: "dark" over a light system gives dark, while "Dark" or no stored value
    // gives light.
    const Palette::ColorScheme scheme = choice == u"light"_s ? Palette::ColorScheme::light
            : choice == u"dark"_s                           ? Palette::ColorScheme::dark
                                                            : m_systemScheme;
    if (scheme == m_scheme)
        return;
    // Stored first because palette() reads it; the signal comes last, so listeners already find
    // the new colours.
    m_scheme = scheme;
    QGuiApplication::setPalette(applicationPalette(palette()));
    Q_EMIT appearanceChanged();
}
