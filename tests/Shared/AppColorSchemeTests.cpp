/*
 * Checks the colour scheme choice from its stored text to its effect: the mapping between text,
 * label and palette scheme, then the reading of the choice from the standard defaults, then its
 * copying into the shared suite. The tests that store something work on the real defaults objects,
 * so what one table row writes is still there for the next. Text that names no case counts as
 * system both when read and when shared.
 */
#include "Shared/AppColorScheme.h"

#include "Platform/ArgumentDomain.h"
#include "Shared/LanguageTest.h"

#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using AppColorSchemeTest = LanguageTest;

TEST_F(AppColorSchemeTest, eachCaseHasItsTextLabelAndScheme)
{
    const struct
    {
        AppColorScheme scheme;
        QString rawValue;
        QString label;
        std::optional<Palette::ColorScheme> preferred;
    } cases[] = {
            {AppColorScheme::system, u"system"_s, u"System"_s, std::nullopt},
            {AppColorScheme::light, u"light"_s, u"Light"_s, Palette::ColorScheme::light},
            {AppColorScheme::dark, u"dark"_s, u"Dark"_s, Palette::ColorScheme::dark},
    };
    // Gathered in table order, so the comparison after the loop fails on a case that is missing,
    // added or moved in allCases().
    QList<AppColorScheme> listed;
    for (const auto &[scheme, rawValue, label, preferred] : cases) {
        SCOPED_TRACE(rawValue.toStdString());
        EXPECT_EQ(scheme.rawValue(), rawValue);
        EXPECT_EQ(AppColorScheme::fromRawValue(rawValue), scheme);
        EXPECT_EQ(scheme.label(), label);
        EXPECT_EQ(scheme.preferredScheme(), preferred);
        listed.append(scheme);
    }
    EXPECT_EQ(AppColorScheme::allCases(), listed);
}

TEST_F(AppColorSchemeTest, onlyTheExactTextsNameACase)
{
    // Matching neither folds case nor trims, and a null string gives no case rather than system.
    for (const QString &text : {u"Dark"_s, u" dark"_s, u"auto"_s, QString()}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(AppColorScheme::fromRawValue(text), std::nullopt);
    }
}

TEST_F(AppColorSchemeTest, aStoredChoiceOtherThanTheThreeFollowsTheDesktop)
{
    const struct
    {
        // A variant, so that a value that is not text can be stored too: the number 2 must read as
        // system.
        QVariant stored;
        AppColorScheme expected;
    } cases[] = {
            {u"dark"_s, AppColorScheme::dark},    {u"light"_s, AppColorScheme::light},
            {u"sepia"_s, AppColorScheme::system}, {u"DARK"_s, AppColorScheme::system},
            {2, AppColorScheme::system},
    };
    const QString key = AppColorScheme::defaultsKey.toString();
    // Read before the loop stores anything, which covers the absent choice.
    EXPECT_EQ(AppColorScheme::current(), AppColorScheme::system);
    for (const auto &[stored, expected] : cases) {
        SCOPED_TRACE(stored.toString().toStdString());
        ASSERT_TRUE(UserDefaults::standard()->set(key, stored));
        EXPECT_EQ(AppColorScheme::current(), expected);
    }
}

// A choice stored before the widgets shared it reaches the suite as it stands; one already there
// is not written again, so the widget host is not told of a change that is none.
TEST_F(AppColorSchemeTest, theApplicationsChoiceIsSharedWhereTheSuiteHoldsAnother)
{
    const struct
    {
        const char *application;
        // Null means that the store holds no value under the key. With no application choice and
        // "dark" in the suite, sharing writes "system" over it.
        const char *sharedBefore;
        QString sharedAfter;
        bool written;
    } cases[] = {
            {"dark", nullptr, u"dark"_s, true},   {"light", "dark", u"light"_s, true},
            {nullptr, "dark", u"system"_s, true}, {"sepia", "light", u"system"_s, true},
            {"dark", "dark", u"dark"_s, false},
    };
    const QString key = AppColorScheme::defaultsKey.toString();
    UserDefaults *application = UserDefaults::standard();
    UserDefaults *shared = SharedIdentifiers::sharedDefaults();
    for (const auto &test : cases) {
        SCOPED_TRACE(test.application ? test.application : "no choice");
        // Both stores are set or emptied for each row, since they still hold the previous row's
        // values.
        for (const auto &[store, raw] :
             {std::pair {application, test.application}, std::pair {shared, test.sharedBefore}}) {
            if (raw)
                ASSERT_TRUE(store->set(key, QString::fromLatin1(raw)));
            else
                store->remove(key);
        }
        // Created after the stores are prepared, so that only writes made by share() are counted.
        QSignalSpy writes(shared, &UserDefaults::valueChanged);
        AppColorScheme::share(*application, *shared);
        EXPECT_EQ(shared->string(key), test.sharedAfter);
        EXPECT_EQ(writes.count() > 0, test.written);
        EXPECT_EQ(application->string(key),
                  test.application ? std::optional(QString::fromLatin1(test.application))
                                   : std::nullopt)
                << "the application's own copy stays as it was";
    }

    const std::unique_ptr<UserDefaults> launchedDark
            = UserDefaults::open(u"argued"_s, ArgumentDomain({u"-appColorScheme"_s, u"dark"_s}));
    ASSERT_TRUE(launchedDark);
    // The last row left "dark" here, the same as the argument, which would hide a copy. "light"
    // must survive: copying the argument would give "dark", and treating the choice as absent
    // would give "system".
    ASSERT_TRUE(shared->set(key, u"light"_s));
    AppColorScheme::share(*launchedDark, *shared);
    EXPECT_EQ(shared->string(key), u"light"_s) << "a launch argument is this run's alone";
}

} // namespace
