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
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "Views/DisplayTime.h"
#include "Views/ViewHarness.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

    // "en" or "es", chosen as the language picker would: in an event, as the picker's choice
    // comes, so that what the switch makes go (a sheet a cancelled read closes) goes as it does in
    // the application, rather than wait for a deletion no event loop would run.
    void useLanguage(const QString &rawValue)
    {
        QMetaObject::invokeMethod(
                &m_view.window(),
                [rawValue] {
                    storeChoice(rawValue);
                    AppTranslator::shared()->refresh();
                },
                Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents(&m_view.window(), QEvent::MetaCall);
        m_view.settle();
    }

    // A sheet of a reader table: how the user opens it, the item that shows in it, its title in
    // English, and how the user leaves it (Escape unless said). A title of the service's words
    // (a challenge's name) comes in Spanish as the service words it, given here.
    struct ReadSheet
    {
        const char *name;
        std::function<void()> open;
        QString shown;
        QString englishTitle;
        std::function<void()> leave = {};
        QString servicesSpanishTitle = {};
    };

    // How a reader table opens a sheet from a control: brought into view, then clicked.
    std::function<void()> clicking(const QString &control)
    {
        return [=, this] {
            m_view.scrollTo(m_view.find(control));
            m_view.click(control);
        };
    }

    // The reader table: in English and then in Spanish, opens each sheet and fails the running
    // test unless a screen reader is told of one dialog as it shows, named by the sheet's title
    // (in Spanish by a name of its own, or the service's Spanish one), and reaches no control in it
    // without a name. Leaves each sheet before the next, and ends in English.
    void expectEachSheetHeardAsANamedDialog(const std::vector<ReadSheet> &sheets)
    {
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("es")}) {
            SCOPED_TRACE(language.toStdString());
            useLanguage(language);
            for (const ReadSheet &sheet : sheets) {
                SCOPED_TRACE(sheet.name);
                m_view.screenReader().forget();
                sheet.open();
                ASSERT_TRUE(m_view.waitFor(sheet.shown));
                const QStringList said = m_view.screenReader().said();
                const QStringList dialogs
                        = said.filter(QRegularExpression(QStringLiteral("^dialog: ")));
                ASSERT_EQ(dialogs.size(), 1) << said.join(u'\n').toStdString();
                const QString heard = dialogs.first().mid(QStringLiteral("dialog: ").size());
                if (language == u"en")
                    EXPECT_EQ(heard, sheet.englishTitle);
                else if (!sheet.servicesSpanishTitle.isEmpty())
                    EXPECT_EQ(heard, sheet.servicesSpanishTitle);
                else
                    EXPECT_NE(heard, sheet.englishTitle);
                EXPECT_FALSE(heard.isEmpty());
                EXPECT_EQ(m_view.unnamedControls(), QStringList());
                if (sheet.leave)
                    sheet.leave();
                else
                    m_view.press(Qt::Key_Escape);
                ASSERT_TRUE(TestSupport::runUntil([&] { return !m_view.isShown(sheet.shown); }));
                m_view.settle();
            }
        }
        useLanguage(QStringLiteral("en"));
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

    // A sheet presented in a window of `size` as a screen presents it, in a sheet host whose
    // chrome gives it the keyboard and its Return and Escape: `sheet` is the sheet's QML
    // ("SpendConfirmationSheet {}") and `properties` go to it. The sheet's content once it is
    // in place, else null.
    QQuickItem *presentSheet(const QByteArray &sheet, const QVariantMap &properties, QSize size)
    {
        QByteArray source = R"(
            import QtQuick
            import Pelfin
            Item {
                id: root
                property PresentedSheets sheets
                property var contentProperties
                property Component sheet: Component { SHEET }
                property SheetChrome presented
                readonly property Item content: presented?.isPlaced ? presented.contentItem : null
                function present() {
                    root.presented = host.present(0, root.sheet, root.contentProperties)
                }
                anchors.fill: parent
                WindowLayout.presentedSheets: sheets
                SheetHost { id: host }
            })";
        source.replace("SHEET", sheet);
        QQuickItem *root = m_view.loadSource(
                source,
                {{QStringLiteral("sheets"), QVariant::fromValue(&m_presentedSheets)},
                 {QStringLiteral("contentProperties"), properties}},
                size);
        if (!root)
            return nullptr;
        m_view.activate();
        QMetaObject::invokeMethod(root, "present");
        // The chrome builds its content in the background, which settling finishes.
        const auto content = [&] {
            m_view.settle();
            return root->property("content").value<QQuickItem *>();
        };
        if (!TestSupport::runUntil([&] { return content() != nullptr; }))
            return nullptr;
        m_view.settle();
        return content();
    }

    TestSupport::OfflineClient m_offlineClient;
    TestSupport::DisplayTime m_displayTime;
    // Outlives the view, whose sheets tell it when they go.
    PresentedSheets m_presentedSheets;
    TestSupport::ViewHarness m_view;
};
