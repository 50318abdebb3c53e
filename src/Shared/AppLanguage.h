// The interface language the user chose inside the application (system, English or Spanish),
// kept in the preferences suite shared with the widget host so both show the same language.
#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class QProcessEnvironment;
class UserDefaults;

class AppLanguage
{
public:
    enum Value { system, english, spanish };

    // What the desktop session says about language, which the system choice follows.
    struct SystemSettings
    {
        // BCP 47 tags, most preferred first ("en-AU").
        QStringList preferredLanguages;
        // Formats and region: formatsLocale() of the session; the C locale when it has none.
        QLocale locale;
    };

    constexpr AppLanguage(Value value = system)
        : m_value(value)
    { }

    // Every case, in declaration order.
    static QList<AppLanguage> allCases();
    // Exact, case-sensitive: "system", "en" or "es".
    static std::optional<AppLanguage> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // None for the system choice.
    std::optional<QString> languageCode() const;
    // The language texts are shown in: the choice itself, or for the system choice Spanish when
    // the session's most preferred language is Spanish and English otherwise. Never system.
    AppLanguage resolved() const;

    friend constexpr bool operator==(AppLanguage, AppLanguage) = default;

    // The choice stored under "appLanguage" in the shared suite, read at every call from the
    // suite's memory (never its file, so a call per row costs little); a missing or unknown text
    // is the system choice.
    static AppLanguage current();
    // The Accept-Language value: "en", "es", or for the system choice the first preferred
    // language of the session as a BCP 47 tag ("en-AU"), "en" when there is none or it is the
    // C/POSIX locale.
    static QString resolvedLanguageTag();
    // The locale of the current choice. For the system choice, the session's formats; for a
    // session whose formats are the C or POSIX locale, which are no language's, its most
    // preferred language's locale when the texts are in that language ("es" is Spain's,
    // "es-MX" Mexico's), else the locale of the language the texts are in. For a chosen
    // language, that language in the session's region when that locale exists, else in the
    // language's fallback region ("es" -> "419"), else without a region (Qt then fills in the
    // language's own default region). Never the C locale.
    //
    // Every label the application writes (money, numbers, dates, the examples in its messages)
    // and every figure a form reads take this one, whether through Qt or through ICU, so that
    // what a form reads is written the way the amounts beside it are.
    static QLocale currentLocale();
    // The session's own locale, whatever language is chosen: for what follows the computer
    // rather than the application (the region it stands in, the widgets, which have no
    // catalogue of their own). Never for a label of the application.
    static QLocale sessionLocale();
    static QLocale locale(const QString &languageCode, const std::optional<QString> &region,
                          const QSet<QString> &availableLocaleIdentifiers);
    // Every locale identifier ICU knows ("es_419", "en_AU"), built once.
    static const QSet<QString> &availableLocaleIdentifiers();
    // The ICU identifier of a locale, in the form availableLocaleIdentifiers() lists: what ICU
    // formatters are opened with ("es_419" for Spanish in Latin America).
    static QByteArray icuLocaleIdentifier(const QLocale &locale);

    // The locale the session's figures are written in: the locale named by LC_ALL, else by
    // LC_NUMERIC, else by LANG, whole (its numbers, dates and money all of that one locale); the
    // C locale when none names one or it names none Qt knows. LANGUAGE, which names only the
    // languages of texts, plays no part.
    static QLocale formatsLocale(const QProcessEnvironment &environment);

    // The session's settings: the interface languages of QLocale::system() and the
    // formatsLocale() of the environment as the process started with them, unless overridden.
    static SystemSettings systemSettings();
    // Tests fix the session's settings here; none returns to the session's own.
    static void overrideSystemSettings(const std::optional<SystemSettings> &settings);

    // Stores the choice under "appLanguage" in every store, in order. Nothing else: on Linux
    // the translator switch takes the place of a per-application language list.
    static void apply(AppLanguage language, const QList<UserDefaults *> &stores);

    // The lookup of every user-visible text built in C++, callable from any thread. Write the
    // English text as a literal at the call, so that `update_translations` finds it; it is the
    // key in the catalogue. The translation follows current() at the moment of the call, and a
    // missing translation shows the English text. A disambiguation tells apart the same English
    // text said of different things ("Active" of a challenge, "Active" of a goal), which Spanish
    // words by the gender of the noun: the catalogue holds one entry for each.
    static QString localized(const char *englishText, const char *disambiguation = nullptr);
    // The same for a counted text: "%n" in it stands for the count, and the plural form is
    // chosen by the language's rules ("%n days left": "1 day left", "Quedan 5 días").
    static QString localizedPlural(const char *englishText, qint64 count);

private:
    Value m_value;
};
