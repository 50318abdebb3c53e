/*
 * Checks that a message on show is worded again when the language changes. A LocalizedMessage is
 * given a cause that can produce its words anew, or fixed words; the fixture then stores a
 * language choice and refreshes the shared translator, and the tests compare the text and count
 * the changed signals.
 */
#include "Shared/LocalizedMessage.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LocalizedMessageTests {
namespace {

// Each call makes a new cause with the same words. The signal counts below rely on that: two calls
// are two causes, while one result set twice is a single cause.
LocalizedText periodDataFailure()
{
    return LocalizedText([] { return AppLanguage::localized("Could not load period data."); });
}

class LocalizedMessageTest : public LanguageTest
{
protected:
    // The choice is put back before the base class restores the identifiers, since storeChoice
    // finds the shared suite through them.
    void TearDown() override
    {
        choose(u"system"_s);
        LanguageTest::TearDown();
    }

    static void choose(const QString &language)
    {
        // Storing comes first, because the refresh reads the stored choice.
        storeChoice(language);
        AppTranslator::shared()->refresh();
    }
};

TEST_F(LocalizedMessageTest, AMessageOnShowIsWordedAgainInEachLanguageChosen)
{
    LocalizedMessage message;
    QSignalSpy changed(&message, &LocalizedMessage::changed);
    message.set(periodDataFailure());
    EXPECT_EQ(message.text(), u"Could not load period data."_s);

    const struct
    {
        const char *language;
        QString text;
    } steps[] = {
            {"es", u"No se pudieron cargar los datos del periodo."_s},
            {"en", u"Could not load period data."_s},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.language);
        // Setting the message has signalled already, so each switch is counted from here and must
        // add exactly one signal.
        const qsizetype before = changed.count();
        choose(QString::fromLatin1(step.language));
        EXPECT_EQ(changed.count(), before + 1);
        EXPECT_EQ(message.text(), step.text);
    }
}

TEST_F(LocalizedMessageTest, OnlyANewCauseOrASwitchWhileOneIsHeldIsNews)
{
    LocalizedMessage message;
    QSignalSpy changed(&message, &LocalizedMessage::changed);
    const LocalizedText failure = periodDataFailure();
    message.set(failure);
    message.set(failure);
    EXPECT_EQ(changed.count(), 1) << "the same cause again";
    message.set(periodDataFailure());
    EXPECT_EQ(changed.count(), 2) << "the same failure met again";

    message.clear();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(message.text());
    EXPECT_EQ(message.textOrEmpty(), QString());
    choose(u"es"_s);
    EXPECT_EQ(changed.count(), 3) << "nothing on show to word again";
}

TEST_F(LocalizedMessageTest, WordsTheServiceGaveStayAsSent)
{
    LocalizedMessage message;
    message.set(LocalizedText::fixed(u"Your bank is down for maintenance."_s));
    choose(u"es"_s);
    EXPECT_EQ(message.text(), u"Your bank is down for maintenance."_s);
}

} // namespace
} // namespace LocalizedMessageTests
