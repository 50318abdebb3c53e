// The appearance the user chose inside the application: follow the desktop, always light or
// always dark. Stored as its raw text under "appColorScheme" in the standard preferences, and in
// the suite shared with the widgets, whose host draws in it too.
#pragma once

#include "Shared/Palette.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class UserDefaults;

class AppColorScheme
{
public:
    enum Value { system, light, dark };

    // The key of the standard preferences that holds the choice.
    static constexpr QStringView defaultsKey = u"appColorScheme";

    constexpr AppColorScheme(Value value = system)
        : m_value(value)
    { }

    // Every case, in declaration order: the order a picker lists them in.
    static QList<AppColorScheme> allCases();
    // Exact, case-sensitive: "system", "light" or "dark".
    static std::optional<AppColorScheme> fromRawValue(QStringView rawValue);
    // The choice stored under "appColorScheme" in the standard preferences, read afresh at every
    // call; a missing or unknown text follows the desktop.
    static AppColorScheme current();
    // The choice `store` holds under "appColorScheme", as current() reads it.
    static AppColorScheme stored(const UserDefaults &store);
    // Stores the choice in each of `stores`.
    static void apply(AppColorScheme scheme, const QList<UserDefaults *> &stores);
    // Copies the choice `application` holds to `shared` where the two differ, so that a choice
    // made before the widgets read it reaches them without waiting for its next change. A choice
    // given as a launch argument is this run's alone and is not copied.
    static void share(const UserDefaults &application, UserDefaults &shared);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // "System", "Light" or "Dark" in the chosen language.
    QString label() const;
    // The scheme the choice forces; none when the desktop's applies.
    std::optional<Palette::ColorScheme> preferredScheme() const;

    friend constexpr bool operator==(AppColorScheme, AppColorScheme) = default;

private:
    Value m_value;
};
