#include "ViewModels/Settings/LanguagePickerModel.h"

#include "Platform/UserDefaults.h"
#include "Services/LanguageSync.h"
#include "Services/ProfileUpdating.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "ViewModels/Components/Theme.h"
#include "Views/ViewHarness.h"

#include <QQuickItem>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

const QString choiceKey = u"appLanguage"_s;

// The picker on the surface of a settings window.
const QByteArray settings = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        anchors.fill: parent
        color: Theme.palette.surface
        LanguagePicker { x: 20; y: 20 }
    })";

class UnusedProfiles : public ProfileUpdating
{
public:
    MOCK_METHOD(QCoro::Task<UserProfile>, updateProfile, (ProfileChanges, Async::CancellationToken),
                (override));
};

// Nobody is signed in, so a choice is stored and shown but sent nowhere; the widgets' reloads are
// counted.
class LanguagePickerTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        LanguageSync::setShared(LanguageSync::create(
                {.profiles = std::make_shared<testing::StrictMock<UnusedProfiles>>(),
                 .isSignedIn = [] { return false; },
                 .defaults = UserDefaults::standard(),
                 .languageReachedAccount = []() -> QCoro::Task<> {
                     co_return;
                 }}));
        AppTranslator::shared()->refresh();
    }

    void TearDown() override
    {
        LanguageSync::setShared(nullptr);
        UserDefaults::standard()->remove(u"appColorScheme"_s);
        Theme::shared()->update();
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    void screenshotBothSchemes(const QString &name)
    {
        for (const QStringView scheme : {u"light", u"dark"}) {
            ASSERT_TRUE(UserDefaults::standard()->set(u"appColorScheme"_s, scheme.toString()));
            Theme::shared()->update();
            m_view.settle();
            m_view.screenshot(name + u"-"_s + scheme.toString());
        }
    }

    QString shown() const
    {
        return m_view.find(u"language-picker-box"_s)->property("displayText").toString();
    }

    void pick(const QString &tag)
    {
        m_view.click(u"language-picker-box"_s);
        QQuickItem *entry = m_view.waitFor(u"language-"_s + tag);
        ASSERT_TRUE(entry) << "no entry " << tag.toStdString();
        m_view.click(entry);
        m_view.settle();
    }

    static std::optional<QString> stored(UserDefaults *store) { return store->string(choiceKey); }

    TestSupport::RecordingWidgetCenter m_widgets;
    TestSupport::ViewHarness m_view;
};

TEST_F(LanguagePickerTest, showsTheStoredTextAndTheEntryItNames)
{
    struct Case
    {
        std::optional<QString> storedText;
        QString languageRaw;
        int selectedIndex;
    };
    const Case cases[] = {
            {std::nullopt, u"system"_s, 0},
            {u"system"_s, u"system"_s, 0},
            {u"en"_s, u"en"_s, 1},
            {u"es"_s, u"es"_s, 2},
            // Kept as stored, and no entry carries it.
            {u"fr"_s, u"fr"_s, -1},
            {u"EN"_s, u"EN"_s, -1},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.storedText.value_or(u"(nothing)"_s).toStdString());
        if (testCase.storedText)
            storeChoice(*testCase.storedText);
        else
            SharedIdentifiers::sharedDefaults()->remove(choiceKey);
        const LanguagePickerModel model;
        EXPECT_EQ(model.languageRaw(), testCase.languageRaw);
        EXPECT_EQ(model.selectedIndex(), testCase.selectedIndex);
    }
}

TEST_F(LanguagePickerTest, aPickStoresTheLanguageItNamesEverywhereAndRedrawsTheWidgets)
{
    struct Case
    {
        QString tag;
        QString storedText;
    };
    const Case cases[] = {
            {u"es"_s, u"es"_s},
            {u"en"_s, u"en"_s},
            {u"system"_s, u"system"_s},
            {u"klingon"_s, u"system"_s},
    };
    LanguagePickerModel model;
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.tag.toStdString());
        const int reloads = m_widgets.reloads;
        model.choose(testCase.tag);
        EXPECT_EQ(stored(UserDefaults::standard()), testCase.storedText);
        EXPECT_EQ(stored(SharedIdentifiers::sharedDefaults()), testCase.storedText);
        EXPECT_EQ(model.languageRaw(), testCase.storedText);
        EXPECT_EQ(m_widgets.reloads, reloads + 1);
    }
}

TEST_F(LanguagePickerTest, aFreshInstallationShowsTheSystemDefault)
{
    ASSERT_TRUE(m_view.loadSource(settings, {}, {360, 180}));
    EXPECT_EQ(m_view.text(u"language-picker-title"_s), u"Language"_s);
    EXPECT_EQ(shown(), u"System default"_s);
    screenshotBothSchemes(u"LanguagePicker-en"_s);
}

TEST_F(LanguagePickerTest,
       choosingSpanishTurnsThePickersOwnTextsSpanishAtOnceButNotTheLanguageNames)
{
    ASSERT_TRUE(m_view.loadSource(settings, {}, {360, 180}));
    pick(u"es"_s);

    EXPECT_EQ(stored(SharedIdentifiers::sharedDefaults()), u"es"_s);
    EXPECT_EQ(m_view.text(u"language-picker-title"_s), u"Idioma"_s);
    EXPECT_EQ(shown(), u"Español"_s);
    EXPECT_EQ(m_view.accessibleName(u"language-picker-box"_s), u"Idioma"_s);
    const auto *entries
            = m_view.find(u"language-picker-box"_s)->property("model").value<QAbstractItemModel *>();
    ASSERT_TRUE(entries);
    const int textRole = entries->roleNames().key("text");
    QStringList texts;
    for (int row = 0; row < entries->rowCount(); ++row)
        texts.append(entries->index(row, 0).data(textRole).toString());
    EXPECT_EQ(texts, (QStringList {u"Predeterminado del sistema"_s, u"English"_s, u"Español"_s}));
    screenshotBothSchemes(u"LanguagePicker-es"_s);
}

TEST_F(LanguagePickerTest, anUnknownStoredTextShowsNoEntryUntilAPickReplacesIt)
{
    storeChoice(u"fr"_s);
    ASSERT_TRUE(m_view.loadSource(settings, {}, {360, 180}));
    EXPECT_EQ(shown(), QString());

    pick(u"en"_s);
    EXPECT_EQ(stored(SharedIdentifiers::sharedDefaults()), u"en"_s);
    EXPECT_EQ(shown(), u"English"_s);
}

TEST_F(LanguagePickerTest, followsTheStoredChoiceWhoeverWritesIt)
{
    ASSERT_TRUE(m_view.loadSource(settings, {}, {360, 180}));
    pick(u"en"_s);
    ASSERT_EQ(shown(), u"English"_s);

    // Another window (or the widget host) stores a choice: the picker shows it with no click.
    storeChoice(u"es"_s);
    m_view.settle();
    EXPECT_EQ(shown(), u"Español"_s);
    storeChoice(u"system"_s);
    m_view.settle();
    EXPECT_EQ(shown(), u"System default"_s);
}

} // namespace
