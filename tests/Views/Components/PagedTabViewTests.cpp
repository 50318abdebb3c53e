/*
 * Checks how a selection picks a page by its tag, first on selectedIndex() with plain lists, then
 * on a PagedTabView loaded from QML. The fixture loads two overlapping pages for each test;
 * select() changes the selection and lets the view settle before shows() and
 * hiddenFromAssistiveTechnology() look at the result. Clicks are counted on the pager itself, so a
 * click that reaches the wrong page is visible too. A last test uses its own harness for pages
 * made by a Repeater.
 */
#include "Views/Components/PagedTabSelection.h"
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QQuickItem>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PagedTabSelectionTest, selectsTheFirstPageWhoseTagEqualsTheSelection)
{
    struct Case
    {
        const char *name;
        QVariantList tags;
        QVariant selection;
        // Without a match this is 0, the first page; -1 stands only for an empty list of tags.
        int index;
    };
    // An int 2 equals the double 2.0 at index 1, but not the string "2", which falls back to 0.
    // The invalid QVariant at index 1 must not match an invalid selection either: a plain equality
    // test would give 1 there, where 0 is expected.
    const Case cases[] = {
            {"the matching page", {u"a"_s, u"b"_s}, u"b"_s, 1},
            {"the first of equal tags", {u"a"_s, u"b"_s, u"b"_s}, u"b"_s, 1},
            {"the first page when nothing matches", {u"a"_s, u"b"_s}, u"c"_s, 0},
            {"numbers compare as numbers", {1, 2.0}, 2, 1},
            {"a tag of another kind never matches", {1, u"2"_s}, 2, 0},
            {"an untagged page never matches, not even no selection",
             {1, QVariant()},
             QVariant(),
             0},
            {"no page without pages", {}, u"a"_s, -1},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(PagedTabSelection::selectedIndex(testCase.tags, testCase.selection),
                  testCase.index);
    }
}

class PagedTabViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The initial selection equals neither tag, so every test of this fixture starts on the
        // first page through the fallback.
        m_pager = m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            PagedTabView {
                id: pager
                anchors.fill: parent
                selection: "nothing"
                property int firstClicks: 0
                property int secondClicks: 0
                Rectangle {
                    objectName: "first"
                    property string tag: "first"
                    width: 300; height: 200
                    color: Theme.palette.surface
                    TextField { objectName: "field"; width: 200 }
                    Button {
                        objectName: "first-button"
                        y: 100; width: 200; height: 60
                        text: "First"
                        Accessible.name: text
                        onClicked: pager.firstClicks += 1
                    }
                }
                Rectangle {
                    objectName: "second"
                    property string tag: "second"
                    width: 300; height: 200
                    color: Theme.palette.brand
                    Button {
                        objectName: "second-button"
                        y: 100; width: 200; height: 60
                        text: "Second"
                        Accessible.name: text
                        onClicked: pager.secondClicks += 1
                    }
                }
            })",
                                    {}, {400, 300});
        ASSERT_TRUE(m_pager);
    }

    void select(const QString &tag)
    {
        m_pager->setProperty("selection", tag);
        // shows() compares the opacity with exactly 1, so the change of page has to be finished
        // before anything is checked.
        m_view.settle();
    }

    bool shows(const QString &page) const
    {
        const QQuickItem *item = m_view.find(page);
        // All three must hold for a page to count as shown. A false result does not tell which one
        // failed, so a test that needs a page fully transparent checks its opacity as well.
        return item->opacity() == 1 && item->isVisible() && item->isEnabled();
    }

    bool hiddenFromAssistiveTechnology(const QString &name) const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_view.find(name));
        // A missing interface gives false, so expecting true also proves that the item has one and
        // reports itself invisible.
        return accessible && accessible->state().invisible;
    }

    QQuickItem *m_pager = nullptr;
};

TEST_F(PagedTabViewTest, showsTheSelectedPageAndKeepsTheOthersState)
{
    EXPECT_TRUE(shows(u"first"_s));
    EXPECT_FALSE(shows(u"second"_s));
    EXPECT_EQ(m_view.find(u"second"_s)->opacity(), 0);
    // The 300 × 200 page is centred in the 400 × 300 view: (400 - 300) / 2 and (300 - 200) / 2 are
    // both 50.
    EXPECT_EQ(m_view.find(u"first"_s)->position(), QPointF(50, 50));
    // Typed before the page is left and read again after coming back; a page rebuilt on each
    // change would have lost the text.
    m_view.type(u"field"_s, u"kept"_s);
    screenshotBothSchemes(u"PagedTabView-first"_s);

    select(u"second"_s);
    EXPECT_FALSE(shows(u"first"_s));
    EXPECT_TRUE(shows(u"second"_s));
    screenshotBothSchemes(u"PagedTabView-second"_s);

    select(u"first"_s);
    EXPECT_TRUE(shows(u"first"_s));
    EXPECT_EQ(m_view.text(u"field"_s), u"kept"_s);
}

TEST_F(PagedTabViewTest, aHiddenPageTakesNoClicksAndIsNotRead)
{
    // The two buttons lie in the same place; only the page shown may answer.
    m_view.click(u"first-button"_s);
    EXPECT_EQ(m_pager->property("firstClicks").toInt(), 1);
    EXPECT_EQ(m_pager->property("secondClicks").toInt(), 0);
    EXPECT_TRUE(hiddenFromAssistiveTechnology(u"second-button"_s));
    EXPECT_FALSE(hiddenFromAssistiveTechnology(u"first-button"_s));

    select(u"second"_s);
    m_view.click(u"second-button"_s);
    // Still 1 from the click before the change of page: the first button, now hidden under the
    // same spot, must not have counted this one.
    EXPECT_EQ(m_pager->property("firstClicks").toInt(), 1);
    EXPECT_EQ(m_pager->property("secondClicks").toInt(), 1);
    EXPECT_TRUE(hiddenFromAssistiveTechnology(u"first-button"_s));
}

TEST(PagedTabViewPagesTest, aRepeaterOfPagesIsNoPageItself)
{
    TestSupport::ViewHarness view;
    QQuickItem *pager = view.loadSource(R"(
        import QtQuick
        import Pelfin
        PagedTabView {
            selection: 2
            Repeater {
                model: 3
                Rectangle {
                    objectName: "card" + index
                    property int tag: index
                    implicitWidth: 100 + 10 * index
                    implicitHeight: 80
                }
            }
        })");
    ASSERT_TRUE(pager);
    // A Repeater is itself an item among the pager's children but carries no tag; the selection
    // has to reach the cards it creates, here the one whose tag is 2.
    EXPECT_EQ(pager->property("selectedPage").value<QQuickItem *>(), view.find(u"card2"_s));
    // The cards are 100, 110 and 120 wide, so the pager asks for the width of card2, the widest
    // and also the selected one.
    EXPECT_EQ(pager->implicitWidth(), 120);

    // No card has the tag 7, so the fallback must land on the first card and not on the Repeater.
    pager->setProperty("selection", 7);
    view.settle();
    EXPECT_EQ(pager->property("selectedPage").value<QQuickItem *>(), view.find(u"card0"_s));
    EXPECT_EQ(view.find(u"card0"_s)->opacity(), 1);
}

} // namespace
