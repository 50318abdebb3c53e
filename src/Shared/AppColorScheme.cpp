#include "Shared/AppColorScheme.h"

#include "Platform/RawValues.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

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
    const std::optional<QString> stored = UserDefaults::standard()->string(defaultsKey.toString());
    return stored ? fromRawValue(*stored).value_or(system) : system;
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
