/*
 * Checks the made-up summary shown as a sample: its words follow the chosen language, its currency
 * the locale passed in, and its amounts stay in plain notation. Its bills are then dated to see
 * that days are counted by the calendar.
 */
#include "Widgets/WidgetSample.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "Widgets/DatedBill.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WidgetSampleTestsFile {

using WidgetSampleTests = LanguageTest;

TEST_F(WidgetSampleTests, SpeaksTheChosenLanguageWithTheSystemsCurrencyAndPlainNumbers)
{
    storeChoice(u"es"_s);
    useSession(u"es-ES"_s);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QTimeZone zone("Europe/Madrid");
    const QDateTime now(QDate(2026, 3, 28), QTime(23, 30), zone);
    const WidgetSummary sample = WidgetSample::summary(QLocale(u"es_ES"_s), zone, now);
    // The default locale is shared by the whole process, so it is put back before an assertion can
    // end the test early.
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(sample.currency, u"EUR"_s);
    ASSERT_EQ(sample.budgets.size(), 6);
    EXPECT_EQ(sample.budgets[0].remaining, u"-30.00"_s);
    EXPECT_DOUBLE_EQ(sample.budgets[0].fraction, 1.15);
    EXPECT_EQ(sample.budgets[0].category, u"Restaurantes"_s);
    EXPECT_EQ(sample.safeToSpend.windowLabel, u"hasta el día de cobro"_s);
    ASSERT_EQ(sample.bills.size(), 5);
    EXPECT_EQ(sample.bills[0].merchantName, u"Netflix"_s);
    EXPECT_EQ(sample.bills[1].merchantName, u"Alquiler"_s);

    const auto dated = DatedBill::upcoming(sample.bills, now, zone);
    ASSERT_EQ(dated.size(), 5);
    EXPECT_EQ(dated[0].bill.id, u"b1"_s);
    EXPECT_EQ(dated[0].days, 0);
    // The clocks go forward on 29 March, so 17 times 24 hours from 23:30 on the 28th would land on
    // 15 April, not 14 April.
    EXPECT_EQ(dated[4].days, 17) << "across the change of clock";
}

TEST_F(WidgetSampleTests, FallsBackToDollarsWithoutACurrency)
{
    // The C locale belongs to no country and so offers no currency.
    EXPECT_EQ(WidgetSample::summary(QLocale::c()).currency, u"USD"_s);
}

} // namespace WidgetSampleTestsFile
