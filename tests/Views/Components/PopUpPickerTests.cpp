#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A picker in a form whose default action answers Return, as a sheet's does; the owner keeps
// the choice.
constexpr auto pickerFormSource = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        id: form
        property int defaultActions: 0
        property var picks: []
        color: Theme.palette.surface
        Shortcut {
            sequences: ["Return", "Enter"]
            onActivated: form.defaultActions += 1
        }
        ListModel {
            id: repeats
            ListElement { title: "Daily"; key: "daily" }
            ListElement { title: "Weekly"; key: "weekly" }
            ListElement { title: "Monthly"; key: "monthly" }
            ListElement { title: "Yearly"; key: "yearly" }
        }
        PopUpPicker {
            objectName: "repeat-picker"
            x: 20; y: 20
            label: "Repeats"
            entryName: "repeat-"
            model: repeats
            textRole: "title"
            valueRole: "key"
            currentIndex: 1
            onActivated: index => form.picks = form.picks.concat([valueAt(index)])
        }
    })";

class PopUpPickerTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_form = m_view.loadSource(pickerFormSource, {}, {320, 260});
        ASSERT_TRUE(m_form);
        m_view.activate();
    }

    QQuickItem *box() const { return m_view.find(u"repeat-picker"_s); }

    void openWithKeyboard()
    {
        box()->forceActiveFocus(Qt::TabFocusReason);
        m_view.press(Qt::Key_Space);
        ASSERT_TRUE(m_view.waitFor(u"repeat-weekly"_s));
    }

    QString focusedName()
    {
        const QQuickItem *focused = m_view.window().activeFocusItem();
        return focused ? focused->objectName() : QString();
    }

    QStringList picks() const { return m_form->property("picks").toStringList(); }

    QQuickItem *m_form = nullptr;
};

// The open list has the keyboard on the chosen row; the keys move it and take a row or leave
// the list, never reaching the form's default action, and the keyboard goes back to the box with
// its ring.
TEST_F(PopUpPickerTest, theKeysMoveThroughTheOpenListAndTakeARowOrLeaveIt)
{
    const struct
    {
        const char *name;
        std::vector<Qt::Key> moves;
        Qt::Key ending;
        QString focusedRow;
        QStringList picks;
    } cases[] = {
            {"down and Return",
             {Qt::Key_Down},
             Qt::Key_Return,
             u"repeat-monthly"_s,
             {u"monthly"_s}},
            {"up and Space", {Qt::Key_Up}, Qt::Key_Space, u"repeat-daily"_s, {u"daily"_s}},
            {"End and Enter", {Qt::Key_End}, Qt::Key_Enter, u"repeat-yearly"_s, {u"yearly"_s}},
            {"Home, then Escape takes nothing",
             {Qt::Key_Home},
             Qt::Key_Escape,
             u"repeat-daily"_s,
             {}},
            {"a first letter", {Qt::Key_M}, Qt::Key_Return, u"repeat-monthly"_s, {u"monthly"_s}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        m_form->setProperty("picks", QVariantList());
        box()->setProperty("currentIndex", 1);
        openWithKeyboard();
        EXPECT_EQ(focusedName(), u"repeat-weekly"_s) << "the keyboard is on the chosen row";
        for (const Qt::Key key : row.moves)
            m_view.press(key);
        EXPECT_EQ(focusedName(), row.focusedRow);
        // A screen reader hears the row the keys are on, selected.
        QQuickItem *focused = m_view.window().activeFocusItem();
        EXPECT_TRUE(m_view.heardName(focused).has_value());
        EXPECT_TRUE(focused->property("highlighted").toBool());
        m_view.press(row.ending);
        EXPECT_FALSE(m_view.isShown(row.focusedRow)) << "the list closed";
        EXPECT_EQ(picks(), row.picks);
        EXPECT_EQ(m_form->property("defaultActions").toInt(), 0);
        EXPECT_TRUE(box()->hasActiveFocus());
        EXPECT_TRUE(box()->property("visualFocus").toBool());
    }
}

// The box is heard by what it chooses and its value, the open list as a dialog named by it.
TEST_F(PopUpPickerTest, aScreenReaderHearsTheBoxWithItsValueAndTheListByItsName)
{
    EXPECT_EQ(m_view.heardName(box()), u"Repeats, Weekly"_s);
    openWithKeyboard();
    QQuickItem *list = m_view.find(u"repeat-weekly"_s);
    while (list && !list->inherits("QQuickPopupItem"))
        list = list->parentItem();
    ASSERT_TRUE(list);
    EXPECT_EQ(m_view.heardName(list), u"Repeats"_s);
    m_view.press(Qt::Key_Down);
    m_view.press(Qt::Key_Return);
    EXPECT_EQ(m_view.heardName(box()), u"Repeats, Monthly"_s);
}

// A click opens the list the same way, and the keyboard comes back to the box without a ring.
TEST_F(PopUpPickerTest, aListOpenedByAClickGivesTheKeyboardBackWithoutARing)
{
    m_view.click(box());
    ASSERT_TRUE(m_view.waitFor(u"repeat-weekly"_s));
    EXPECT_EQ(focusedName(), u"repeat-weekly"_s);
    m_view.press(Qt::Key_Escape);
    EXPECT_TRUE(box()->hasActiveFocus());
    EXPECT_FALSE(box()->property("visualFocus").toBool());
}

} // namespace
