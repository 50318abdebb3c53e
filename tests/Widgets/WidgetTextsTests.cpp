/*
 * Checks how widget texts are read and written: which strings count as numbers, how a snapshot's
 * age is worded, how amounts carry their symbol and how a label gets its capital. The age and
 * amount tests run on the LanguageTest fixture, because they switch language halfway through and
 * expect the next call to follow. The number and capital tests need no fixture.
 */
#include "Widgets/WidgetTexts.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;

namespace WidgetTextsTestsFile {

using WidgetTextsTests = LanguageTest;

TEST(WidgetTextsNumbers, ReadsOnlyAWholeFiniteNumberInTheCLocale)
{
    struct Case
    {
        QString text;
        std::optional<double> read;
    };
    // Hexadecimal and exponent forms are read, while surrounding space, a decimal comma and a
    // trailing NUL are refused. The names for not-a-number and infinity are refused too, and 1e400
    // is beyond the range of a double.
    const Case cases[] = {
            {u"12"_s, 12},
            {u"12.5"_s, 12.5},
            {u"1e2"_s, 100},
            {u"-5.00"_s, -5},
            {u"0x10"_s, 16},
            {u" 12"_s, std::nullopt},
            {u"12 "_s, std::nullopt},
            {u"\t12"_s, std::nullopt},
            {u"12,50"_s, std::nullopt},
            {u""_s, std::nullopt},
            {u"abc"_s, std::nullopt},
            {u"nan"_s, std::nullopt},
            {u"NaN"_s, std::nullopt},
            {u"inf"_s, std::nullopt},
            {u"-infinity"_s, std::nullopt},
            {u"1e400"_s, std::nullopt},
            {u"12\u0000"_s, std::nullopt},
    };
    for (const Case &each : cases)
        EXPECT_EQ(WidgetTexts::readNumber(each.text), each.read) << each.text.toStdString();
}

TEST_F(WidgetTextsTests, TellsTheAgeInWholeUnitsFromAMinuteOn)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(15, 0), QTimeZone::utc());
    EXPECT_EQ(WidgetTexts::updatedNoteText(now.addSecs(-59), now), u"Updated just now"_s);
    EXPECT_EQ(WidgetTexts::updatedNoteText(now.addSecs(-60), now), u"Updated 1 minute ago"_s);
    // 7300 seconds are two hours and 100 seconds; the rest is dropped.
    EXPECT_EQ(WidgetTexts::updatedNoteText(now.addSecs(-7300), now), u"Updated 2 hours ago"_s);
    // A snapshot dated after now, or with no valid date, reads as fresh instead of showing a
    // negative age.
    EXPECT_EQ(WidgetTexts::updatedNoteText(now.addSecs(30), now), u"Updated just now"_s);
    EXPECT_EQ(WidgetTexts::updatedNoteText(QDateTime(), now), u"Updated just now"_s);

    storeChoice(u"es"_s);
    EXPECT_EQ(WidgetTexts::updatedNoteText(now.addSecs(-60), now), u"Actualizado hace 1 minuto"_s);
}

TEST_F(WidgetTextsTests, FormatsAmountsWithTheCompactSymbolInTheChosenLanguage)
{
    EXPECT_EQ(WidgetTexts::formatWidgetAmount(42, u"AUD"_s), u"$42.00"_s);
    EXPECT_EQ(WidgetTexts::formatWidgetAmount(-5, u"USD"_s), u"-$5.00"_s);
    storeChoice(u"es"_s);
    useSession(u"es-ES"_s);
    // Spanish puts a decimal comma in the number and a no-break space before the symbol.
    EXPECT_EQ(WidgetTexts::formatWidgetAmount(12.5, u"AUD"_s), u"12,50\u00a0$"_s);
}

TEST(WidgetTextsCapitals, UpperCasesTheFirstGraphemeByTheDefaultMapping)
{
    EXPECT_EQ(WidgetTexts::withCapitalFirstGrapheme(u"until payday"_s), u"Until payday"_s);
    // The sharp s has no single capital in the default mapping, so one character becomes two.
    EXPECT_EQ(WidgetTexts::withCapitalFirstGrapheme(u"\u00dfpay"_s), u"SSpay"_s);
    // The letter and its combining accent form one grapheme, and the accent must stay behind the
    // capital.
    EXPECT_EQ(WidgetTexts::withCapitalFirstGrapheme(u"e\u0301tape"_s), u"E\u0301tape"_s);
    EXPECT_EQ(WidgetTexts::withCapitalFirstGrapheme(u"istanbul"_s), u"Istanbul"_s);
    EXPECT_EQ(WidgetTexts::withCapitalFirstGrapheme(QString()), QString());
}

} // namespace WidgetTextsTestsFile
