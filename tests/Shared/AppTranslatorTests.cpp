#include "Shared/AppTranslator.h"
#include "TestSupport/QtPrinters.h"

#include "LanguageTest.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppLanguage.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedShared.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// What a QML qsTr() or a tr() in C++ shows: the translators installed on the application.
QString installedLabel()
{
    return QCoreApplication::translate("AppLanguage", "On track");
}

QString installedDaysLeft(int count)
{
    return QCoreApplication::translate("AppLanguage", "%n days left", nullptr, count);
}

class AppTranslatorTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        m_translator = std::make_unique<AppTranslator>();
        QObject::connect(m_translator.get(), &AppTranslator::languageRevisionChanged,
                         [this] { ++m_notifications; });
    }

    void TearDown() override
    {
        m_translator.reset();
        LanguageTest::TearDown();
    }

    std::unique_ptr<AppTranslator> m_translator;
    int m_notifications = 0;
};

// The session's language changes under a choice of the system's (as between two tests, or a
// desktop that switches its language): the catalogue follows it at the next refresh.
TEST_F(AppTranslatorTest, aChoiceOfTheSystemsLanguageFollowsTheSession)
{
    useSession(u"es-ES"_s);
    m_translator->refresh();
    EXPECT_EQ(m_translator->languageRevision(), 1);
    EXPECT_EQ(installedLabel(), u"En buen camino"_s);

    useSession(u"en-US"_s);
    m_translator->refresh();
    EXPECT_EQ(m_translator->languageRevision(), 2);
    EXPECT_EQ(installedLabel(), u"On track"_s);
    m_translator->refresh();
    EXPECT_EQ(m_translator->languageRevision(), 2);
}

TEST_F(AppTranslatorTest, installsTheCatalogueOfEachNewChoice)
{
    EXPECT_EQ(m_translator->languageRevision(), 0);
    EXPECT_EQ(installedLabel(), u"On track"_s);
    EXPECT_EQ(installedDaysLeft(1), u"1 day left"_s);

    storeChoice(u"es"_s);
    EXPECT_EQ(m_translator->languageRevision(), 1);
    EXPECT_EQ(m_notifications, 1);
    EXPECT_EQ(installedLabel(), u"En buen camino"_s);
    EXPECT_EQ(installedDaysLeft(1), u"Queda 1 día"_s);
    EXPECT_EQ(installedDaysLeft(4), u"Quedan 4 días"_s);

    // Another key of the suite, or the same choice again, changes nothing.
    ASSERT_TRUE(SharedIdentifiers::sharedDefaults()->set(u"widgetShowsAmounts"_s, false));
    storeChoice(u"es"_s);
    EXPECT_EQ(m_notifications, 1);

    AppLanguage::apply(AppLanguage::system,
                       {UserDefaults::standard(), SharedIdentifiers::sharedDefaults()});
    EXPECT_EQ(m_translator->languageRevision(), 2);
    EXPECT_EQ(installedLabel(), u"On track"_s);

    // The texts stay English, but amounts and dates now take the English locale: a new revision.
    storeChoice(u"en"_s);
    EXPECT_EQ(m_translator->languageRevision(), 3);
    EXPECT_EQ(m_notifications, 3);
}

TEST_F(AppTranslatorTest, theSystemChoiceFollowsTheSessionsLanguage)
{
    m_translator.reset();
    useSession(u"es-AR"_s);
    m_translator = std::make_unique<AppTranslator>();
    EXPECT_EQ(installedLabel(), u"En buen camino"_s);

    storeChoice(u"en"_s);
    EXPECT_EQ(installedLabel(), u"On track"_s);
}

TEST_F(AppTranslatorTest, aChoiceStoredOnAnotherThreadArrivesOnTheMainThread)
{
    std::thread writer([] { storeChoice(u"es"_s); });
    writer.join();
    EXPECT_TRUE(TestSupport::runUntil([this] { return m_translator->languageRevision() == 1; }));
    EXPECT_EQ(installedLabel(), u"En buen camino"_s);
}

// Another process (the widget host, or the application seen from it) writes through its own
// instance of the suite: nothing is signalled here, and refresh() picks the choice up.
TEST_F(AppTranslatorTest, refreshPicksUpAChoiceStoredElsewhere)
{
    const std::unique_ptr<UserDefaults> otherProcess
            = UserDefaults::open(*SharedIdentifiers::appGroupIdentifier());
    ASSERT_TRUE(otherProcess);
    ASSERT_TRUE(otherProcess->set(u"appLanguage"_s, u"es"_s));
    EXPECT_EQ(m_notifications, 0);

    m_translator->refresh();
    EXPECT_EQ(m_translator->languageRevision(), 1);
    EXPECT_EQ(installedLabel(), u"En buen camino"_s);
}

TEST_F(AppTranslatorTest, deletingItLeavesNoCatalogueInstalled)
{
    storeChoice(u"es"_s);
    m_translator.reset();
    EXPECT_EQ(installedLabel(), u"On track"_s);
}

TEST_F(AppTranslatorTest, theSharedInstanceCanBeReplaced)
{
    const auto replacement = std::make_shared<AppTranslator>();
    const TestSupport::ScopedShared<AppTranslator> installed(replacement);
    EXPECT_EQ(AppTranslator::shared(), replacement);
}

} // namespace
