/*
 * Checks how typed text becomes an amount of money by running tables of inputs through the two
 * entry points of TypedAmount. The first, read, takes a plain number with a point, brings it to
 * two decimals and tells whether that rounded it. The second, readInLocale, takes a figure as a
 * given QLocale writes it and returns a Decimal that is not padded to two decimals. In both,
 * refused text comes back as an empty optional, which the tables hold as std::nullopt. The first
 * test changes the C locale of the whole process and must put it back; the second passes its
 * locales as arguments.
 */
#include "Shared/TypedAmount.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// One row for TypedAmount::read. The name goes into the failure trace, so it should tell the rows
// apart.
struct TypedAmountCase
{
    const char *name;
    QString typed;
    // None when the text is no amount.
    std::optional<QString> sent;
    // True only where a non-zero digit below the cent was rounded away: 12.345 sets it, while
    // 12.3000 merely loses zeros and does not. It is not compared for refused text.
    bool isRounded = false;
};

// The C locale of a German user writes a comma; the amount must not follow it.
TEST(TypedAmountTest, ReadsAPlainNumberAndKeepsItToTheCentWhateverTheLocale)
{
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // call to it.
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Halves round up, so 0.005 becomes 0.01, while 0.004 would round to 0.00 and is refused just
    // as a typed zero is. Blanks and tabs around the number are dropped, but a line break or a
    // no-break space is refused. The 38 nines are a valid number, yet would need 40 digits once
    // written with two decimals.
    const TypedAmountCase cases[] = {
            {"whole", u"150"_s, u"150.00"_s},
            {"blanks around", u" \t250.5  "_s, u"250.50"_s},
            {"a power of ten", u"1e3"_s, u"1000.00"_s},
            {"a point alone before", u".5"_s, u"0.50"_s},
            {"trailing zeros below the cent", u"12.3000"_s, u"12.30"_s},
            {"a cent", u"0.01"_s, u"0.01"_s},
            {"half a cent rounds up", u"0.005"_s, u"0.01"_s, true},
            {"below a cent up", u"12.345"_s, u"12.35"_s, true},
            {"below a cent down", u"12.344"_s, u"12.34"_s, true},
            // A double holds 1.005 as 1.00499…, which "%.2f" writes as 1.00.
            {"exactly, not through a double", u"1.005"_s, u"1.01"_s, true},
            {"more digits than a double holds", u"12345678901234567.89"_s,
             u"12345678901234567.89"_s},
            {"below half a cent", u"0.004"_s, std::nullopt},
            {"a power of ten below half a cent", u"4e-3"_s, std::nullopt},
            {"zero", u"0"_s, std::nullopt},
            {"zero with decimals", u"0.00"_s, std::nullopt},
            {"negative", u"-5"_s, std::nullopt},
            {"negative below a cent", u"-0.004"_s, std::nullopt},
            {"a comma", u"12,5"_s, std::nullopt},
            {"grouped", u"1,500"_s, std::nullopt},
            {"a currency sign", u"5€"_s, std::nullopt},
            {"a plus sign", u"+5"_s, std::nullopt},
            {"empty", u""_s, std::nullopt},
            {"blanks only", u" \t "_s, std::nullopt},
            {"a line break", u"\n250"_s, std::nullopt},
            {"a no-break space", u"\u00a012"_s, std::nullopt},
            {"infinity", u"inf"_s, std::nullopt},
            {"not a number", u"nan"_s, std::nullopt},
            {"too large to hold", u"1e400"_s, std::nullopt},
            {"too many digits to keep to the cent", QString(38, u'9'), std::nullopt},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const std::optional<TypedAmount> amount = TypedAmount::read(test.typed);
        // Both sides are optionals, so one comparison covers refusal and text: a refused row must
        // give an empty optional, and a row that is read must match to the last digit.
        EXPECT_EQ(amount ? std::optional(amount->wireText()) : std::nullopt, test.sent);
        if (amount) {
            EXPECT_EQ(amount->isRounded(), test.isRounded);
        }
    }
    // The checks in the loop are EXPECT and not ASSERT, so a failed row does not return early and
    // leave the German locale set for later tests.
    std::setlocale(LC_ALL, savedLocale.c_str());
}

// Every form that reads a figure in the user's locale reads it here, the stricter ones in the
// locale's form only.
TEST(TypedAmountTest, ReadsAFigureInTheLocalesFormOrWithAPoint)
{
    const QLocale spain(QLocale::Spanish, QLocale::Spain);
    const QLocale germany(QLocale::German, QLocale::Germany);
    const QLocale france(QLocale::French, QLocale::France);
    const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
    // One row gives the results of both forms for the same text. The locale's own reading comes
    // before the point: in Spain 1.250 is 1250 under orPoint too, not one and a quarter. Only text
    // that does not fit the locale, such as 812.50 in Germany, is then read with a point. Unlike
    // read, this accepts a minus and drops a line break at the end.
    const struct
    {
        const char *name;
        QString typed;
        // Refers to one of the locales above, which are declared before the table and so outlive
        // it.
        const QLocale &locale;
        std::optional<QString> orPoint;
        std::optional<QString> only;
    } cases[] = {
            {"a decimal comma", u"12,5"_s, germany, u"12.5"_s, u"12.5"_s},
            {"grouped with a decimal comma", u"1.234,5"_s, germany, u"1234.5"_s, u"1234.5"_s},
            {"four digits grouped where only five are", u"1.250,75"_s, spain, u"1250.75"_s,
             u"1250.75"_s},
            {"four digits grouped, no decimals", u"1.250"_s, spain, u"1250"_s, u"1250"_s},
            {"a point by a comma locale", u"812.50"_s, germany, u"812.50"_s, std::nullopt},
            {"a point after groups by a comma locale", u"1.250.50"_s, spain, std::nullopt,
             std::nullopt},
            {"grouped with a decimal point", u"1,250.75"_s, unitedStates, u"1250.75"_s,
             u"1250.75"_s},
            {"blanks around", u" 20 \n"_s, unitedStates, u"20"_s, u"20"_s},
            {"a typed space where the locale groups with one", u"1 250,5"_s, france, u"1250.5"_s,
             u"1250.5"_s},
            {"a tab where the locale groups with a space", u"1\t250,5"_s, france, u"1250.5"_s,
             u"1250.5"_s},
            {"a point where the locale groups with a space", u"1250.50"_s, france, u"1250.50"_s,
             std::nullopt},
            {"a short group after a space", u"12 50,5"_s, france, std::nullopt, std::nullopt},
            {"a typed space where the locale groups with a comma", u"1 250"_s, unitedStates,
             std::nullopt, std::nullopt},
            {"broken groups", u"1,25"_s, unitedStates, std::nullopt, std::nullopt},
            {"a group separator among the decimals", u"1.2,50"_s, unitedStates, std::nullopt,
             std::nullopt},
            {"two decimal separators", u"1,2,3"_s, spain, std::nullopt, std::nullopt},
            {"a power of ten", u"1e3"_s, unitedStates, u"1000"_s, std::nullopt},
            {"a minus", u"-5,5"_s, spain, u"-5.5"_s, u"-5.5"_s},
            {"a plus", u"+5"_s, unitedStates, std::nullopt, std::nullopt},
            {"full-width digits", u"\uFF11\uFF12"_s, unitedStates, std::nullopt, std::nullopt},
            {"the separator alone", u","_s, spain, std::nullopt, std::nullopt},
            {"words", u"about 200"_s, unitedStates, std::nullopt, std::nullopt},
            {"empty", u""_s, unitedStates, std::nullopt, std::nullopt},
    };
    // Comparing text rather than Decimal values also fixes how the figure is written: 812.50 must
    // keep its last zero, and 1e3 must come out as 1000.
    const auto text = [](const std::optional<Decimal> &read) {
        return read ? std::optional(read->toString()) : std::nullopt;
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(text(TypedAmount::readInLocale(test.typed, test.locale,
                                                 TypedAmount::LocaleForm::orPoint)),
                  test.orPoint);
        // The strict form refuses what orPoint takes as a fallback: 1250.50 in France and 1e3 in
        // the United States both give nothing here.
        EXPECT_EQ(text(TypedAmount::readInLocale(test.typed, test.locale,
                                                 TypedAmount::LocaleForm::only)),
                  test.only);
    }
}

} // namespace
