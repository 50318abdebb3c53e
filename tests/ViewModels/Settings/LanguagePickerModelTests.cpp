/*
 * Checks the language picker's model in both directions: what a stored text makes it show, and
 * what a pick writes back to the two preference stores. The first test builds a new model for each
 * stored text, while the second sends several picks through one model and counts the widget
 * reloads each one causes.
 */
#include "ViewModels/Settings/LanguagePickerModel.h"

#include "Shared/SharedIdentifiers.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/Settings/LanguagePickerTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST_F(LanguagePickerTest, showsTheStoredTextAndTheEntryItNames)
{
    struct Case
    {
        // Without a value the key is removed, which is a different state from a stored "system"
        // although both select row 0.
        std::optional<QString> storedText;
        QString languageRaw;
        int selectedIndex;
        QString choiceText;
    };
    const Case cases[] = {
            {std::nullopt, u"system"_s, 0, u"System default"_s},
            {u"system"_s, u"system"_s, 0, u"System default"_s},
            {u"en"_s, u"en"_s, 1, u"English"_s},
            {u"es"_s, u"es"_s, 2, u"Español"_s},
            // Kept as stored, and no entry carries it; the texts follow the system.
            {u"fr"_s, u"fr"_s, -1, u"System default"_s},
            {u"EN"_s, u"EN"_s, -1, u"System default"_s},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.storedText.value_or(u"(nothing)"_s).toStdString());
        if (testCase.storedText)
            storeChoice(*testCase.storedText);
        else
            SharedIdentifiers::sharedDefaults()->remove(u"appLanguage"_s);
        // Built after the store is prepared, so the model starts from this case's text.
        const LanguagePickerModel model;
        EXPECT_EQ(model.languageRaw(), testCase.languageRaw);
        EXPECT_EQ(model.selectedIndex(), testCase.selectedIndex);
        EXPECT_EQ(model.choiceText(), testCase.choiceText);
    }
}

TEST_F(LanguagePickerTest, aPickStoresTheLanguageItNamesEverywhereAndRedrawsTheWidgets)
{
    struct Case
    {
        QString tag;
        QString storedText;
    };
    // "klingon" names no language, and after it both stores hold "system".
    const Case cases[] = {
            {u"es"_s, u"es"_s},
            {u"en"_s, u"en"_s},
            {u"system"_s, u"system"_s},
            {u"klingon"_s, u"system"_s},
    };
    LanguagePickerModel model;
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.tag.toStdString());
        // Taken anew for each pick, so every pick must add exactly one reload, even "klingon",
        // which leaves the stored text as the pick before it did.
        const int reloads = m_widgets.reloads;
        model.choose(testCase.tag);
        EXPECT_EQ(stored(UserDefaults::standard()), testCase.storedText);
        EXPECT_EQ(stored(SharedIdentifiers::sharedDefaults()), testCase.storedText);
        EXPECT_EQ(model.languageRaw(), testCase.storedText);
        EXPECT_EQ(m_widgets.reloads, reloads + 1);
    }
}

} // namespace
