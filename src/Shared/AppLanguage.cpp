#include "Shared/AppLanguage.h"

#include "Platform/RawValues.h"

#include "Platform/UserDefaults.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/TranslationCatalogue.h"

#include <QGlobalStatic>
#include <QHash>
#include <QProcessEnvironment>
#include <QReadWriteLock>

#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"appLanguage"_s;

constexpr std::array<QStringView, 3> appLanguageRawValues = {u"system", u"en", u"es"};

struct SystemSettingsOverride
{
    QReadWriteLock lock;
    std::optional<AppLanguage::SystemSettings> settings;
};

Q_GLOBAL_STATIC(SystemSettingsOverride, systemSettingsOverride)

// The session's most preferred language as a BCP 47 tag, English when it names none.
QString sessionLanguageTag()
{
    const QStringList preferred = AppLanguage::systemSettings().preferredLanguages;
    if (preferred.isEmpty() || preferred.first() == "C"_L1 || preferred.first() == "POSIX"_L1)
        return u"en"_s;
    return preferred.first();
}

std::optional<QString> regionCode(const QLocale &locale)
{
    if (locale.territory() == QLocale::AnyTerritory)
        return std::nullopt;
    return QLocale::territoryToCode(locale.territory());
}

// The locale for the system choice when the session's formats are the C or POSIX locale: the
// session's most preferred language, in the region its tag names or else in that language's own
// (Qt's "es" is Spain's), when the texts are shown in that language; else the shown language's.
QLocale languageOnlyLocale(AppLanguage shown)
{
    const QLocale preferred(sessionLanguageTag());
    const QString code = shown.languageCode().value_or(u"en"_s);
    if (preferred.language() == QLocale::codeToLanguage(code))
        return preferred;
    return QLocale(code);
}

// The region a language takes when the system's region has no locale of that language.
std::optional<QString> fallbackRegion(const QString &languageCode)
{
    static const QHash<QString, QString> fallbackRegions = {{u"es"_s, u"419"_s}};
    const auto found = fallbackRegions.constFind(languageCode);
    if (found == fallbackRegions.cend())
        return std::nullopt;
    return *found;
}

// Loaded once and only read afterwards: QTranslator::translate() is const and keeps no state,
// so lookups on any thread share these.
struct Catalogues
{
    const std::unique_ptr<QTranslator> english = TranslationCatalogue::load(AppLanguage::english);
    const std::unique_ptr<QTranslator> spanish = TranslationCatalogue::load(AppLanguage::spanish);
};

Q_GLOBAL_STATIC(Catalogues, catalogues)

// The catalogue entry of the text in the current language, or the English text itself. `n` picks
// the plural form of a counted text, and is -1 for a text without a count.
QString lookUp(const char *englishText, const char *disambiguation, int n)
{
    const Catalogues &loaded = *catalogues();
    const QTranslator &catalogue = AppLanguage::current().resolved() == AppLanguage::spanish
            ? *loaded.spanish
            : *loaded.english;
    const char *context = TranslationCatalogue::codeContext;
    QString text = catalogue.translate(context, englishText, disambiguation, n);
    if (text.isEmpty())
        text = QString::fromUtf8(englishText);
    return text;
}

// Plural rules read a negative count by its magnitude; the catalogue takes an int.
int pluralOperand(qint64 count)
{
    constexpr qint64 largest = std::numeric_limits<int>::max();
    const qint64 magnitude = count < -largest ? largest : (count < 0 ? -count : count);
    return int(std::min(largest, magnitude));
}

} // namespace

QList<AppLanguage> AppLanguage::allCases()
{
    return {system, english, spanish};
}

std::optional<AppLanguage> AppLanguage::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(appLanguageRawValues, rawValue);
}

QString AppLanguage::rawValue() const
{
    return appLanguageRawValues[m_value].toString();
}

std::optional<QString> AppLanguage::languageCode() const
{
    if (m_value == system)
        return std::nullopt;
    return rawValue();
}

AppLanguage AppLanguage::resolved() const
{
    if (m_value != system)
        return *this;
    const QString primaryTag = sessionLanguageTag().section(u'-', 0, 0);
    return primaryTag.compare("es"_L1, Qt::CaseInsensitive) == 0 ? spanish : english;
}

AppLanguage AppLanguage::current()
{
    const std::optional<QString> stored = SharedIdentifiers::sharedDefaults()->string(storeKey);
    return stored ? fromRawValue(*stored).value_or(system) : system;
}

QString AppLanguage::resolvedLanguageTag()
{
    if (const std::optional<QString> code = current().languageCode())
        return *code;
    return sessionLanguageTag();
}

QLocale AppLanguage::currentLocale()
{
    const QLocale session = sessionLocale();
    const AppLanguage choice = current();
    if (const std::optional<QString> code = choice.languageCode())
        return locale(*code, regionCode(session), availableLocaleIdentifiers());
    if (session.language() != QLocale::C)
        return session;
    // The C locale writes figures as no language does and ICU, which knows no C locale, would
    // write the amounts in English beside them.
    return languageOnlyLocale(choice.resolved());
}

QLocale AppLanguage::sessionLocale()
{
    return systemSettings().locale;
}

QLocale AppLanguage::locale(const QString &languageCode, const std::optional<QString> &region,
                            const QSet<QString> &availableLocaleIdentifiers)
{
    for (const std::optional<QString> &candidate : {region, fallbackRegion(languageCode)}) {
        if (!candidate)
            continue;
        const QString identifier = languageCode % u'_' % *candidate;
        if (availableLocaleIdentifiers.contains(identifier))
            return QLocale(identifier);
    }
    return QLocale(languageCode);
}

const QSet<QString> &AppLanguage::availableLocaleIdentifiers()
{
    static const QSet<QString> identifiers = [] {
        int32_t count = 0;
        const icu::Locale *locales = icu::Locale::getAvailableLocales(count);
        QSet<QString> result;
        result.reserve(count);
        for (int32_t index = 0; index < count; ++index)
            result.insert(QString::fromLatin1(locales[index].getName()));
        return result;
    }();
    return identifiers;
}

QByteArray AppLanguage::icuLocaleIdentifier(const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale
            = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    // bcp47Name() is always well formed; English, as for the C locale, should ICU refuse it.
    if (U_FAILURE(status))
        return "en";
    return QByteArray(icuLocale.getName());
}

AppLanguage::SystemSettings AppLanguage::systemSettings()
{
    {
        QReadLocker lock(&systemSettingsOverride->lock);
        if (systemSettingsOverride->settings)
            return *systemSettingsOverride->settings;
    }
    // Read once: on Linux the session's languages and formats come from the process's
    // environment, which stays as it was for as long as the process runs, and working out the
    // interface languages is costly enough to show when every request names them.
    static const SystemSettings session = [] {
        return SystemSettings {QLocale::system().uiLanguages(),
                               formatsLocale(QProcessEnvironment::systemEnvironment())};
    }();
    return session;
}

QLocale AppLanguage::formatsLocale(const QProcessEnvironment &environment)
{
    // Not QLocale::system(): that takes its name from LANGUAGE or LC_MESSAGES when they differ
    // from LANG but writes its numbers as LC_NUMERIC and its dates as LC_TIME say. ICU opens its
    // formatters by a locale's name, so with it the amounts would be written in one locale
    // ("8613,25 $") and the fields read in another (refusing "12,5").
    for (const QString &variable : {u"LC_ALL"_s, u"LC_NUMERIC"_s, u"LANG"_s}) {
        const QString named = environment.value(variable);
        if (!named.isEmpty())
            return QLocale(named);
    }
    return QLocale::c();
}

void AppLanguage::overrideSystemSettings(const std::optional<SystemSettings> &settings)
{
    QWriteLocker lock(&systemSettingsOverride->lock);
    systemSettingsOverride->settings = settings;
}

void AppLanguage::apply(AppLanguage language, const QList<UserDefaults *> &stores)
{
    for (UserDefaults *store : stores) {
        Q_ASSERT(store);
        store->set(storeKey, language.rawValue());
    }
}

QString AppLanguage::localized(const char *englishText, const char *disambiguation)
{
    return lookUp(englishText, disambiguation, -1);
}

QString AppLanguage::localizedPlural(const char *englishText, qint64 count)
{
    return lookUp(englishText, nullptr, pluralOperand(count))
            .replace("%n"_L1, QString::number(count));
}
