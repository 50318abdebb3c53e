// A fixture for code that reads the language choice: preferences in a directory of the test's
// own, the identifiers of the application's build, and the session's language settings fixed to
// English in the United States unless the test sets others. Everything is restored afterwards.
#pragma once

#include "Platform/UserDefaults.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/ScopedPreferences.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class LanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_preferences.isValid());
        SharedIdentifiers::setBundleIdentifier(QStringLiteral("app.pelfin.Pelfin"));
        SharedIdentifiers::setAppIdentifierPrefix(QStringLiteral("PELFIN."));
        useSession(QStringLiteral("en-US"));
    }

    void TearDown() override
    {
        AppLanguage::overrideSystemSettings(std::nullopt);
        SharedIdentifiers::setBundleIdentifier(m_savedBundleIdentifier);
        SharedIdentifiers::setAppIdentifierPrefix(m_savedPrefix);
    }

    // A session whose one preferred language is `tag`, with the formats of that locale.
    static void useSession(const QString &tag)
    {
        AppLanguage::overrideSystemSettings(
                AppLanguage::SystemSettings {QStringList {tag}, QLocale(tag)});
    }

    // Stores a raw choice in the shared suite, as the settings screen of either deliverable would.
    static void storeChoice(const QString &rawValue)
    {
        ASSERT_TRUE(
                SharedIdentifiers::sharedDefaults()->set(QStringLiteral("appLanguage"), rawValue));
    }

private:
    // The application's catalogue installed during the test (by the shared translator) leaves
    // with it: the program's translator reads the preferences restored again, so that the texts
    // C++ translates in the next test are not in this test's language. It stays the one the
    // program installed, with what the composition connected to it.
    struct CatalogueRestore
    {
        ~CatalogueRestore() { AppTranslator::shared()->refresh(); }
    };

    CatalogueRestore m_catalogueRestore;
    TestSupport::ScopedPreferences m_preferences;
    const QString m_savedBundleIdentifier = SharedIdentifiers::bundleIdentifier();
    const QString m_savedPrefix = SharedIdentifiers::appIdentifierPrefix();
};
