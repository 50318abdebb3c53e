#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewTest.h"

#include "ViewModels/Window/PresentedSheets.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A form sheet, presented in a window the way a screen presents it, over a control that had the
// keyboard.
constexpr auto formWindowSource = R"(
    import QtQuick
    import Pelfin
    Item {
        id: root
        property PresentedSheets sheets
        property Component form
        anchors.fill: parent
        WindowLayout.presentedSheets: sheets

        function present() { host.present(0, root.form, {}) }
        // A sheet that the presented one opens over itself.
        function presentOver(over) { host.present(1, over, {}) }

        DialogButton { objectName: "opener"; text: "Open" }
        SheetHost { id: host }
    })";

class FormFocusTest : public ViewTest
{
protected:
    // The window above with `form` (and what else the source declares after it) in place, shown
    // and active.
    QQuickItem *loadFormWindow(const QByteArray &form)
    {
        QByteArray source = formWindowSource;
        source.replace("property Component form",
                       QByteArray("property Component form: Component { " + form));
        QQuickItem *root = m_view.loadSource(
                source, {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, {800, 760});
        if (root)
            m_view.activate();
        return root;
    }

    PresentedSheets m_sheets;
};

// Each form gives its first field the keyboard as it opens, so the user types at once; the field
// has the caret and no ring, since no key has moved the focus yet.
TEST_F(FormFocusTest, AFormsFirstFieldHasTheKeyboardWhenItOpens)
{
    const struct
    {
        const char *name;
        QByteArray form;
        QString field;
    } forms[] = {
            {"the new shared budget", "SharedBudgetFormSheet {}", u"shared-budget-name"_s},
            {"a pay", "TaxPayFormSheet { screen: TaxPaysScreen {} }", u"tax-pay-amount"_s},
            {"joining a shared budget", "SharedBudgetJoinSheet {}", u"shared-budget-code"_s},
    };
    for (const auto &row : forms) {
        SCOPED_TRACE(row.name);
        QQuickItem *root = loadFormWindow(QByteArray(row.form) + " }");
        ASSERT_TRUE(root);
        m_view.press(Qt::Key_Tab);
        ASSERT_EQ(m_view.ringedControls(), QStringList {u"opener"_s});

        QMetaObject::invokeMethod(root, "present");
        ASSERT_TRUE(TestSupport::runUntil([&] {
            QQuickItem *field = m_view.find(row.field);
            return field && field->property("isFocused").toBool();
        }));
        EXPECT_EQ(m_view.ringedControls(), QStringList());
        screenshotBothSchemes(u"FormFocus-"_s + row.field);
        m_view.clear();
    }
}

// Return in a sheet presses its default button from a field, or from anywhere else in the sheet
// that lets the key go by; a multi-line field keeps it for a new line, and a default that is off
// takes nothing.
TEST_F(FormFocusTest, ReturnPressesTheSheetsDefaultButton)
{
    const struct
    {
        const char *name;
        QByteArray form;
        // Typed first, when set; else the key comes with the sheet's own focus.
        QString field;
        QString text;
        QString button;
        int presses;
    } forms[] = {
            {"joining a shared budget", "SharedBudgetJoinSheet {}", u"shared-budget-code"_s,
             u"ABC12345"_s, u"shared-budget-join"_s, 1},
            {"the level-up", "LevelUpOverlay {}", QString(), QString(), u"level-up-continue"_s, 1},
            {"a single-line field", R"(Column {
                AppTextField { objectName: "line"; accessibilityName: "Line"; autofocuses: true }
                DialogButton { objectName: "default"; text: "Go"; Sheet.isDefault: true }
            })",
             u"line"_s, u"x"_s, u"default"_s, 1},
            {"a multi-line field", R"(Column {
                TextEdit { objectName: "lines"; width: 200; height: 40; focus: true }
                DialogButton { objectName: "default"; text: "Go"; Sheet.isDefault: true }
            })",
             u"lines"_s, QString(), u"default"_s, 0},
            {"a pay", "TaxPayFormSheet { screen: TaxPaysScreen {} }", u"tax-pay-amount"_s, u"100"_s,
             u"tax-pay-save"_s, 1},
            {"a spend", "SpendConfirmationSheet { cost: 10; currentCoins: 100 }", QString(),
             QString(), u"spend-confirmation-confirm"_s, 1},
            {"a spend on its way",
             "SpendConfirmationSheet { cost: 10; currentCoins: 100; busy: true }", QString(),
             QString(), u"spend-confirmation-confirm"_s, 0},
            {"a default that is off", R"(Column {
                AppTextField { objectName: "line"; accessibilityName: "Line"; autofocuses: true }
                DialogButton { objectName: "default"; text: "Go"; enabled: false
                               Sheet.isDefault: true }
            })",
             u"line"_s, u"x"_s, u"default"_s, 0},
    };
    for (const auto &row : forms) {
        SCOPED_TRACE(row.name);
        QQuickItem *root = loadFormWindow(QByteArray(row.form) + " }");
        ASSERT_TRUE(root);
        QMetaObject::invokeMethod(root, "present");
        ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.find(row.button) != nullptr; }));
        m_view.settle();
        QSignalSpy clicks(m_view.find(row.button), SIGNAL(clicked()));
        if (!row.field.isEmpty()) {
            m_view.find(row.field)->forceActiveFocus();
            if (!row.text.isEmpty())
                m_view.type(row.field, row.text);
        }
        m_view.press(Qt::Key_Return);
        m_view.settle();
        EXPECT_EQ(clicks.count(), row.presses);
        m_view.clear();
    }
}

// Return belongs to the sheet on top: the one under it, whose default stands unseen beneath,
// takes no part in it.
TEST_F(FormFocusTest, ReturnPressesOnlyTheTopSheetsDefault)
{
    QQuickItem *root = loadFormWindow("TaxPayFormSheet { screen: TaxPaysScreen {} } }\n"
                                      "        property Component over: Component { Column {\n"
                                      "            AppTextField { objectName: \"line\"; "
                                      "accessibilityName: \"Line\"; autofocuses: true }\n"
                                      "            DialogButton { objectName: \"top-default\"; "
                                      "text: \"Go\"; Sheet.isDefault: true }\n"
                                      "        } }");
    ASSERT_TRUE(root);
    QMetaObject::invokeMethod(root, "present");
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.find(u"tax-pay-save"_s) != nullptr; }));
    m_view.settle();
    QSignalSpy underneath(m_view.find(u"tax-pay-save"_s), SIGNAL(clicked()));
    QMetaObject::invokeMethod(root, "presentOver", Q_ARG(QVariant, root->property("over")));
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.find(u"top-default"_s) != nullptr; }));
    m_view.settle();
    QSignalSpy onTop(m_view.find(u"top-default"_s), SIGNAL(clicked()));
    m_view.find(u"line"_s)->forceActiveFocus();
    m_view.type(u"line"_s, u"x"_s);
    m_view.press(Qt::Key_Return);
    m_view.settle();
    EXPECT_EQ(onTop.count(), 1);
    EXPECT_EQ(underneath.count(), 0);
}

} // namespace
