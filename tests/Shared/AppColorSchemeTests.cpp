#include "Shared/AppColorScheme.h"

#include "Shared/LanguageTest.h"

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
    for (const QString &text : {u"Dark"_s, u" dark"_s, u"auto"_s, QString()}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(AppColorScheme::fromRawValue(text), std::nullopt);
    }
}

TEST_F(AppColorSchemeTest, aStoredChoiceOtherThanTheThreeFollowsTheDesktop)
{
    const struct
    {
        QVariant stored;
        AppColorScheme expected;
    } cases[] = {
            {u"dark"_s, AppColorScheme::dark},    {u"light"_s, AppColorScheme::light},
            {u"sepia"_s, AppColorScheme::system}, {u"DARK"_s, AppColorScheme::system},
            {2, AppColorScheme::system},
    };
    const QString key = AppColorScheme::defaultsKey.toString();
    EXPECT_EQ(AppColorScheme::current(), AppColorScheme::system);
    for (const auto &[stored, expected] : cases) {
        SCOPED_TRACE(stored.toString().toStdString());
        ASSERT_TRUE(UserDefaults::standard()->set(key, stored));
        EXPECT_EQ(AppColorScheme::current(), expected);
    }
}

} // namespace
