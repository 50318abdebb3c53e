/*
 * Checks that the title of each listed connection status is given in the language chosen at the
 * time of the call, first in English and then in Spanish.
 */
#include "ViewModels/Settings/BankConnectionStatusTitle.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BankConnectionStatusTitleTest : public LanguageTest
{
};

TEST_F(BankConnectionStatusTitleTest, EveryStatusReadsInTheChosenLanguage)
{
    struct Case
    {
        BankConnectionStatus status;
        QString english;
        QString spanish;
    };
    const Case cases[] {
            {BankConnectionStatus::connecting, u"Connecting"_s, u"Conectando"_s},
            {BankConnectionStatus::connected, u"Connected"_s, u"Conectada"_s},
            {BankConnectionStatus::disconnected, u"Disconnected"_s, u"Desconectada"_s},
            {BankConnectionStatus::expired, u"Expired"_s, u"Vencida"_s},
            {BankConnectionStatus::error, u"Error"_s, u"Error"_s},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.english.toStdString());
        storeChoice(u"en"_s);
        EXPECT_EQ(bankConnectionStatusTitle(row.status), row.english);
        // The same status is asked for again after the switch, so a title kept from the English
        // call would fail here.
        storeChoice(u"es"_s);
        EXPECT_EQ(bankConnectionStatusTitle(row.status), row.spanish);
    }
}

} // namespace
