/*
 * Checks how typed money text becomes a plain amount, and how a pay entry presents and refuses it.
 * The parser tests pass a locale explicitly and compare the outcome with its normalised text. The
 * entry tests set a session language first, because an entry takes its locale from the session
 * when it is made. Messages also depend on the shared translator, which has to be refreshed after
 * a change of language.
 */
#include "ViewModels/Tax/ParsedAmount.h"
#include "ViewModels/Tax/TaxPayEntry.h"

#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/Worded.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using taxPayEntryOutcome = ParsedAmount::Outcome;

namespace {

// The name goes into the failure trace, so a failing row can be found without counting.
struct AmountCase
{
    const char *name;
    QString typed;
    ParsedAmount expected;
};

// The expected text is the normalised form, not what was typed: no grouping, a point as decimal
// separator and two decimals in any locale.
ParsedAmount taxPayEntryAmount(const QString &text)
{
    return {taxPayEntryOutcome::amount, text};
}

// Both refusals carry empty text, so a rejected amount leaves no partial figure behind.
const ParsedAmount invalid {taxPayEntryOutcome::invalid, {}};
const ParsedAmount tooManyDecimals {taxPayEntryOutcome::tooManyDecimals, {}};

void expectCases(std::initializer_list<AmountCase> cases, const QLocale &locale)
{
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(parseAmountText(testCase.typed, locale), testCase.expected)
                << testCase.typed.toStdString();
    }
}

// Group separators are optional, but once used each group after the first must have exactly three
// digits. Signs, currency symbols, exponents and digits outside ASCII are refused.
TEST(ParseAmountText, ReadsAPointDecimalWithCommaGroups)
{
    // "1,250.5" loses its comma and its fraction is padded, giving "1250.50". The ten-digit limit
    // counts after leading zeros: "0009999999999" has thirteen digits but keeps ten. Where two
    // rules apply, order decides: "0.000" reports its decimals and not that it is zero, while
    // "12345678901.123" is invalid for its length before its decimals matter.
    expectCases(
            {
                    {"grouped", u"1,250.5"_s, taxPayEntryAmount(u"1250.50"_s)},
                    {"spaces around", u"  1250 \n"_s, taxPayEntryAmount(u"1250.00"_s)},
                    {"a trailing separator", u"1250."_s, taxPayEntryAmount(u"1250.00"_s)},
                    {"no whole part", u".5"_s, taxPayEntryAmount(u"0.50"_s)},
                    {"leading zeros", u"007"_s, taxPayEntryAmount(u"7.00"_s)},
                    {"ten digits after zeros", u"0009999999999"_s,
                     taxPayEntryAmount(u"9999999999.00"_s)},
                    {"a typed space", u"1 250"_s, invalid},
                    {"a short group", u"1,25"_s, invalid},
                    {"an empty first group", u",125"_s, invalid},
                    {"a trailing group separator", u"1,250,"_s, invalid},
                    {"Indian grouping", u"12,34,567"_s, invalid},
                    {"two decimal separators", u"1.2.3"_s, invalid},
                    {"a minus", u"-5"_s, invalid},
                    {"a plus", u"+5"_s, invalid},
                    {"a currency sign", u"$5"_s, invalid},
                    {"an exponent", u"1e3"_s, invalid},
                    {"letters", u"abc"_s, invalid},
                    {"the separator alone", u"."_s, invalid},
                    {"full-width digits", u"\uFF11\uFF12"_s, invalid},
                    {"Arabic-Indic digits", u"\u0661\u0662"_s, invalid},
                    {"zero", u"0"_s, invalid},
                    {"zeros", u"000"_s, invalid},
                    {"zero with cents", u"0.00"_s, invalid},
                    {"a tenth of a cent", u"0.001"_s, tooManyDecimals},
                    {"zero with three decimals", u"0.000"_s, tooManyDecimals},
                    {"grouped with three decimals", u"1,250.505"_s, tooManyDecimals},
                    {"eleven digits", u"12345678901"_s, invalid},
                    {"eleven digits and three decimals", u"12345678901.123"_s, invalid},
                    {"empty", u""_s, invalid},
                    {"spaces only", u"   "_s, invalid},
            },
            QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(ParseAmountText, ReadsACommaDecimalWithPointGroups)
{
    // The same characters change meaning with the locale. "1,234" is one and three decimals here,
    // not a grouped 1234, and "1250.50" fails because the point is a group separator with two
    // digits after it.
    expectCases(
            {
                    {"grouped", u"1.250,5"_s, taxPayEntryAmount(u"1250.50"_s)},
                    {"ungrouped", u"1250,5"_s, taxPayEntryAmount(u"1250.50"_s)},
                    {"a point decimal", u"1250.50"_s, invalid},
                    {"three decimals", u"1,234"_s, tooManyDecimals},
            },
            QLocale(QLocale::German, QLocale::Germany));
}

// Spain writes a decimal comma and groups with a point, though only from five digits on.
TEST(ParseAmountText, ReadsASpanishFigureInItsOwnFormOnly)
{
    expectCases(
            {
                    {"grouped", u"1.250,5"_s, taxPayEntryAmount(u"1250.50"_s)},
                    {"grouped from five digits", u"12.500"_s, taxPayEntryAmount(u"12500.00"_s)},
                    {"ungrouped", u"1250,50"_s, taxPayEntryAmount(u"1250.50"_s)},
                    {"a point decimal", u"1250.50"_s, invalid},
                    {"a point decimal after groups", u"1.250.50"_s, invalid},
                    {"a short group", u"1.25"_s, invalid},
                    {"an exponent", u"1e3"_s, invalid},
                    {"a minus", u"-5,00"_s, invalid},
                    {"zero", u"0,00"_s, invalid},
                    {"three decimals", u"1.250,505"_s, tooManyDecimals},
                    {"eleven digits", u"12.345.678.901"_s, invalid},
            },
            QLocale(QLocale::Spanish, QLocale::Spain));
}

TEST(ParseAmountText, ATypedSpaceGroupsWhereTheLocaleGroupsWithASpace)
{
    for (const QLocale &locale :
         {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Russian, QLocale::Russia)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // The rows below make sense only if the locale data groups with some kind of space, so
        // this stops the test if that data differs.
        ASSERT_TRUE(locale.groupSeparator().at(0).isSpace());
        // Where the separator is a space, an ordinary space or a tab stands in for it, since users
        // can't easily type the locale's own character. The three-digit rule still holds: "12
        // 50,50" is refused.
        expectCases(
                {
                        {"an ordinary space", u"1 250,50"_s, taxPayEntryAmount(u"1250.50"_s)},
                        {"the locale's own separator",
                         u"1"_s + locale.groupSeparator() + u"250,50"_s,
                         taxPayEntryAmount(u"1250.50"_s)},
                        {"a tab", u"1\t250,50"_s, taxPayEntryAmount(u"1250.50"_s)},
                        {"a short group", u"12 50,50"_s, invalid},
                },
                locale);
    }
}

// Adds nothing to the language fixture; it gives these tests their own suite name.
class TaxPayEntryTest : public LanguageTest
{
};

TEST_F(TaxPayEntryTest, TheAmountMessageNamesTheProblemInTheEntrysSeparators)
{
    // Must come before editing(), because the entry keeps the locale it was made with.
    useSession(u"fr-FR"_s);
    TaxPayEntry entry = TaxPayEntry::editing(std::nullopt, std::nullopt);
    EXPECT_EQ(entry.locale.decimalPoint(), u","_s) << "typed in the system's locale";

    // In French "1,234" has three decimals and gets the decimals message, whose example uses the
    // entry's own comma. "1250.50" can't be read with a point and gets the same text as an empty
    // field.
    const struct
    {
        QString typed;
        std::optional<QString> message;
    } cases[] = {
            {u"1 250,50"_s, std::nullopt},
            {u"1,234"_s, u"Use at most two decimal places, such as 1250,50."_s},
            {u""_s, u"Enter what you earned in this pay."_s},
            {u"1250.50"_s, u"Enter what you earned in this pay."_s},
    };
    // One entry serves all rows, since amountError() works from the current amountText on each
    // call.
    for (const auto &testCase : cases) {
        entry.amountText = testCase.typed;
        EXPECT_EQ(TestSupport::worded(entry.amountError()), testCase.message)
                << testCase.typed.toStdString();
    }
}

// A refused amount is named in the user's language, in the separators the user types.
TEST_F(TaxPayEntryTest, ARefusedAmountIsNamedInEnglishAndSpanish)
{
    // The same text can pass or fail by session: "1250.50" is the example offered in English but
    // unreadable in Spanish, where the point only groups.
    const struct
    {
        const char *session;
        QString typed;
        std::optional<QString> message;
    } cases[] = {
            {"en-US", u"1,250.50"_s, std::nullopt},
            {"en-US", u"1250.505"_s, u"Use at most two decimal places, such as 1250.50."_s},
            {"en-US", u"1250,50"_s, u"Enter what you earned in this pay."_s},
            {"en-US", u"$1250"_s, u"Enter what you earned in this pay."_s},
            {"es-ES", u"1.250,50"_s, std::nullopt},
            {"es-ES", u"1250,505"_s, u"Usa como máximo dos decimales, por ejemplo 1250,50."_s},
            {"es-ES", u"1250.50"_s, u"Indica lo que ganaste en este cobro."_s},
            {"es-ES", u""_s, u"Indica lo que ganaste en este cobro."_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.session) + " " + testCase.typed.toStdString());
        useSession(QString::fromLatin1(testCase.session));
        // Loads the texts for the new session. Without it a Spanish row could still be worded in
        // the language of the row before.
        AppTranslator::shared()->refresh();
        // Made anew for each row so that it picks up the session's separators.
        TaxPayEntry entry = TaxPayEntry::editing(std::nullopt, std::nullopt);
        entry.amountText = testCase.typed;
        EXPECT_EQ(TestSupport::worded(entry.amountError()), testCase.message);
    }
    // The translator is shared by the whole process, so it is put back to English for tests that
    // run later.
    useSession(u"en-US"_s);
    AppTranslator::shared()->refresh();
}

TEST_F(TaxPayEntryTest, AChangedPayOpensInTheSystemsSeparatorsAndANewOneOnItsStartingDay)
{
    useSession(u"de-DE"_s);
    TaxPay pay;
    pay.payDate = u"2024-06-30"_s;
    pay.earned = u"1250.50"_s;
    pay.employer = u"Harbour Logistics"_s;

    // The pay has its own date, so the starting day passed here must be ignored; 2020 is far
    // enough away to show a mix-up.
    const TaxPayEntry changed = TaxPayEntry::editing(pay, u"2020-01-01"_s);
    // The stored point becomes the locale's comma, and no group separator is added: "1250.50"
    // opens as "1250,50", not "1.250,50".
    EXPECT_EQ(changed.amountText, u"1250,50"_s);
    EXPECT_EQ(changed.employer, pay.employer);
    // A stored day has no time, so it becomes the start of that day in the system's time zone.
    // Another zone could show the neighbouring day.
    EXPECT_EQ(changed.date, QDate(2024, 6, 30).startOfDay(QTimeZone::systemTimeZone()));

    const TaxPayEntry fresh = TaxPayEntry::editing(std::nullopt, u"2024-06-30"_s);
    EXPECT_EQ(fresh.date, QDate(2024, 6, 30).startOfDay(QTimeZone::systemTimeZone()));
    EXPECT_TRUE(fresh.amountText.isEmpty());

    // A missing day and one not written as year-month-day both fall back to the current time.
    for (const auto &day : {std::optional<QString>(), std::optional(u"30/06/2024"_s)}) {
        // The exact instant can't be known, so it is bounded by a clock reading on each side.
        const QDateTime before = QDateTime::currentDateTime();
        const TaxPayEntry undated = TaxPayEntry::editing(std::nullopt, day);
        EXPECT_GE(undated.date, before);
        EXPECT_LE(undated.date, QDateTime::currentDateTime());
    }
}

} // namespace
