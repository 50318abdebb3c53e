/*
 * Checks the form that edits the safe-to-spend buffer and the budgets switch, from typed text to
 * the request sent and the message shown. Text is read in the form's locale, refused locally if it
 * is no amount, rounded to the cent and compared with the saved settings, and just the differences
 * are sent. The real BankingService runs over a fake client, so the tests can check the JSON body
 * and script the refusals. A successful save reloads the widgets, a refused one doesn't.
 */
#include "ViewModels/Insights/SafeToSpendSettingsForm.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Shared/LanguageTest.h"
#include "Shared/TypedAmount.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto safeToSpendSettingsPath = "bank/insights/safe-to-spend/settings/";

// The two locales swap the roles of point and comma: 1.250,75 in Spanish is 1,250.75 in English.
const QLocale settingsFormSpanish(u"es_ES"_s);
const QLocale settingsFormEnglish(u"en_US"_s);

class SafeToSpendSettingsFormTest : public LanguageTest
{
protected:
    // The locale governs how amounts are read and written, not the language of the messages. That
    // is why tests with the default Spanish locale still expect English texts.
    std::unique_ptr<SafeToSpendSettingsForm> makeForm(SafeToSpendSettingsForm::Saved saved,
                                                      const QLocale &locale = settingsFormSpanish)
    {
        return std::make_unique<SafeToSpendSettingsForm>(
                std::move(saved), u"AUD"_s, locale,
                std::make_shared<BankingService>(m_over.client()), &m_widgets);
    }

    // Counts the PUTs since the fixture was made, across all the forms a test creates.
    std::size_t saves() const { return m_over.fake.requestCount("PUT", safeToSpendSettingsPath); }
    // Needs at least one save to have reached the fake, since back() on an empty list is
    // undefined.
    nlohmann::json lastBody() const
    {
        return nlohmann::json::parse(
                m_over.fake.requestsTo("PUT", safeToSpendSettingsPath).back().body);
    }

    ClientOverFake m_over;
    TestSupport::RecordingWidgetCenter m_widgets;
};

TEST(SafeToSpendSettingsAmounts, AmountsAreReadAndShownInTheLocale)
{
    // Blank means nothing but white space or the locale's own decimal sign, as when a user has
    // just begun to type. A lone comma is therefore blank in Spanish, but in English it is
    // unreadable text and not blank.
    const struct
    {
        QString typed;
        const QLocale &locale;
        std::optional<QString> read;
        bool blank;
    } cases[] = {
            {u"1.250,75"_s, settingsFormSpanish, u"1250.75"_s, false},
            {u" 250 "_s, settingsFormSpanish, u"250"_s, false},
            {u"1,250.75"_s, settingsFormEnglish, u"1250.75"_s, false},
            {u","_s, settingsFormSpanish, std::nullopt, true},
            {u"."_s, settingsFormEnglish, std::nullopt, true},
            {u" \n"_s, settingsFormEnglish, std::nullopt, true},
            {u","_s, settingsFormEnglish, std::nullopt, false},
            {u"about 200"_s, settingsFormEnglish, std::nullopt, false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.typed.toStdString() + " in " + test.locale.name().toStdString());
        const auto read = TypedAmount::readInLocale(test.typed, test.locale,
                                                    TypedAmount::LocaleForm::orPoint);
        // Compared as text, so the reading has to give plain digits with a point whatever the
        // locale: 1.250,75 becomes 1250.75.
        EXPECT_EQ(read ? std::optional(read->toString()) : std::nullopt, test.read);
        EXPECT_EQ(SafeToSpendSettingsForm::isBlankAmount(test.typed, test.locale), test.blank);
    }

    // The editable text drops the cents of a whole amount, pads others to two places and leaves
    // out grouping: 1250.5 becomes 1250,50 in Spanish. A saved value that can't be read gives an
    // empty field, the same as none.
    const struct
    {
        std::optional<QString> saved;
        const QLocale &locale;
        QString shown;
    } shownCases[] = {
            {u"250.00"_s, settingsFormEnglish, u"250"_s},
            {u"250.5"_s, settingsFormEnglish, u"250.50"_s},
            {u"1250.5"_s, settingsFormSpanish, u"1250,50"_s},
            {u"12x"_s, settingsFormEnglish, QString()},
            {std::nullopt, settingsFormEnglish, QString()},
    };
    for (const auto &test : shownCases)
        EXPECT_EQ(SafeToSpendSettingsForm::editableAmountText(test.saved, test.locale), test.shown)
                << test.saved.value_or(u"none"_s).toStdString();
}

TEST_F(SafeToSpendSettingsFormTest, OnlyWhatChangedIsSent)
{
    const struct
    {
        const char *name;
        QString typed;
        bool includeBudgets;
        nlohmann::json body;
    } cases[] = {
            {"nothing", u"250"_s, false, nlohmann::json::object()},
            {"the switch", u"250,00"_s, true, {{"includeBudgets", true}}},
            {"a grouped amount", u"1.250,75"_s, false, {{"bufferAmount", "1250.75"}}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // The saved 250.00 is compared by value, so typing 250 or 250,00 counts as unchanged and
        // bufferAmount stays out of the body.
        const auto form = makeForm({u"250.00"_s, u"AUD"_s, false});
        EXPECT_EQ(form->bufferText(), u"250"_s);
        form->setBufferText(test.typed);
        form->setIncludeBudgets(test.includeBudgets);
        // The widget center is shared by the cases, so each one measures its own increase. Saving
        // with nothing changed still sends an empty object and still counts as a save.
        const auto reloads = m_widgets.reloads.load();
        EXPECT_TRUE(runTask(form->save()));
        EXPECT_EQ(lastBody(), test.body);
        EXPECT_EQ(m_widgets.reloads, reloads + 1);
        EXPECT_FALSE(form->isSaving());
    }

    // Without a saved amount any amount is sent.
    const auto fresh = makeForm({std::nullopt, std::nullopt, false});
    // With nothing saved there is no value to compare with, so 75 is sent, written with two places
    // as 75.00.
    fresh->setBufferText(u"75"_s);
    EXPECT_TRUE(runTask(fresh->save()));
    EXPECT_EQ(lastBody(), (nlohmann::json {{"bufferAmount", "75.00"}}));
}

TEST_F(SafeToSpendSettingsFormTest, TextThatIsNoAmountIsRefusedBeforeAnythingIsSent)
{
    // Blank text, words and a negative amount all end in the same message; -5 is readable as a
    // number but isn't accepted as a buffer.
    for (const auto &typed : {u""_s, u"   "_s, u"."_s, u","_s, u"about 200"_s, u"-5"_s}) {
        SCOPED_TRACE(typed.toStdString());
        const auto form = makeForm({u"250.00"_s, u"AUD"_s, false});
        form->setBufferText(typed);
        EXPECT_FALSE(runTask(form->save()));
        EXPECT_EQ(form->bufferErrorText(), u"Enter an amount, such as 2500."_s);
        EXPECT_FALSE(form->isSaving());
        EXPECT_EQ(form->bufferText(), typed) << "what was typed stays";
    }
    // The count covers all six forms, so none of the refusals reached the service.
    EXPECT_EQ(saves(), 0u);
}

TEST_F(SafeToSpendSettingsFormTest, RefusalsLandUnderTheFieldOrAsTheSheetsMessage)
{
    // The status and the keys of the answer choose the message. A 400 that names bufferAmount goes
    // under the field, and another key adds the sheet's message or stands alone there. A 400 or
    // 409 reads as not accepted, while 404 and 503 read as could not save. The service's own words
    // are not shown in any case.
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString bufferError;
        QString error;
    } cases[] = {
            {"the amount alone",
             Fake::Answer::json({{"bufferAmount", {"Enter a positive amount."}}}, 400),
             u"This amount was not accepted. Try another amount."_s, QString()},
            {"the amount and another field",
             Fake::Answer::json(
                     {{"bufferAmount", {"Too large."}}, {"includeBudgets", {"Not allowed."}}}, 400),
             u"This amount was not accepted. Try another amount."_s,
             u"These settings were not accepted. Check them and try again."_s},
            {"another field alone", Fake::Answer::json({{"includeBudgets", {"Not allowed."}}}, 400),
             QString(), u"These settings were not accepted. Check them and try again."_s},
            {"the service's message", Fake::Answer::json({{"detail", "Settings are locked."}}, 409),
             QString(), u"These settings were not accepted. Check them and try again."_s},
            {"not found", Fake::Answer::json({{"detail", "Not found."}}, 404), QString(),
             u"Could not save. Please try again."_s},
            {"a failure", Fake::Answer::json({{"detail", "Database down."}}, 503), QString(),
             u"Could not save. Please try again."_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_over.fake.script("PUT", safeToSpendSettingsPath, test.answer);
        const auto form = makeForm({u"250.00"_s, u"AUD"_s, false});
        // Differs from the saved 250.00, so the amount is part of the request, and it must still
        // be in the field after the refusal.
        form->setBufferText(u"9999999"_s);
        EXPECT_FALSE(runTask(form->save()));
        EXPECT_EQ(form->bufferErrorText(), test.bufferError);
        EXPECT_EQ(form->errorText(), test.error);
        EXPECT_EQ(form->bufferText(), u"9999999"_s);
    }
    EXPECT_EQ(m_widgets.reloads, 0);
}

// A buffer is kept to the cent as every typed amount is: the field shows the rounded figure
// before it is sent, and zero is a buffer of nothing.
TEST_F(SafeToSpendSettingsFormTest, AnAmountBelowTheCentIsShownRoundedBeforeItIsSent)
{
    // Half cents go up: 12.345 becomes 12.35 and 1.250,005 becomes 1250,01, also losing its
    // grouping. Zero is shown as 0 but sent as 0.00, and is a valid amount, unlike blank text.
    const struct
    {
        QString typed;
        const QLocale &locale;
        QString shown;
        std::string sent;
    } cases[] = {
            {u"12.345"_s, settingsFormEnglish, u"12.35"_s, "12.35"},
            {u"1.250,005"_s, settingsFormSpanish, u"1250,01"_s, "1250.01"},
            {u"0"_s, settingsFormEnglish, u"0"_s, "0.00"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        const auto form = makeForm({u"250.00"_s, u"AUD"_s, false}, test.locale);
        form->setBufferText(test.typed);
        // The task is kept rather than run at once, so the field can be read while the request is
        // still open; the rounded text has to be there by then.
        auto saving = form->save();
        ASSERT_TRUE(form->isSaving());
        EXPECT_EQ(form->bufferText(), test.shown) << "shown while it is sent";
        EXPECT_TRUE(runTask(std::move(saving)));
        EXPECT_EQ(lastBody(), (nlohmann::json {{"bufferAmount", test.sent}}));
    }
}

// The service writes its refusals in English; the sheet tells the user in the chosen language.
TEST_F(SafeToSpendSettingsFormTest, ARefusalIsToldInTheChosenLanguage)
{
    // The session sets the language of the messages, so it is chosen before the form is made and
    // saved.
    useSession(u"es-ES"_s);
    m_over.fake.script("PUT", safeToSpendSettingsPath,
                       Fake::Answer::json({{"detail", "bufferAmount must be an amount."}}, 400));
    // The refusal scripted above mentions bufferAmount only inside its detail text. The keys
    // decide where it lands, so it becomes the sheet's message and not the field's.
    const auto form = makeForm({u"250.00"_s, u"AUD"_s, false});
    form->setBufferText(u"300"_s);
    EXPECT_FALSE(runTask(form->save()));
    EXPECT_EQ(form->errorText(),
              u"No se aceptó esta configuración. Revísala y vuelve a intentarlo."_s);
    EXPECT_EQ(form->bufferText(), u"300"_s);

    // The same form is saved again, now with bufferAmount as a key, which moves the refusal under
    // the field.
    m_over.fake.script("PUT", safeToSpendSettingsPath,
                       Fake::Answer::json({{"bufferAmount", {"Too large."}}}, 400));
    EXPECT_FALSE(runTask(form->save()));
    EXPECT_EQ(form->bufferErrorText(), u"No se aceptó este monto. Prueba con otro monto."_s);
}

TEST_F(SafeToSpendSettingsFormTest, ABufferSavedInAnotherCurrencyIsNoted)
{
    // The note needs both a saved amount and a currency other than the form's AUD. The last check
    // has USD but no amount, so there is nothing to note.
    const auto other = makeForm({u"500.00"_s, u"USD"_s, false}, settingsFormEnglish);
    ASSERT_TRUE(other->savedInOtherCurrencyNote());
    // Just the two ends are checked, which leaves the wording between them open.
    EXPECT_TRUE(other->savedInOtherCurrencyNoteText().startsWith(u"Set as "_s));
    EXPECT_TRUE(other->savedInOtherCurrencyNoteText().endsWith(u". Saving here sets it in AUD."_s));
    EXPECT_FALSE(makeForm({u"500.00"_s, u"AUD"_s, false})->savedInOtherCurrencyNote());
    EXPECT_FALSE(makeForm({std::nullopt, u"USD"_s, false})->savedInOtherCurrencyNote());
}

} // namespace
