// The fixture of view tests: preferences of the test's own, English and light to start, switches
// to Spanish or dark as the user's choices would make them, and screenshots in every appearance
// and language. Everything follows the desktop and the system language again afterwards.
// The screens' own services reach no host unless the test installs a client of its own, and
// the celebrations and notices QML makes stay until the test moves m_displayTime past their time.
#pragma once

#include "Platform/UserDefaults.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/OfflineClient.h"
#include "ViewModels/Components/Theme.h"
#include "Views/DisplayTime.h"
#include "Views/ViewHarness.h"

#include <QString>

class ViewTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
        useScheme(u"light");
    }

    void TearDown() override
    {
        UserDefaults::standard()->remove(QStringLiteral("appColorScheme"));
        Theme::shared()->update();
        storeChoice(QStringLiteral("system"));
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // "light" or "dark", stored as the user's choice; the window redraws in it.
    void useScheme(QStringView choice)
    {
        ASSERT_TRUE(
                UserDefaults::standard()->set(QStringLiteral("appColorScheme"), choice.toString()));
        Theme::shared()->update();
        m_view.window().setColor(Theme::shared()->palette().surface);
        m_view.settle();
    }

    // "en" or "es", chosen as the language picker would.
    void useLanguage(const QString &rawValue)
    {
        storeChoice(rawValue);
        AppTranslator::shared()->refresh();
        m_view.settle();
    }

    // Screenshots <name>-light and <name>-dark of the view as it stands; the test goes on in
    // dark.
    void screenshotBothSchemes(const QString &name)
    {
        for (const QStringView scheme : {u"light", u"dark"}) {
            useScheme(scheme);
            m_view.screenshot(name + u'-' + scheme);
        }
    }

    // Screenshots <name>-<language>-<scheme> in English and Spanish, light and dark; the test
    // goes on in English and light.
    void screenshotAll(const QString &name)
    {
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("es")}) {
            useLanguage(language);
            for (const QStringView scheme : {u"light", u"dark"}) {
                useScheme(scheme);
                m_view.screenshot(name + u'-' + language + u'-' + scheme);
            }
        }
        useLanguage(QStringLiteral("en"));
        useScheme(u"light");
    }

    TestSupport::OfflineClient m_offlineClient;
    TestSupport::DisplayTime m_displayTime;
    TestSupport::ViewHarness m_view;
};
