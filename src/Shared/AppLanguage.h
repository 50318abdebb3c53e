// The interface language the user chose inside the application (system, English or Spanish),
// kept in the preferences suite shared with the widget host so both show the same language.
#pragma once

#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

class UserDefaults;

class AppLanguage
{
public:
    enum Value { system, english, spanish };

    constexpr AppLanguage(Value value = system) : m_value(value) {}

    // Every case, in declaration order.
    static QList<AppLanguage> allCases();
    // Exact, case-sensitive: "system", "en" or "es".
    static std::optional<AppLanguage> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // None for the system choice.
    std::optional<QString> languageCode() const;

    friend constexpr bool operator==(AppLanguage, AppLanguage) = default;

    // The choice stored under "appLanguage" in the shared suite, read afresh at every call;
    // a missing or unknown text is the system choice.
    static AppLanguage current();
    // The Accept-Language value: "en", "es", or for the system choice the first preferred
    // language of the session as a BCP 47 tag ("en-AU"), "en" when there is none or it is the
    // C/POSIX locale.
    static QString resolvedLanguageTag();
    // The locale of the current choice: the system locale for the system choice, else the
    // chosen language in the system's region when that locale exists, else in the language's
    // fallback region ("es" -> "419"), else without a region.
    static QLocale currentLocale();
    static QLocale locale(const QString &languageCode, const std::optional<QString> &region,
                          const QSet<QString> &availableLocaleIdentifiers);
    // Every locale identifier ICU knows ("es_419", "en_AU"), built once.
    static const QSet<QString> &availableLocaleIdentifiers();

    // Stores the choice under "appLanguage" in every store, in order. Nothing else: on Linux
    // the translator switch takes the place of a per-application language list.
    static void apply(AppLanguage language, const QList<UserDefaults *> &stores);

    // The lookup of every user-visible text built in C++: the English text is the key, the
    // translation follows current() at the moment of the call, and a missing translation shows
    // the English text. In the counted form "%n" in the text stands for the number, and the
    // plural form is chosen by the language's rules.
    static QString localized(const char *englishText);
    static QString localized(const char *englishText, qint64 count);

private:
    Value m_value;
};
