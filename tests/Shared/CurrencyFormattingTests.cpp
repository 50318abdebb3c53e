#include "Shared/CurrencyFormatting.h"
#include "TestSupport/QtPrinters.h"

#include "LanguageTest.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

using namespace CurrencyFormatting;
using namespace Qt::StringLiterals;

// Every expectation below follows from the CLDR 42 data of ICU 72:
// - en: currency "¤#,##0.00", minus "-", compact thousands "0K", millions "0M" (en_AU and en_US
//   add nothing to these);
// - es: currency "#,##0.00 ¤" (no-break space), decimal ",", group ".", no grouping below five
//   digits, compact "0 mil", "0 M", ten thousand millions "00 mil M";
// - es_419: currency "¤#,##0.00", decimal ".", group ","; compact "0 K" for thousands but
//   "00 k" and "000 k" from ten thousand (as CLDR has it), the rest from es.
// The fixture runs every test with the C library and Qt's default locale set to Spanish, which
// must change none of them.
using CurrencyFormattingTest = TestSupport::ForeignLocaleAndZoneTest;

const QLocale englishAustralia(QLocale::English, QLocale::Australia);
const QLocale englishUnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale spanishSpain(QLocale::Spanish, QLocale::Spain);
const QLocale spanishLatinAmerica(QLocale::Spanish, QLocale::LatinAmerica);

// Expected texts spell the no-break space ICU writes inside formatted amounts as "_".
QString text(std::string_view expected)
{
    return QString::fromUtf8(expected.data(), qsizetype(expected.size()))
            .replace(u'_', QChar::Nbsp);
}

Decimal decimal(std::string_view digits)
{
    return Decimal::fromString(digits).value();
}

TEST_F(CurrencyFormattingTest, currencySymbolsComeFromTheTwoTablesElseTheCodeAndASpace)
{
    const struct
    {
        const char16_t *code;
        bool compact;
        const char *symbol;
    } cases[] = {
            {u"AUD", true, "$"},     {u"AUD", false, "A$"},   {u"USD", true, "$"},
            {u"USD", false, "US$"},  {u"NZD", false, "NZ$"},  {u"CAD", false, "CA$"},
            {u"SGD", false, "S$"},   {u"SGD", true, "$"},     {u"GBP", true, "£"},
            {u"GBP", false, "£"},    {u"EUR", true, "€"},     {u"EUR", false, "€"},
            {u"JPY", true, "JPY "},  {u"JPY", false, "JPY "}, {u"aud", true, "aud "},
            {u"aud", false, "aud "}, {u"Gbp", false, "Gbp "}, {u"", true, " "},
    };
    for (const auto &[code, compact, symbol] : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(code).toStdString() << compact);
        EXPECT_EQ(currencySymbol(QString::fromUtf16(code), compact), QString::fromUtf8(symbol));
    }
}

TEST_F(CurrencyFormattingTest, compactTextWritesOneFractionDigitBetweenTheLocalesAffixes)
{
    const struct
    {
        const QLocale &locale;
        double amount;
        const char16_t *code;
        bool compact;
        const char *expected;
    } cases[] = {
            {englishAustralia, 1234, u"AUD", true, "$1.2K"},
            {englishAustralia, -1234, u"AUD", true, "-$1.2K"},
            {englishAustralia, 2000, u"AUD", true, "$2.0K"},
            {englishAustralia, 1234, u"AUD", false, "A$1.2K"},
            {englishAustralia, 1250, u"AUD", true, "$1.2K"}, // a tie goes to the even digit
            {englishAustralia, -2'500'000, u"AUD", true, "-$2.5M"},
            {englishAustralia, 999'950, u"AUD", true, "$1.0M"}, // rounds into the next unit
            {englishAustralia, 1234, u"GBP", false, "£1.2K"},
            {englishAustralia, -1234, u"JPY", true, "-JPY 1.2K"},
            {englishAustralia, 1234, u"aud", true, "aud 1.2K"},
            {englishUnitedStates, 1234, u"USD", true, "$1.2K"},
            {englishUnitedStates, 1234, u"USD", false, "US$1.2K"},
            {englishUnitedStates, -1234, u"AUD", false, "-A$1.2K"},
            {spanishSpain, 1234, u"EUR", true, "1,2_mil_€"},
            {spanishSpain, -1234, u"EUR", true, "-1,2_mil_€"},
            {spanishSpain, 1234, u"AUD", true, "1,2_mil_$"},
            {spanishSpain, 2000, u"AUD", false, "2,0_mil_A$"},
            {spanishSpain, 2'500'000, u"EUR", true, "2,5_M_€"},
            {spanishSpain, 1.5e10, u"EUR", true, "15,0_mil_M_€"},
            {spanishSpain, 1234, u"JPY", true, "1,2_mil_JPY"}, // the symbol's own space trimmed
            {spanishLatinAmerica, 1234, u"AUD", true, "$1.2_K"},
            {spanishLatinAmerica, -1234, u"AUD", true, "-$1.2_K"},
            {spanishLatinAmerica, 12'345, u"AUD", true, "$12.3_k"},
            {spanishLatinAmerica, 2'500'000, u"AUD", true, "$2.5_M"},
            {spanishLatinAmerica, 1234, u"EUR", true, "€1.2_K"},
    };
    for (const auto &[locale, amount, code, compact, expected] : cases) {
        SCOPED_TRACE(testing::Message() << locale.name().toStdString() << ' ' << amount << ' '
                                        << QString::fromUtf16(code).toStdString() << compact);
        EXPECT_EQ(compactCurrencyText(amount, QString::fromUtf16(code), locale, compact),
                  text(expected));
    }
}

TEST_F(CurrencyFormattingTest, currencyShowsTheBareDollarOnlyInTheDisplayCurrency)
{
    const struct
    {
        const QLocale &locale;
        double amount;
        const char16_t *displayCurrency;
        std::optional<QString> code;
        std::optional<int> fractionDigits;
        const char *expected;
    } cases[] = {
            {englishAustralia, 5, u"AUD", std::nullopt, std::nullopt, "$5.00"},
            {englishAustralia, 5, u"AUD", std::nullopt, 0, "$5"},
            {englishAustralia, 5, u"AUD", u"USD"_s, std::nullopt, "US$5.00"},
            {englishAustralia, 5, u"AUD", u"AUD"_s, std::nullopt, "$5.00"},
            {englishAustralia, 5, u"USD", u"AUD"_s, std::nullopt, "A$5.00"},
            {englishAustralia, 5, u"AUD", u"GBP"_s, std::nullopt, "£5.00"},
            {englishAustralia, -1234.5, u"AUD", std::nullopt, std::nullopt, "-$1,234.50"},
            {englishAustralia, 0.125, u"AUD", std::nullopt, std::nullopt, "$0.12"},
            // Rounded to nothing, an amount owes nothing: no minus sign.
            {englishAustralia, -0.001, u"AUD", std::nullopt, std::nullopt, "$0.00"},
            {englishAustralia, 1.5, u"AUD", std::nullopt, 3, "$1.500"},
            // The currency's own digits, at most two.
            {englishAustralia, 5, u"AUD", u"JPY"_s, std::nullopt, "JPY 5"},
            {englishAustralia, 1234.567, u"AUD", u"JPY"_s, std::nullopt, "JPY 1,234.57"},
            {englishAustralia, 1.5, u"AUD", u"KWD"_s, std::nullopt, "KWD 1.50"},
            {englishUnitedStates, 5, u"USD", std::nullopt, std::nullopt, "$5.00"},
            {englishUnitedStates, 5, u"AUD", u"USD"_s, std::nullopt, "US$5.00"},
            {spanishSpain, 1234.5, u"EUR", std::nullopt, std::nullopt, "1234,50_€"},
            {spanishSpain, 12'345.5, u"EUR", std::nullopt, std::nullopt, "12.345,50_€"},
            {spanishSpain, -5, u"AUD", std::nullopt, std::nullopt, "-5,00_$"},
            {spanishSpain, 5, u"AUD", u"USD"_s, std::nullopt, "5,00_US$"},
            // Only the compact form trims: the symbol's space stays at the end.
            {spanishSpain, 5, u"EUR", u"JPY"_s, std::nullopt, "5_JPY "},
            {spanishLatinAmerica, 1234.5, u"AUD", std::nullopt, std::nullopt, "$1,234.50"},
            {spanishLatinAmerica, -1234.5, u"AUD", std::nullopt, std::nullopt, "-$1,234.50"},
    };
    for (const auto &[locale, amount, displayCurrency, code, fractionDigits, expected] : cases) {
        SCOPED_TRACE(testing::Message()
                     << locale.name().toStdString() << ' ' << amount << ' '
                     << QString::fromUtf16(displayCurrency).toStdString() << ' '
                     << code.value_or(u"-"_s).toStdString() << ' ' << fractionDigits.value_or(-1));
        EXPECT_EQ(formatCurrency(amount, QString::fromUtf16(displayCurrency), locale, code,
                                 fractionDigits),
                  text(expected));
    }
}

TEST_F(CurrencyFormattingTest, compactCurrencyTakesTheCompactFormFromAThousand)
{
    const struct
    {
        const QLocale &locale;
        double amount;
        const char16_t *displayCurrency;
        const char *expected;
    } cases[] = {
            {englishAustralia, 999.99, u"AUD", "$999.99"},
            {englishAustralia, 1000, u"AUD", "$1.0K"},
            {englishAustralia, -1000, u"AUD", "-$1.0K"},
            {englishAustralia, -999.99, u"AUD", "-$999.99"},
            {englishAustralia, -2'500'000, u"AUD", "-$2.5M"},
            {englishAustralia, std::numeric_limits<double>::quiet_NaN(), u"AUD", "$NaN"},
            {englishUnitedStates, 1234, u"USD", "$1.2K"},
            {spanishSpain, 999.99, u"EUR", "999,99_€"},
            {spanishSpain, 1000, u"EUR", "1,0_mil_€"},
            {spanishSpain, 500, u"JPY", "500_JPY"}, // the full form trimmed too
            {spanishLatinAmerica, 999.99, u"AUD", "$999.99"},
            {spanishLatinAmerica, -1234, u"AUD", "-$1.2_K"},
    };
    for (const auto &[locale, amount, displayCurrency, expected] : cases) {
        SCOPED_TRACE(testing::Message() << locale.name().toStdString() << ' ' << amount << ' '
                                        << QString::fromUtf16(displayCurrency).toStdString());
        EXPECT_EQ(formatCompactCurrency(amount, QString::fromUtf16(displayCurrency), locale),
                  text(expected));
    }
}

TEST_F(CurrencyFormattingTest, decimalsAreFormattedFromTheirExactDigits)
{
    const auto aud = u"AUD"_s;
    // More digits than a double holds: through a double this would end in 568.00.
    const Decimal large = decimal("12345678901234567.89");
    EXPECT_EQ(formatDecimalCurrency(large, aud, englishAustralia, true),
              u"$12,345,678,901,234,567.89"_s);
    EXPECT_EQ(formatDecimalCurrency(large, aud, englishAustralia, false),
              u"A$12,345,678,901,234,567.89"_s);
    EXPECT_EQ(formatCurrency(-large, aud, spanishSpain), text("-12.345.678.901.234.567,89_$"));
    EXPECT_EQ(formatCurrency(decimal("0.135"), aud, englishAustralia), u"$0.14"_s);
    EXPECT_EQ(formatCurrency(decimal("5"), aud, englishAustralia, u"JPY"_s), u"JPY 5"_s);

    // 999.995 rounds up to 1,000.00 but is below a thousand, so it keeps the full form.
    EXPECT_EQ(formatCompactCurrency(decimal("999.995"), aud, englishAustralia), u"$1,000.00"_s);
    EXPECT_EQ(formatCompactCurrency(decimal("-1000.00"), aud, englishAustralia), u"-$1.0K"_s);
    EXPECT_EQ(formatCompactCurrency(large, aud, englishAustralia), u"$12,345.7T"_s);
}

TEST_F(CurrencyFormattingTest, aCodeIcuCannotFormatShowsTheCodeAndThePlainAmount)
{
    const auto aud = u"AUD"_s;
    // ICU would read "" as no currency and "AUDD" as AUD: neither may pass as a currency.
    EXPECT_EQ(formatCurrency(12.5, aud, englishAustralia, u"AUDD"_s), u"AUDD 12.5"_s);
    EXPECT_EQ(formatCurrency(12.5, aud, englishAustralia, u"AU"_s), u"AU 12.5"_s);
    EXPECT_EQ(formatCurrency(12.5, aud, englishAustralia, QString()), u" 12.5"_s);
    EXPECT_EQ(formatCurrency(1e21, aud, spanishSpain, u"A1D"_s), u"A1D 1e+21"_s);
    EXPECT_EQ(formatDecimalCurrency(decimal("-12.50"), u"€UR"_s, spanishSpain, true),
              u"€UR -12.50"_s);
    // So does a count of fraction digits ICU refuses, even once the usual digits have been
    // formatted in the same currency and locale.
    EXPECT_EQ(formatCurrency(12.5, aud, englishAustralia), u"$12.50"_s);
    EXPECT_EQ(formatCurrency(12.5, aud, englishAustralia, std::nullopt, -1), u"AUD 12.5"_s);
    EXPECT_EQ(formatCurrency(decimal("12.50"), aud, englishAustralia, std::nullopt, 1000),
              u"AUD 12.50"_s);
}

TEST_F(CurrencyFormattingTest, theLocaleKeepsItsScriptAndRegion)
{
    // By name alone these would be sr_RS, written in Cyrillic, and plain Spanish.
    EXPECT_EQ(compactCurrencyText(1234, u"RSD"_s, QLocale(u"sr_Latn_RS"_s), true),
              text("1,2_hilj._RSD"));
    EXPECT_EQ(formatCurrency(1234.5, u"AUD"_s, QLocale(u"es_419"_s)), u"$1,234.50"_s);
}

using CurrencyFormattingChoiceTest = LanguageTest;

TEST_F(CurrencyFormattingChoiceTest, withoutALocaleAmountsFollowTheLanguageChosenAtTheCall)
{
    const auto aud = u"AUD"_s;
    useSession(u"en-AU"_s);
    EXPECT_EQ(formatCompactCurrency(-1234.0, aud), u"-$1.2K"_s);

    // There is no Spanish of Australia, so the choice of Spanish formats for Latin America.
    storeChoice(u"es"_s);
    EXPECT_EQ(formatCompactCurrency(-1234.0, aud), text("-$1.2_K"));
    EXPECT_EQ(formatCompactCurrency(decimal("12345"), aud), text("$12.3_k"));
    EXPECT_EQ(formatCurrency(1234.5, aud, u"USD"_s, 0), u"US$1,234"_s);
    EXPECT_EQ(formatCurrency(decimal("-1234.5"), aud), u"-$1,234.50"_s);
    EXPECT_EQ(formatDecimalCurrency(decimal("1234.5"), aud, false), u"A$1,234.50"_s);

    storeChoice(u"system"_s);
    useSession(u"es-ES"_s);
    EXPECT_EQ(formatCurrency(1234.5, aud), text("1234,50_$"));
}

TEST_F(CurrencyFormattingChoiceTest, aSignedAmountShowsItsSignBeforeTheMagnitudeAndZeroHasNone)
{
    useSession(u"en-AU"_s);
    const struct
    {
        std::string_view amount;
        std::optional<QString> currency;
        QString expected;
    } cases[] = {
            {"40.50", std::nullopt, u"+$40.50"_s}, {"-15", std::nullopt, u"-$15.00"_s},
            {"0.00", std::nullopt, u"$0.00"_s},    {"-0.004", u"USD"_s, u"-US$0.00"_s},
            {"1234.5", u"EUR"_s, u"+€1,234.50"_s},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(formatSignedCurrency(decimal(entry.amount), u"AUD"_s, entry.currency),
                  entry.expected)
                << entry.amount;
}

} // namespace
