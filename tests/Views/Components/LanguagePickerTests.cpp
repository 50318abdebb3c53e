/*
 * Drives the language picker by clicks in a loaded view and checks both what it shows and which
 * tag is stored. Each test loads the same `settings` source, then either picks an entry or writes
 * the stored choice directly, and reads the box again. The stored choice is the meeting point: a
 * pick must reach the shared defaults, and a write to it must reach the box. Screenshots change
 * the colour scheme for the whole process, so the fixture puts it back after each test.
 */
#include "ViewModels/Settings/LanguagePickerTest.h"

#include "Platform/UserDefaults.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/Components/Theme.h"
#include "Views/ViewHarness.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The picker on the surface of a settings window.
const QByteArray settings = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        anchors.fill: parent
        color: Theme.palette.surface
        LanguagePicker { x: 20; y: 20 }
    })";

// Adds a view and its helpers to the language fixture, and undoes the colour scheme the
// screenshots leave behind.
class LanguagePickerViewTest : public LanguagePickerTest
{
protected:
    void TearDown() override
    {
        // The screenshots end on "dark", stored in the standard defaults. The entry goes first and
        // the theme updates after it, or the shared theme would stay dark for the next test.
        UserDefaults::standard()->remove(u"appColorScheme"_s);
        Theme::shared()->update();
        LanguagePickerTest::TearDown();
    }

    // Saves one picture for each scheme: "LanguagePicker-en" gives "LanguagePicker-en-light" and
    // "LanguagePicker-en-dark". The view settles after the theme's update, so that the picture
    // shows the new colours.
    void screenshotBothSchemes(const QString &name)
    {
        for (const QStringView scheme : {u"light", u"dark"}) {
            ASSERT_TRUE(UserDefaults::standard()->set(u"appColorScheme"_s, scheme.toString()));
            Theme::shared()->update();
            m_view.settle();
            m_view.screenshot(name + u"-"_s + scheme.toString());
        }
    }

    // The text of the closed box, which is empty when the stored choice matches no entry.
    QString shown() const
    {
        return m_view.find(u"language-picker-box"_s)->property("displayText").toString();
    }

    // Chooses an entry as a user does: opens the list, waits for the entry to appear and clicks
    // it. The entry is found by its tag, so "es" clicks "language-es". A missing entry ends this
    // helper but not the test that called it.
    void pick(const QString &tag)
    {
        m_view.click(u"language-picker-box"_s);
        QQuickItem *entry = m_view.waitFor(u"language-"_s + tag);
        ASSERT_TRUE(entry) << "no entry " << tag.toStdString();
        m_view.click(entry);
        m_view.settle();
    }

    TestSupport::ViewHarness m_view;
};

TEST_F(LanguagePickerViewTest, aFreshInstallationShowsTheSystemDefault)
{
    ASSERT_TRUE(m_view.loadSource(settings, {}, {360, 180}));
    EXPECT_EQ(m_view.text(u"language-picker-title"_s), u"Language"_s);
    EXPECT_EQ(shown(), u"System default"_s);
    screenshotBothSchemes(u"LanguagePicker-en"_s);
}

TEST_F(LanguagePickerViewTest,
       choosingSpanishTurnsThePickersOwnTextsSpanishAtOnceButNotTheLanguageNames)
{
    ASSERT_TRUE(m_view.loadSource(settings, {}, {360, 180}));
    pick(u"es"_s);

    EXPECT_EQ(stored(SharedIdentifiers::sharedDefaults()), u"es"_s);
    EXPECT_EQ(m_view.text(u"language-picker-title"_s), u"Idioma"_s);
    EXPECT_EQ(shown(), u"Español"_s);
    // The accessible name joins the translated title and the choice, so both parts are checked at
    // once.
    EXPECT_EQ(m_view.accessibleName(u"language-picker-box"_s), u"Idioma, Español"_s);
    const auto *entries = m_view.find(u"language-picker-box"_s)
                                  ->property("model")
                                  .value<QAbstractItemModel *>();
    ASSERT_TRUE(entries);
    // roleNames() maps numbers to names, so key() looks up the number of the "text" role
    // backwards.
    const int textRole = entries->roleNames().key("text");
    QStringList texts;
    for (int row = 0; row < entries->rowCount(); ++row)
        texts.append(entries->index(row, 0).data(textRole).toString());
    // Only the system entry is translated; each language keeps its name in its own language.
    EXPECT_EQ(texts, (QStringList {u"Predeterminado del sistema"_s, u"English"_s, u"Español"_s}));
    screenshotBothSchemes(u"LanguagePicker-es"_s);
}

TEST_F(LanguagePickerViewTest, anUnknownStoredTextShowsNoEntryUntilAPickReplacesIt)
{
    // Stored before the view loads, so the picker meets the unknown tag as its starting value.
    storeChoice(u"fr"_s);
    ASSERT_TRUE(m_view.loadSource(settings, {}, {360, 180}));
    EXPECT_EQ(shown(), QString());

    pick(u"en"_s);
    EXPECT_EQ(stored(SharedIdentifiers::sharedDefaults()), u"en"_s);
    EXPECT_EQ(shown(), u"English"_s);
}

TEST_F(LanguagePickerViewTest, followsTheStoredChoiceWhoeverWritesIt)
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

TEST_F(LanguagePickerViewTest, theBoxFitsItsLongestEntryInEitherLanguageAndOpensAKitList)
{
    ASSERT_TRUE(m_view.loadSource(settings, {}, {360, 180}));
    // The system entry is longer in Spanish ("Predeterminado del sistema" against "System
    // default"), so a box sized for one language could cut the other.
    for (const QString &tag : {u"en"_s, u"es"_s}) {
        SCOPED_TRACE(tag.toStdString());
        pick(tag);
        QQuickItem *box = m_view.find(u"language-picker-box"_s);
        const auto *entries = box->property("model").value<QAbstractItemModel *>();
        const QFontMetricsF metrics(box->property("font").value<QFont>());
        // The width left for text once both paddings are taken off; each entry, measured in the
        // box's own font, must fit in it.
        const qreal room = box->width() - box->property("leftPadding").toReal()
                - box->property("rightPadding").toReal();
        for (int row = 0; row < entries->rowCount(); ++row) {
            const QString text
                    = entries->index(row, 0).data(entries->roleNames().key("text")).toString();
            EXPECT_GE(room, metrics.horizontalAdvance(text)) << text.toStdString();
        }
    }
    EXPECT_EQ(m_view.find(u"language-picker-box"_s)
                      ->property("background")
                      .value<QQuickItem *>()
                      ->property("radius")
                      .toReal(),
              7);

    // The loop ended on "es", so the open list is pictured in Spanish.
    m_view.click(u"language-picker-box"_s);
    ASSERT_TRUE(m_view.waitFor(u"language-system"_s));
    screenshotBothSchemes(u"LanguagePicker-es-open"_s);
}

} // namespace
