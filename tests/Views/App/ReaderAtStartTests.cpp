// A screen reader that listens before the first window shows. Qt Quick learns where the type of an
// item's accessible properties is registered once per process, at its first look, and keeps what
// it found; this program is a process of its own, so that nothing has looked before it does.

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/App/MainWindow.h"
#include "Views/AttachedScreenReader.h"
#include "Views/ViewEngine.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What the desktop's bridge reads of each object it is told about.
void readTree(QAccessibleInterface *node)
{
    if (!node || !node->isValid())
        return;
    node->role();
    node->state();
    node->text(QAccessible::Name);
    for (int index = 0; index < node->childCount(); ++index)
        readTree(node->child(index));
}

} // namespace

// The application's order: the window shows and resizes, and the reader reads it, before the
// views' engine imports Qt Quick. What the views load afterwards is heard by its names and states.
TEST(ReaderAtStartTest, ItemsLoadedAfterTheFirstWindowAreHeardByTheirNamesAndStates)
{
    const TestSupport::AttachedScreenReader reader;
    ViewEngine::prepareApplication();
    MainWindow window;
    window.show();
    ASSERT_TRUE(TestSupport::runUntil([&] { return window.isExposed(); }));
    window.resize(window.size() + QSize(40, 20));
    readTree(QAccessible::queryAccessibleInterface(&window));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            anchors.fill: parent
            Item {
                objectName: "shown"
                width: 80; height: 30
                Accessible.role: Accessible.Button
                Accessible.name: "Continue"
            }
            Item {
                objectName: "hidden"
                visible: false
                width: 80; height: 30
                Accessible.role: Accessible.Button
                Accessible.name: "Later"
            }
        })",
                      QUrl());
    const std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());

    QAccessibleInterface *shown
            = QAccessible::queryAccessibleInterface(root->findChild<QQuickItem *>(u"shown"_s));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->role(), QAccessible::Button);
    EXPECT_EQ(shown->text(QAccessible::Name), u"Continue"_s);
    EXPECT_FALSE(shown->state().invisible);
    QAccessibleInterface *hidden
            = QAccessible::queryAccessibleInterface(root->findChild<QQuickItem *>(u"hidden"_s));
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->state().invisible);
}
