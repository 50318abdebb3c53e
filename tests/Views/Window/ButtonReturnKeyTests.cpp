/*
 * Runs one small QML form through a table of focus and key combinations and checks who answers the
 * key. Three counters on the form's root tell the outcomes apart: a button's click, the form-wide
 * Shortcut, and a button's own Keys handler. Each row loads the form, focuses one control with a
 * given focus reason, sends one key and compares all three counters, so an answer from the wrong
 * place shows up as well as a missing one.
 */
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A form's controls over a window whose default action answers Return, as a form sheet's does.
constexpr auto formSource = R"(
    import QtQuick
    import QtQuick.Controls
    import Pelfin
    Item {
        id: form
        property int clicks: 0
        property int defaultActions: 0
        property int ownAnswers: 0
        property bool listOpen: false
        anchors.fill: parent
        Shortcut {
            sequences: ["Return", "Enter"]
            onActivated: form.defaultActions += 1
        }
        Column {
            DialogButton {
                objectName: "button"
                text: "Cancel"
                onClicked: form.clicks += 1
            }
            DialogButton {
                objectName: "answering-button"
                text: "Next"
                onClicked: form.clicks += 1
                Keys.onReturnPressed: form.ownAnswers += 1
            }
            TextInput {
                objectName: "field"
                width: 120
                height: 20
            }
        }
        // A list over the window, whose entries the arrows focus without a ring.
        Popup {
            y: 150
            visible: form.listOpen
            DialogButton {
                objectName: "popup-entry"
                text: "Weekly"
                onClicked: form.clicks += 1
            }
        }
    })";

class ButtonReturnKeyTest : public ViewTest
{
};

// Return presses the button the keyboard chose, once, and not the form's default action; a
// button with an answer of its own gives that one; from a field, or a button a click focused,
// Return is still the default action's, but not from the entry a pop-up has focused.
TEST_F(ButtonReturnKeyTest, ReturnPressesTheFocusedButtonBeforeTheDefaultAction)
{
    // The expected counts are totals after a single key press on a freshly loaded form.
    // Ctrl+Return expects 0, 0, 0: the button must not click, and the Shortcut lists only plain
    // Return and Enter.
    const struct
    {
        const char *name;
        // Must match an objectName in formSource, since the control is looked up by it.
        QString focused;
        // Decides the outcome on the same button: Return after TabFocusReason gives 1 click, after
        // MouseFocusReason 0 clicks and 1 default action.
        Qt::FocusReason reason;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Shared by the three buttons of the form, so a press that reached the wrong button would
        // count here too.
        int clicks;
        int defaultActions;
        int ownAnswers;
    } cases[] = {
            {"Return on a button", u"button"_s, Qt::TabFocusReason, Qt::Key_Return, Qt::NoModifier,
             1, 0, 0},
            {"the keypad's Enter", u"button"_s, Qt::TabFocusReason, Qt::Key_Enter,
             Qt::KeypadModifier, 1, 0, 0},
            {"Ctrl+Return is no press", u"button"_s, Qt::TabFocusReason, Qt::Key_Return,
             Qt::ControlModifier, 0, 0, 0},
            {"a button a click focused", u"button"_s, Qt::MouseFocusReason, Qt::Key_Return,
             Qt::NoModifier, 0, 1, 0},
            {"a button's own answer", u"answering-button"_s, Qt::TabFocusReason, Qt::Key_Return,
             Qt::NoModifier, 0, 0, 1},
            {"Return in a field", u"field"_s, Qt::TabFocusReason, Qt::Key_Return, Qt::NoModifier, 0,
             1, 0},
            {"a pop-up's entry that the popup focused", u"popup-entry"_s, Qt::OtherFocusReason,
             Qt::Key_Return, Qt::NoModifier, 1, 0, 0},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Loading anew for each row starts the counters at 0 and the popup closed.
        QQuickItem *root = m_view.loadSource(formSource, {}, {400, 300});
        ASSERT_TRUE(root);
        m_view.activate();
        // The entry must be there before the focus call below, which uses the result of find at
        // once.
        if (row.focused == u"popup-entry"_s) {
            root->setProperty("listOpen", true);
            ASSERT_TRUE(m_view.waitFor(row.focused));
        }
        m_view.find(row.focused)->forceActiveFocus(row.reason);
        m_view.press(row.key, row.modifiers);
        EXPECT_EQ(root->property("clicks").toInt(), row.clicks);
        EXPECT_EQ(root->property("defaultActions").toInt(), row.defaultActions);
        EXPECT_EQ(root->property("ownAnswers").toInt(), row.ownAnswers);
        // Takes this row's form away before the next one is loaded.
        m_view.clear();
    }
}

} // namespace
