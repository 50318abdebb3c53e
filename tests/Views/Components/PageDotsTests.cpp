/*
 * Loads a small QML pager holding a PageDots and checks what the dots draw, what assistive
 * technology reads from them, and how they answer clicks, focus and size settings. Each test goes
 * through load() with its own count, selection or sizes, then finds the dots by object names built
 * from a zero-based index. The stored colour scheme and language choice, and the shared Theme and
 * AppTranslator that follow them, outlive a single test, so TearDown puts them back.
 */
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/Components/Theme.h"
#include "Views/ViewHarness.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pages owned by the caller: a pick is recorded and becomes the selection, as a pager would.
const QByteArray pager = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        property alias count: dots.count
        anchors.fill: parent
        property alias selection: dots.selection
        property alias dotSize: dots.dotSize
        property alias spacing: dots.spacing
        property var picks: []
        color: Theme.palette.surface
        PageDots {
            id: dots
            anchors.centerIn: parent
            inactiveColor: "#808080"
            onPicked: index => {
                parent.picks = parent.picks.concat([index])
                selection = index
            }
        }
    })";

class PageDotsTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the refresh, so the shared translator picks up the
        // language state the base leaves and not one from an earlier test.
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
    }

    void TearDown() override
    {
        // Each stored value is reset before the shared object that depends on it is refreshed: the
        // scheme before Theme, the language choice before the translator. In the other order the
        // next test would start with the old appearance or language.
        UserDefaults::standard()->remove(u"appColorScheme"_s);
        Theme::shared()->update();
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // The keys of properties are those of the pager's root, whose count, selection, dotSize and
    // spacing are aliases onto the dots. The returned item is that root, which also holds picks.
    QQuickItem *load(const QVariantMap &properties)
    {
        return m_view.loadSource(pager, properties, {240, 60});
    }

    QColor dotColour(int index) const
    {
        // The item found is used without a null check, so index must be below the loaded count.
        return m_view.find(u"page-dot-%1-circle"_s.arg(index))->property("color").value<QColor>();
    }

    bool isSelectedForAssistiveTechnology(int index) const
    {
        QAccessibleInterface *accessible
                = QAccessible::queryAccessibleInterface(m_view.find(u"page-dot-%1"_s.arg(index)));
        // A dot without an accessible interface counts as not selected, so it is the cases
        // expecting true that show the interface is there.
        return accessible && accessible->state().selected;
    }

    // Leaves the dark scheme stored and applied when it returns; TearDown undoes that. A failed
    // ASSERT here ends this helper only, not the test that called it.
    void screenshotBothSchemes(const QString &name)
    {
        for (const QStringView scheme : {u"light", u"dark"}) {
            ASSERT_TRUE(UserDefaults::standard()->set(u"appColorScheme"_s, scheme.toString()));
            Theme::shared()->update();
            m_view.settle();
            m_view.screenshot(name + u"-"_s + scheme.toString());
        }
    }

    TestSupport::ViewHarness m_view;
};

TEST_F(PageDotsTest, onlyTheCurrentPagesDotIsDrawnAndReadAsCurrent)
{
    const QColor brand = Theme::shared()->palette().brand;
    // -1 and 5 lie just outside the indexes 0 to 4, so no dot equals the selection and all five
    // must be drawn inactive and read as unselected.
    for (const int selection : {0, 2, 4, -1, 5}) {
        SCOPED_TRACE(selection);
        ASSERT_TRUE(load({{u"count"_s, 5}, {u"selection"_s, selection}}));
        for (int index = 0; index < 5; ++index) {
            SCOPED_TRACE(index);
            const bool current = index == selection;
            EXPECT_EQ(dotColour(index), current ? brand : QColor(u"#808080"_s));
            EXPECT_EQ(isSelectedForAssistiveTechnology(index), current);
        }
    }
}

TEST_F(PageDotsTest, eachDotIsReadAsItsPageOfTheCountInTheChosenLanguage)
{
    ASSERT_TRUE(load({{u"count"_s, 5}, {u"selection"_s, 2}}));
    EXPECT_EQ(m_view.accessibleName(u"page-dot-2"_s), u"Page 3 of 5"_s);
    screenshotBothSchemes(u"PageDots-en"_s);

    // The view is not loaded again: the dot already on screen has to change its name when the
    // choice changes.
    storeChoice(u"es"_s);
    m_view.settle();
    EXPECT_EQ(m_view.accessibleName(u"page-dot-2"_s), u"Página 3 de 5"_s);
}

TEST_F(PageDotsTest, noPagesDrawNothing)
{
    ASSERT_TRUE(load({{u"count"_s, 0}}));
    EXPECT_EQ(m_view.find(u"page-dot-0"_s), nullptr);
    // The row of dots itself still exists with a count of 0, but asks for no width.
    EXPECT_EQ(m_view.find(u"page-dots"_s)->implicitWidth(), 0);
}

TEST_F(PageDotsTest, aPressReportsTheDotsPageEvenWhenItIsTheCurrentOne)
{
    QQuickItem *view = load({{u"count"_s, 3}, {u"selection"_s, 0}});
    ASSERT_TRUE(view);
    m_view.click(u"page-dot-2"_s);
    // The first click made page 2 the selection through the pager's handler, so this one lands on
    // the current dot and must be reported all the same, giving 2, 2, 0.
    m_view.click(u"page-dot-2"_s);
    m_view.click(u"page-dot-0"_s);
    EXPECT_EQ(view->property("picks").toList(), (QVariantList {2, 2, 0}));
    EXPECT_EQ(dotColour(0), Theme::shared()->palette().brand);
}

// The caller turns the page while the keyboard is on a dot (its arrows): the keyboard goes to the
// new page's dot, with the ring the keyboard had brought, so that a reader hears the page
// reached; without the keyboard on the dots, a page turned takes it nowhere.
TEST_F(PageDotsTest, theKeyboardOnADotFollowsThePageTurned)
{
    QQuickItem *view = load({{u"count"_s, 5}, {u"selection"_s, 0}});
    ASSERT_TRUE(view);
    m_view.activate();
    view->setProperty("selection", 1);
    EXPECT_FALSE(m_view.find(u"page-dot-1"_s)->hasActiveFocus());

    // Qt Quick Controls sets visualFocus only for focus that came by keyboard, hence the Tab
    // reason; the ring expected on the next dot depends on it.
    m_view.find(u"page-dot-1"_s)->forceActiveFocus(Qt::TabFocusReason);
    view->setProperty("selection", 2);
    QQuickItem *reached = m_view.find(u"page-dot-2"_s);
    EXPECT_TRUE(reached->hasActiveFocus());
    EXPECT_TRUE(reached->property("visualFocus").toBool()) << "with its ring";
    EXPECT_EQ(m_view.heardName(u"page-dot-2"_s), u"Page 3 of 5"_s);
}

TEST_F(PageDotsTest, dotsAreSpacedApartAndStayAtLeastTwentyPointsTallToClick)
{
    struct Case
    {
        double dotSize;
        double spacing;
        QSizeF cell;
    };
    // The cell is the dot plus its spacing, with a height of at least 20: 6 + 4 gives 10 wide but
    // 20 tall, while 16 + 8 gives 24 both ways.
    const Case cases[] = {
            {6, 4, {10, 20}},
            {16, 8, {24, 24}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testing::Message() << testCase.dotSize << " + " << testCase.spacing);
        ASSERT_TRUE(load({{u"count"_s, 2},
                          {u"dotSize"_s, testCase.dotSize},
                          {u"spacing"_s, testCase.spacing}}));
        const QQuickItem *first = m_view.find(u"page-dot-0"_s);
        const QQuickItem *second = m_view.find(u"page-dot-1"_s);
        EXPECT_EQ(first->size(), testCase.cell);
        // Neighbouring cells touch, so the spacing belongs to the clickable cells and leaves no
        // dead gap between them.
        EXPECT_EQ(second->x() - first->x(), testCase.cell.width());
    }
}

} // namespace
