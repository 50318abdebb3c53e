/*
 * Converts the appearance choice between its stored text, its translated label and the palette
 * scheme it forces. Reads go through stored(), which settles a missing or unknown text to system,
 * and writes go through apply(), so share() passes on only a text that fromRawValue() accepts. No
 * choice is cached here: each read asks the store again.
 */
#include "Shared/AppColorScheme.h"

#include "Platform/RawValues.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

// Indexed by Value in rawValue(), so the order must match the enum: dark is 2 and gives "dark".
constexpr std::array<QStringView, 3> appColorSchemeRawValues = {u"system", u"light", u"dark"};

} // namespace

QList<AppColorScheme> AppColorScheme::allCases()
{
    return {system, light, dark};
}

std::optional<AppColorScheme> AppColorScheme::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(appColorSchemeRawValues, rawValue);
}

AppColorScheme AppColorScheme::current()
{
    return stored(*UserDefaults::standard());
}

AppColorScheme AppColorScheme::stored(const UserDefaults &store)
{
    const std::optional<QString> raw = store.string(defaultsKey.toString());
    return raw ? fromRawValue(*raw).value_or(system) : system;
}

void AppColorScheme::apply(AppColorScheme scheme, const QList<UserDefaults *> &stores)
{
    for (UserDefaults *store : stores) {
        Q_ASSERT(store);
        store->set(defaultsKey.toString(), scheme.rawValue());
    }
}

void AppColorScheme::share(const UserDefaults &application, UserDefaults &shared)
{
    // A launch argument's scheme is for this run alone.
    if (application.hasArgument(defaultsKey.toString()))
        return;
    const AppColorScheme chosen = stored(application);
    // Compares the raw text, not the parsed choice: with neither store holding one, the shared
    // text is missing, so it differs from "system" and gets written.
    if (shared.string(defaultsKey.toString()) != chosen.rawValue())
        apply(chosen, {&shared});
}

QString AppColorScheme::rawValue() const
{
    return appColorSchemeRawValues[m_value].toString();
}

QString AppColorScheme::label() const
{
    switch (m_value) {
    case system:
        return AppLanguage::localized("System");
    case light:
        return AppLanguage::localized("Light");
    case dark:
        return AppLanguage::localized("Dark");
    }
    Q_UNREACHABLE();
}

std::optional<Palette::ColorScheme> AppColorScheme::preferredScheme() const
{
    switch (m_value) {
    case system:
        return std::nullopt;
    case light:
        return Palette::ColorScheme::light;
    case dark:
        return Palette::ColorScheme::dark;
    }
    Q_UNREACHABLE();
}
