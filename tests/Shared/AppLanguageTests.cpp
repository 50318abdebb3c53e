/*
 * Checks how the language shown to the user is chosen and what follows from it: texts, plural
 * forms, language tags, format locales and ICU identifiers. Many tests are tables whose rows set a
 * session and a stored choice, then compare what AppLanguage's static functions return, with
 * SCOPED_TRACE naming the failing row. The choice lives under the key appLanguage in the shared
 * suite and is read again at a lookup, so a row stores it before it asks. One test reads the
 * catalogue sources themselves, and the last looks texts up on several threads while the choice
 * changes.
 */
#include "Shared/AppLanguage.h"
#include "TestSupport/QtPrinters.h"

#include "LanguageTest.h"
#include "Platform/UserDefaults.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/BuildPaths.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSet>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <atomic>
#include <ostream>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

TEST(AppLanguageValuesTest, rawValuesAreExactAndCaseSensitive)
{
    EXPECT_THAT(AppLanguage::allCases(),
                ElementsAre(AppLanguage::system, AppLanguage::english, AppLanguage::spanish));
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.rawValue().toStdString());
        EXPECT_EQ(AppLanguage::fromRawValue(language.rawValue()), language);
        EXPECT_EQ(language.languageCode(),
                  language == AppLanguage::system ? std::nullopt
                                                  : std::optional(language.rawValue()));
    }
    // Other capitals, a language that is no choice, a trailing space, an English name and a null
    // string are all refused: nothing is trimmed or folded before the comparison.
    for (const QString &unknown : {u"ES"_s, u"En"_s, u"fr"_s, u"es "_s, u"english"_s, QString()}) {
        SCOPED_TRACE(unknown.toStdString());
        EXPECT_EQ(AppLanguage::fromRawValue(unknown), std::nullopt);
    }
}

using AppLanguageTest = LanguageTest;

TEST_F(AppLanguageTest, anUnknownOrMissingChoiceFollowsTheSystemLanguage)
{
    // Each row stores one value, or removes the key when stored is nullopt, and names the choice
    // it must be read as. The number 2 is of the wrong type: taken as an index it would mean
    // Spanish, the third choice, but system is expected.
    const struct
    {
        std::optional<QVariant> stored;
        AppLanguage choice;
    } cases[] = {
            {std::nullopt, AppLanguage::system},
            {QVariant(u"fr"_s), AppLanguage::system},
            {QVariant(u"ES"_s), AppLanguage::system},
            {QVariant(qint64(2)), AppLanguage::system},
            {QVariant(u"system"_s), AppLanguage::system},
            {QVariant(u"en"_s), AppLanguage::english},
            {QVariant(u"es"_s), AppLanguage::spanish},
    };
    UserDefaults *suite = SharedIdentifiers::sharedDefaults();
    for (const auto &[stored, choice] : cases) {
        SCOPED_TRACE(stored ? stored->toString().toStdString() : "missing");
        if (stored)
            ASSERT_TRUE(suite->set(u"appLanguage"_s, *stored));
        else
            ASSERT_TRUE(suite->remove(u"appLanguage"_s));
        EXPECT_EQ(AppLanguage::current(), choice);

        // The two sessions tell the three choices apart: a system choice reads Spanish here and
        // English under en-GB below, while a fixed choice gives the same text in both. The stored
        // "fr" therefore shows Spanish in this session.
        useSession(u"es-MX"_s);
        EXPECT_EQ(AppLanguage::localized("On track"),
                  choice == AppLanguage::english ? u"On track"_s : u"En buen camino"_s);
        useSession(u"en-GB"_s);
        EXPECT_EQ(AppLanguage::localized("On track"),
                  choice == AppLanguage::spanish ? u"En buen camino"_s : u"On track"_s);
    }
}

TEST_F(AppLanguageTest, languageTagIsTheChoiceOrTheSessionsFirstPreferredLanguage)
{
    // The tag is passed on whole, region included, so "es-419" does not shrink to "es". Of several
    // preferred languages the first counts, and a list that is empty or holds just "C" gives "en".
    const struct
    {
        QString choice;
        QStringList preferredLanguages;
        QString tag;
    } cases[] = {
            {u"en"_s, {u"es-MX"_s}, u"en"_s},
            {u"es"_s, {u"en-AU"_s}, u"es"_s},
            {u"system"_s, {u"en-AU"_s, u"es"_s}, u"en-AU"_s},
            {u"system"_s, {u"es-419"_s}, u"es-419"_s},
            {u"system"_s, {}, u"en"_s},
            {u"system"_s, {u"C"_s}, u"en"_s},
    };
    for (const auto &[choice, preferredLanguages, tag] : cases) {
        SCOPED_TRACE(QString(choice % u' ' % preferredLanguages.join(u',')).toStdString());
        storeChoice(choice);
        AppLanguage::overrideSystemSettings(
                AppLanguage::SystemSettings {preferredLanguages, QLocale::c()});
        EXPECT_EQ(AppLanguage::resolvedLanguageTag(), tag);
    }
}

TEST_F(AppLanguageTest, spanishKeepsAListedRegionElseTakesLatinAmericaAndEnglishNeverFallsBack)
{
    // The entry en_419 matters for the rows with English: for JP, or for no region, they must
    // still give Qt's default English and not this Latin American one, because that fallback
    // belongs to Spanish.
    const QSet<QString> listed = {u"es_US"_s, u"es_419"_s, u"en_AU"_s, u"en_419"_s};
    // A locale without a region is, in Qt, the language in its own default region.
    const struct
    {
        QString languageCode;
        std::optional<QString> region;
        QSet<QString> available;
        QString localeName;
    } cases[] = {
            {u"es"_s, u"US"_s, listed, u"es_US"_s},
            {u"es"_s, u"JP"_s, listed, u"es_419"_s},
            {u"es"_s, std::nullopt, listed, u"es_419"_s},
            {u"es"_s, u"JP"_s, {}, QLocale(u"es"_s).name()},
            {u"en"_s, u"AU"_s, listed, u"en_AU"_s},
            {u"en"_s, u"JP"_s, listed, QLocale(u"en"_s).name()},
            {u"en"_s, std::nullopt, listed, QLocale(u"en"_s).name()},
    };
    for (const auto &[languageCode, region, available, localeName] : cases) {
        SCOPED_TRACE(QString(languageCode % u' ' % region.value_or(u"none"_s)).toStdString());
        EXPECT_EQ(AppLanguage::locale(languageCode, region, available).name(), localeName);
    }
}

TEST_F(AppLanguageTest, currentLocaleCombinesTheChoiceWithTheSessionsRegion)
{
    // The language comes from the choice and the region from the session: es in an en-US session
    // gives es_US. A Japanese session and "C" offer no region for Spanish, so both end at Latin
    // America.
    const struct
    {
        QString session;
        QString choice;
        QLocale::Language language;
        QLocale::Territory territory;
        // The ICU name leaves out a region that is the language's default in Qt, so German for
        // Germany is "de" while Australian English keeps "en_AU".
        QByteArray icuIdentifier;
    } cases[] = {
            {u"en-US"_s, u"es"_s, QLocale::Spanish, QLocale::UnitedStates, "es_US"},
            {u"ja-JP"_s, u"es"_s, QLocale::Spanish, QLocale::LatinAmerica, "es_419"},
            {u"C"_s, u"es"_s, QLocale::Spanish, QLocale::LatinAmerica, "es_419"},
            {u"en-AU"_s, u"en"_s, QLocale::English, QLocale::Australia, "en_AU"},
            // No English locale for Mexico: English without a region, Qt's en_US.
            {u"es-MX"_s, u"en"_s, QLocale::English, QLocale::UnitedStates, "en"},
            {u"de-DE"_s, u"system"_s, QLocale::German, QLocale::Germany, "de"},
    };
    for (const auto &[session, choice, language, territory, icuIdentifier] : cases) {
        SCOPED_TRACE(QString(session % u' ' % choice).toStdString());
        useSession(session);
        storeChoice(choice);
        const QLocale locale = AppLanguage::currentLocale();
        EXPECT_EQ(locale.language(), language);
        EXPECT_EQ(locale.territory(), territory);
        EXPECT_EQ(AppLanguage::icuLocaleIdentifier(locale), icuIdentifier);
    }
}

// The formats are those of one locale, named by the variables of the figures' category; LANGUAGE
// and the other categories name none.
TEST(AppLanguageFormatsTest, theFormatsAreTheLocaleTheFiguresCategoryNames)
{
    // LC_ALL wins over LC_NUMERIC, which wins over LANG, and an empty LC_ALL counts as unset. The
    // encoding after the dot is dropped, so es_ES.UTF-8 gives es_ES. POSIX, an unknown name such
    // as xx_YY and an environment that names no locale all give C.
    const struct
    {
        QList<std::pair<QString, QString>> variables;
        QString localeName;
    } cases[] = {
            {{{u"LANG"_s, u"es_ES.UTF-8"_s}}, u"es_ES"_s},
            {{{u"LANG"_s, u"de_DE.utf8"_s}, {u"LANGUAGE"_s, u"es"_s}}, u"de_DE"_s},
            {{{u"LANG"_s, u"en_US.UTF-8"_s}, {u"LC_NUMERIC"_s, u"es_MX.UTF-8"_s}}, u"es_MX"_s},
            {{{u"LANG"_s, u"en_US.UTF-8"_s},
              {u"LC_NUMERIC"_s, u"es_MX.UTF-8"_s},
              {u"LC_ALL"_s, u"fr_FR.UTF-8"_s}},
             u"fr_FR"_s},
            {{{u"LANG"_s, u"es_ES.UTF-8"_s}, {u"LC_MESSAGES"_s, u"en_GB.UTF-8"_s}}, u"es_ES"_s},
            {{{u"LANG"_s, u"es_ES.UTF-8"_s}, {u"LC_ALL"_s, QString()}}, u"es_ES"_s},
            {{{u"LANG"_s, u"C.UTF-8"_s}, {u"LANGUAGE"_s, u"es"_s}}, u"C"_s},
            {{{u"LANG"_s, u"POSIX"_s}}, u"C"_s},
            {{{u"LANG"_s, u"xx_YY.UTF-8"_s}}, u"C"_s},
            {{{u"LANGUAGE"_s, u"es"_s}}, u"C"_s},
    };
    for (const auto &[variables, localeName] : cases) {
        // The environment starts empty and is handed over as an argument, so the variables of the
        // machine running the test cannot change a result.
        QProcessEnvironment environment;
        QStringList named;
        for (const auto &[variable, value] : variables) {
            environment.insert(variable, value);
            named.append(variable % u'=' % value);
        }
        SCOPED_TRACE(named.join(u' ').toStdString());
        EXPECT_EQ(AppLanguage::formatsLocale(environment).name(), localeName);
    }
}

// A session whose formats are C writes figures in no language's form, and ICU knows no C locale:
// the system choice takes the locale of the language the texts are shown in, as the session
// names it when it prefers that language.
TEST_F(AppLanguageTest, aSessionWithoutFormatsTakesTheLocaleOfTheLanguageShown)
{
    // With German first the result is en_US although Spanish comes second, because the texts are
    // then shown in English. Choosing Spanish outright differs from following the system: a lone
    // "es" with the choice es gives es_419, whereas the first row, whose list also names Spain,
    // gives es_ES.
    const struct
    {
        QStringList preferredLanguages;
        QString choice;
        QString localeName;
    } cases[] = {
            {{u"es"_s, u"es-Latn-ES"_s, u"es-ES"_s}, u"system"_s, u"es_ES"_s},
            {{u"es-MX"_s}, u"system"_s, u"es_MX"_s},
            {{u"en-GB"_s, u"es"_s}, u"system"_s, u"en_GB"_s},
            {{u"de"_s, u"es"_s}, u"system"_s, u"en_US"_s},
            {{u"C"_s}, u"system"_s, u"en_US"_s},
            {{}, u"system"_s, u"en_US"_s},
            {{u"es"_s}, u"es"_s, u"es_419"_s},
            {{u"es"_s}, u"en"_s, u"en_US"_s},
    };
    for (const auto &[preferredLanguages, choice, localeName] : cases) {
        SCOPED_TRACE(QString(preferredLanguages.join(u',') % u' ' % choice).toStdString());
        AppLanguage::overrideSystemSettings(
                AppLanguage::SystemSettings {preferredLanguages, QLocale::c()});
        storeChoice(choice);
        EXPECT_EQ(AppLanguage::currentLocale().name(), localeName);
    }
}

TEST_F(AppLanguageTest, applyWritesTheChoiceToEveryStoreInOrder)
{
    UserDefaults *standard = UserDefaults::standard();
    UserDefaults *shared = SharedIdentifiers::sharedDefaults();
    // Were both the same object, the checks on the second store would pass without apply having
    // reached it.
    ASSERT_NE(standard, shared);
    // System comes second and has to overwrite "en". It is stored as a value of its own, the text
    // "system", and not by removing the key.
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::system}) {
        SCOPED_TRACE(language.rawValue().toStdString());
        AppLanguage::apply(language, {standard, shared});
        EXPECT_EQ(standard->string(u"appLanguage"_s), language.rawValue());
        EXPECT_EQ(shared->string(u"appLanguage"_s), language.rawValue());
        EXPECT_FALSE(standard->contains(u"AppleLanguages"_s));
    }
}

TEST_F(AppLanguageTest, aLookupFollowsTheSharedSuiteAtOnceFromTheCompiledCatalogue)
{
    // A missing catalogue would show as plain English text further down, so checking the Qt
    // resources first separates a build that lacks them from a lookup that goes wrong.
    ASSERT_TRUE(QFile::exists(u":/i18n/pelfin_es.qm"_s));
    ASSERT_TRUE(QFile::exists(u":/i18n/pelfin_en.qm"_s));
    EXPECT_EQ(AppLanguage::localized("On track"), u"On track"_s);
    // No refresh stands between storing and looking up: the next lookup alone must notice the new
    // choice.
    storeChoice(u"es"_s);
    EXPECT_EQ(AppLanguage::localized("On track"), u"En buen camino"_s);
    storeChoice(u"en"_s);
    EXPECT_EQ(AppLanguage::localized("On track"), u"On track"_s);
}

TEST_F(AppLanguageTest, aCountedTextTakesThePluralFormOfItsLanguage)
{
    // English takes the singular for 1 and -1 and the plural for 0. Spanish takes the plural for
    // 21, although it ends in 1. The count 3,000,000,000 lies above the 32-bit limit of
    // 2,147,483,647 and must be printed whole, hence qint64.
    const struct
    {
        QString choice;
        qint64 count;
        QString text;
    } cases[] = {
            {u"en"_s, 1, u"1 day left"_s},
            {u"en"_s, 0, u"0 days left"_s},
            {u"en"_s, 5, u"5 days left"_s},
            {u"en"_s, -1, u"-1 day left"_s},
            {u"es"_s, 1, u"Queda 1 día"_s},
            {u"es"_s, 0, u"Quedan 0 días"_s},
            {u"es"_s, 21, u"Quedan 21 días"_s},
            {u"es"_s, -2, u"Quedan -2 días"_s},
            {u"es"_s, 3'000'000'000, u"Quedan 3000000000 días"_s},
    };
    for (const auto &[choice, count, text] : cases) {
        SCOPED_TRACE(QString(choice % u' ' % QString::number(count)).toStdString());
        storeChoice(choice);
        // The key is the plural source text whatever the count, so "1 day left" has to come from
        // an entry in the English catalogue. Without one, Qt would put the number into the source
        // and show "1 days left".
        EXPECT_EQ(AppLanguage::localizedPlural("%n days left", count), text);
    }
}

// The catalogue's compiler keeps one of two entries of the same text, disambiguation and
// context and drops the other with only a warning, so a second translation written for a text
// would never show.
TEST(TranslationCatalogueTest, eachTextIsListedOnceInItsContext)
{
    const QDir folder(TestSupport::translationsFolder());
    const QStringList catalogues = folder.entryList({u"*.ts"_s}, QDir::Files);
    // With no file found the loop below would run zero times and the test would pass having
    // checked nothing.
    ASSERT_FALSE(catalogues.isEmpty()) << "no catalogue in " << folder.path().toStdString();
    for (const QString &name : catalogues) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader catalogue(&file);
        QString context;
        QString text;
        QString disambiguation;
        // Starts afresh for each file, since the same text may well stand in the catalogue of each
        // language.
        QSet<QString> seen;
        while (!catalogue.atEnd()) {
            catalogue.readNext();
            // The entry is judged at the closing tag, when the source and the optional comment
            // have both been read. The line breaks between the parts keep "ab" with "c" apart from
            // "a" with "bc".
            if (catalogue.isEndElement() && catalogue.name() == "message"_L1) {
                const QString entry = context % u'\n' % text % u'\n' % disambiguation;
                EXPECT_FALSE(seen.contains(entry))
                        << name.toStdString() << " lists \"" << text.toStdString() << "\" ("
                        << disambiguation.toStdString() << ") twice in " << context.toStdString();
                seen.insert(entry);
            }
            if (!catalogue.isStartElement())
                continue;
            // readElementText leaves the reader on that element's closing tag, so the loop goes on
            // with what follows. The disambiguation is cleared as a message opens because a
            // message without a comment would otherwise inherit the one before it.
            if (catalogue.name() == "name"_L1)
                context = catalogue.readElementText();
            else if (catalogue.name() == "message"_L1)
                disambiguation.clear();
            else if (catalogue.name() == "source"_L1)
                text = catalogue.readElementText();
            else if (catalogue.name() == "comment"_L1)
                disambiguation = catalogue.readElementText();
        }
        // atEnd is also true after a parse error, so a broken file would end the loop early and
        // look free of duplicates.
        EXPECT_FALSE(catalogue.hasError())
                << name.toStdString() << ": " << catalogue.errorString().toStdString();
    }
}

TEST_F(AppLanguageTest, aTextTheCatalogueLacksShowsInEnglish)
{
    storeChoice(u"es"_s);
    EXPECT_EQ(AppLanguage::localized("Nothing in the catalogue · “quoted”"),
              u"Nothing in the catalogue · “quoted”"_s);
    // A missing entry does not stop the count from being put in: %n still becomes 3.
    EXPECT_EQ(AppLanguage::localizedPlural("%n things nobody translated", 3),
              u"3 things nobody translated"_s);
}

// One English status said of nouns of both genders reads in the gender of each.
TEST_F(AppLanguageTest, aDisambiguatedTextTakesTheWordingOfItsNoun)
{
    // Expired and Complete each occur twice with the same source text, so the disambiguation alone
    // selects Vencido or Vencida.
    const struct
    {
        const char *text;
        const char *disambiguation;
        QString spanish;
    } cases[] = {
            {"Active", "challenge status", u"Activo"_s},
            {"Expired", "challenge status", u"Vencido"_s},
            {"Expired", "bank connection status", u"Vencida"_s},
            {"Complete", "goal stage", u"Completado"_s},
            {"Complete", "quest stage", u"Completada"_s},
    };
    for (const auto &[text, disambiguation, spanish] : cases) {
        SCOPED_TRACE(std::string(text) + " / " + disambiguation);
        storeChoice(u"es"_s);
        EXPECT_EQ(AppLanguage::localized(text, disambiguation), spanish);
        storeChoice(u"en"_s);
        EXPECT_EQ(AppLanguage::localized(text, disambiguation), QString::fromUtf8(text));
    }
}

// Lookups run on the network threads while the user changes the language on the main thread:
// each one sees one choice or the other, never a broken text.
TEST_F(AppLanguageTest, lookupsOnManyThreadsSeeOneLanguageOrTheOther)
{
    std::atomic<bool> changing = true;
    std::atomic<int> unexpected = 0;
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 4; ++reader) {
        readers.emplace_back([&] {
            // The condition is tested last, so a reader makes at least one round even when it
            // starts after the final change.
            do {
                const QString label = AppLanguage::localized("On track");
                const QString days = AppLanguage::localizedPlural("%n days left", 2);
                // The two texts are judged apart: the choice may change between the lookups, so an
                // English label beside a Spanish count is correct.
                if ((label != u"On track"_s && label != u"En buen camino"_s)
                    || (days != u"2 days left"_s && days != u"Quedan 2 días"_s))
                    ++unexpected;
            } while (changing);
        });
    }
    for (int change = 0; change < 200; ++change)
        storeChoice(change % 2 == 0 ? u"es"_s : u"en"_s);
    // Has to come before the join, or the readers would go on looping and join would not return.
    changing = false;
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(unexpected, 0);
}

} // namespace
