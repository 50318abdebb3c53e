#include "App/MacAppState.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewTest.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The two windows' frames, made as the application makes them, in the harness's engine. The
// main window holds a plain placeholder in place of the root view: its frame is what is tried.
class AppWindowTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        MacAppState::setShared(m_state);
    }

    void TearDown() override
    {
        m_window.reset();
        MacAppState::setShared(nullptr);
        ViewTest::TearDown();
    }

    QQuickWindow *create(const QByteArray &source)
    {
        QQmlComponent component(&m_view.engine());
        component.setData(source, QUrl(u"qrc:/AppWindowTest/Window.qml"_s));
        std::unique_ptr<QObject> created(component.create());
        EXPECT_NE(created, nullptr) << component.errorString().toStdString();
        auto *window = qobject_cast<QQuickWindow *>(created.get());
        if (window) {
            created.release();
            m_window.reset(window);
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    QQuickWindow *createMainWindow()
    {
        return create(R"(
            import QtQuick
            import Pelfin
            MainWindow {
                content: Component {
                    Rectangle { objectName: "placeholder"; color: Theme.palette.screenBackground }
                }
            })");
    }

    // <name>-<language>-<scheme>.png of the window, in English and Spanish, light and dark.
    void screenshotWindow(const QString &name)
    {
        const QString directory = qEnvironmentVariable("PELFIN_SCREENSHOTS");
        for (const QString &language : {u"en"_s, u"es"_s}) {
            useLanguage(language);
            for (const QStringView scheme : {u"light", u"dark"}) {
                useScheme(scheme);
                const QImage image = m_window->grabWindow();
                EXPECT_FALSE(image.isNull());
                if (!directory.isEmpty() && QDir().mkpath(directory))
                    image.save(QDir(directory).filePath(name + u'-' + language + u'-' + scheme
                                                        + u".png"_s));
            }
        }
        useLanguage(u"en"_s);
        useScheme(u"light");
    }

    const std::shared_ptr<MacAppState> m_state = std::make_shared<MacAppState>();
    std::unique_ptr<QQuickWindow> m_window;
};

TEST_F(AppWindowTest, TheMainWindowHasTheProductsTitleAndSizeAndAMenuBarOverItsContent)
{
    QQuickWindow *window = createMainWindow();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->objectName(), u"main"_s);
    EXPECT_EQ(window->title(), u"Orvanta"_s);
    EXPECT_EQ(window->size(), QSize(1200, 820));
    const auto *content = window->findChild<QQuickItem *>(u"placeholder"_s);
    ASSERT_NE(content, nullptr);
    const auto *menuBar = window->findChild<QQuickItem *>(u"main-menu-bar"_s);
    ASSERT_NE(menuBar, nullptr);
    EXPECT_GT(menuBar->height(), 0);
    EXPECT_EQ(window->minimumSize(), QSize(720, 560 + int(menuBar->height())))
            << "the content's minimum is 720 by 560";
    EXPECT_EQ(content->size(), QSizeF(1200, 820 - menuBar->height()));

    useLanguage(u"es"_s);
    EXPECT_EQ(window->title(), u"Orvanta"_s) << "the product's name is never translated";
    useLanguage(u"en"_s);
    screenshotWindow(u"MainWindow"_s);
}

TEST_F(AppWindowTest, TheMainWindowIsOpenExactlyWhileItIsShown)
{
    QQuickWindow *window = createMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(m_state->isMainWindowOpen());

    // The platform delivers the close as an event.
    window->close();
    EXPECT_TRUE(TestSupport::runUntil([&] { return !m_state->isMainWindowOpen(); }));
    EXPECT_FALSE(m_state->reopenMainWindow()) << "no opener is installed here";

    window->show();
    EXPECT_TRUE(TestSupport::runUntil([&] { return m_state->isMainWindowOpen(); }));
}

TEST_F(AppWindowTest, TheSettingsWindowHasItsTitleInTheChosenLanguageAndTheMenuBar)
{
    QQuickWindow *window = create(R"(
        import QtQuick
        import Pelfin
        SettingsWindow { visible: true })");
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->objectName(), u"settings"_s);
    EXPECT_EQ(window->title(), u"Settings"_s);
    EXPECT_NE(window->findChild<QQuickItem *>(u"main-menu-bar"_s), nullptr);
    EXPECT_FALSE(m_state->isMainWindowOpen()) << "the settings window is not the main window";

    useLanguage(u"es"_s);
    EXPECT_EQ(window->title(), u"Ajustes"_s);
    useLanguage(u"en"_s);
    screenshotWindow(u"SettingsWindow"_s);
}

} // namespace
