#include "Models/PeriodKeys.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Decimal decimal(const char *text)
{
    return *Decimal::fromString(std::string_view(text));
}

TEST(ConvertPeriodAmountTest, ScalesByTheWeeksOfEachKeyAndRoundsToCents)
{
    const struct
    {
        const char *amount;
        QString from;
        QString to;
        const char *expected;
    } cases[] = {
            {"100", u"weekly"_s, u"monthly"_s, "434.52"},
            {"250", u"fortnightly"_s, u"monthly"_s, "543.15"},
            {"1000", u"monthly"_s, u"weekly"_s, "230.14"},
            {"1000", u"monthly"_s, u"fortnightly"_s, "460.27"},
            {"50", u"weekly"_s, u"fortnightly"_s, "100.00"},
            {"100", u"fortnightly"_s, u"weekly"_s, "50.00"},
            // A half cent goes away from zero, for refunds too.
            {"0.25", u"fortnightly"_s, u"weekly"_s, "0.13"},
            {"-0.25", u"fortnightly"_s, u"weekly"_s, "-0.13"},
            // Every key but weekly and fortnightly is a month, the three keys in capitals too.
            {"100", u"weekly"_s, u"quarterly"_s, "434.52"},
            {"100", u"weekly"_s, u"Monthly"_s, "434.52"},
            {"100", u"quarterly"_s, u"monthly"_s, "100.00"},
            // Equal keys hand the amount back as it is, unrounded, whatever the key.
            {"80.125", u"weekly"_s, u"weekly"_s, "80.125"},
            {"80.125", u"quarterly"_s, u"quarterly"_s, "80.125"},
    };
    for (const auto &[amount, from, to, expected] : cases) {
        SCOPED_TRACE(std::string(amount) + ' ' + from.toStdString() + " -> " + to.toStdString());
        EXPECT_EQ(convertPeriodAmount(decimal(amount), from, to).toString(),
                  QString::fromLatin1(expected));
    }
}

TEST(ConvertPeriodAmountTest, AMonthIsTheRoundedCountOfWeeks)
{
    // 4.3452380952 weeks, not 365 / 84: the two differ in the cents of a large amount.
    EXPECT_EQ(convertPeriodAmount(decimal("1000000000"), u"weekly", u"monthly").toString(),
              u"4345238095.20"_s);
}

TEST(ConvertPeriodAmountTest, AnAmountTooLongToMultiplyIsRefusedRatherThanCut)
{
    const Decimal longest = decimal("1234567890123456789012345678.9012345678");
    EXPECT_THROW(convertPeriodAmount(longest, u"weekly", u"monthly"), DecimalOverflow);
    EXPECT_EQ(convertPeriodAmount(longest, u"monthly", u"monthly"), longest);
}

class PeriodTypeLabelTest : public LanguageTest
{
};

// A period the service names is worded in the user's language whatever its letter case, and one
// the application has no word for is never shown as the service's key.
TEST_F(PeriodTypeLabelTest, WordsEachKnownKeyAndNamesAnyOtherAsAnotherPeriod)
{
    const struct
    {
        QString key;
        QString english;
        QString spanish;
    } cases[] = {
            {u"weekly"_s, u"Weekly"_s, u"Semanal"_s},
            {u"fortnightly"_s, u"Fortnightly"_s, u"Quincenal"_s},
            {u"monthly"_s, u"Monthly"_s, u"Mensual"_s},
            {u"quarterly"_s, u"Quarterly"_s, u"Trimestral"_s},
            {u"annual"_s, u"Annual"_s, u"Anual"_s},
            {u"WEEKLY"_s, u"Weekly"_s, u"Semanal"_s},
            {u"bi_weekly"_s, u"Other period"_s, u"Otro periodo"_s},
            {u"every two MONTHS"_s, u"Other period"_s, u"Otro periodo"_s},
            {u""_s, u"Other period"_s, u"Otro periodo"_s},
    };
    for (const auto &[key, english, spanish] : cases) {
        SCOPED_TRACE(key.toStdString());
        storeChoice(u"en"_s);
        EXPECT_EQ(periodTypeLabel(key), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(periodTypeLabel(key), spanish);
    }
}

} // namespace
