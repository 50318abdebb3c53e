/*
 * Drives the category picker in a real view, with clicks and keys, and checks what a user sees and
 * what a screen reader is told. Tests load a small QML scene through loadPicker(), act on it by
 * object name through the harness, then compare the scene's recorded picks, the check marks, the
 * focus ring or the row names. Rows are found by their category key, whatever language their label
 * is in. Colour scheme and language are shared by the whole process, so a test that changes them
 * must refresh the theme or translator afterwards, and the fixture puts both back.
 */
#include "ViewModels/Components/CategoryPickerTest.h"

#include "Platform/UserDefaults.h"
#include "Shared/AppTranslator.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/Components/Theme.h"
#include "Views/ViewHarness.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CategoryPickerViewTest : public CategoryPickerTest
{
protected:
    void TearDown() override
    {
        // The stored value goes first and the refresh follows, because each shared object has to
        // read the restored setting. Left out, a dark or Spanish run would leak into the next
        // test.
        UserDefaults::standard()->remove(u"appColorScheme"_s);
        Theme::shared()->update();
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        CategoryPickerTest::TearDown();
    }

    // Saves two images per call: "CategoryPicker-es" yields "CategoryPicker-es-light" and
    // "CategoryPicker-es-dark". A failed ASSERT here leaves only this helper, not the test that
    // called it.
    void screenshotBothSchemes(const QString &name)
    {
        for (const QStringView scheme : {u"light", u"dark"}) {
            ASSERT_TRUE(UserDefaults::standard()->set(u"appColorScheme"_s, scheme.toString()));
            Theme::shared()->update();
            m_view.settle();
            m_view.screenshot(name + u"-"_s + scheme.toString());
        }
    }

    // Takes the full object name, such as "category-Housing". An item with no accessible interface
    // counts as not selected.
    bool isSelectedForAssistiveTechnology(const QString &name) const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_view.find(name));
        return accessible && accessible->state().selected;
    }

    // Takes the bare category, unlike the function above, and needs its row to be loaded: the item
    // found is used without a null check.
    bool showsCheckMark(const QString &category) const
    {
        return m_view.find(u"category-"_s + category + u"-check"_s)->isVisible();
    }

    // The caller owns the choice: a pick is recorded and written back, as a sheet's view model
    // would.
    QQuickItem *loadPicker(const QVariant &offered = QVariant())
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Rectangle {
                property alias offered: picker.offered
                anchors.fill: parent
                property alias selection: picker.selection
                property var picks: []
                color: Theme.palette.surface
                CategoryPicker {
                    id: picker
                    x: 20; y: 20
                    width: 320
                    onPicked: category => {
                        parent.picks = parent.picks.concat([category])
                        selection = category
                    }
                }
            })",
                                 {{u"offered"_s, offered}}, {360, 260});
    }

    TestSupport::ViewHarness m_view;
};

TEST_F(CategoryPickerViewTest, aClickChoosesTheRowAndOnlyTheChosenRowIsMarked)
{
    QQuickItem *view = loadPicker();
    ASSERT_TRUE(view);
    // Nothing is selected at first, so no row may carry a mark, on screen or for a screen reader.
    for (const QStringView category : {u"Groceries", u"Housing", u"Bills & Fees"}) {
        EXPECT_FALSE(showsCheckMark(category.toString()));
        EXPECT_FALSE(isSelectedForAssistiveTechnology(u"category-"_s + category));
    }
    // The label is translated while the object name keeps the English key.
    EXPECT_EQ(m_view.accessibleName(u"category-Bills & Fees"_s), u"Facturas y comisiones"_s);

    m_view.click(u"category-Housing"_s);
    EXPECT_EQ(view->property("picks").toStringList(), QStringList {u"Housing"_s});
    EXPECT_TRUE(showsCheckMark(u"Housing"_s));
    EXPECT_TRUE(isSelectedForAssistiveTechnology(u"category-Housing"_s));
    EXPECT_FALSE(showsCheckMark(u"Groceries"_s));

    // Choosing the chosen row again reports it again; nothing clears the choice.
    m_view.click(u"category-Housing"_s);
    EXPECT_EQ(view->property("picks").toStringList(), (QStringList {u"Housing"_s, u"Housing"_s}));
    EXPECT_TRUE(showsCheckMark(u"Housing"_s));

    m_view.click(u"category-Bills & Fees"_s);
    EXPECT_TRUE(showsCheckMark(u"Bills & Fees"_s));
    EXPECT_FALSE(showsCheckMark(u"Housing"_s));
}

// The keyboard starts on the chosen row, moves with the arrows, Home and End, its ring with it,
// and Return picks the row it is on.
TEST_F(CategoryPickerViewTest, theKeysMoveFromRowToRowAndReturnPicks)
{
    QQuickItem *view = loadPicker();
    ASSERT_TRUE(view);
    view->setProperty("selection", u"Housing"_s);
    m_view.activate();
    // The method is called by name because it belongs to the QML item, not to a C++ class.
    QMetaObject::invokeMethod(m_view.find(u"category-picker"_s), "focusSelection");
    const struct
    {
        Qt::Key key;
        QString ringed;
    } moves[] = {
            {Qt::Key_Down, u"category-Bills & Fees"_s}, {Qt::Key_Down, u"category-Bills & Fees"_s},
            {Qt::Key_Up, u"category-Housing"_s},        {Qt::Key_Home, u"category-Groceries"_s},
            {Qt::Key_End, u"category-Bills & Fees"_s},  {Qt::Key_Up, u"category-Housing"_s},
    };
    // Checked before any key is pressed, so the start on the selected row is proved apart from the
    // moves. In the table, the second Down stays on the last row: the ring does not wrap round.
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"category-Housing"_s});
    for (const auto &move : moves) {
        m_view.press(move.key);
        EXPECT_EQ(m_view.ringedControls(), QStringList {move.ringed}) << move.key;
    }
    m_view.pressReturn();
    // A single entry shows that the six moves before Return picked nothing.
    EXPECT_EQ(view->property("picks").toStringList(), QStringList {u"Housing"_s});
}

TEST_F(CategoryPickerViewTest, dividersSeparateTheRowsAndNoneFollowsTheLast)
{
    ASSERT_TRUE(loadPicker());
    EXPECT_TRUE(m_view.find(u"category-Groceries-divider"_s)->isVisible());
    EXPECT_TRUE(m_view.find(u"category-Housing-divider"_s)->isVisible());
    EXPECT_FALSE(m_view.find(u"category-Bills & Fees-divider"_s)->isVisible());

    // An empty list offers no rows at all, whereas loading without an argument gives the three
    // rows checked above.
    QQuickItem *empty = loadPicker(QStringList {});
    ASSERT_TRUE(empty);
    const QQuickItem *card = m_view.find(u"category-picker"_s);
    EXPECT_GE(card->height(), 0);
    EXPECT_EQ(m_view.find(u"category-Groceries"_s), nullptr);
}

TEST_F(CategoryPickerViewTest, aNewCatalogueRenamesTheRowsWithoutTheCaller)
{
    QQuickItem *view = loadPicker();
    ASSERT_TRUE(view);
    // The selection is the category key, so the check mark must stay on this row while its label
    // changes.
    view->setProperty("selection", u"Groceries"_s);
    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();
    m_view.settle();
    screenshotBothSchemes(u"CategoryPicker-es"_s);

    storeChoice(u"en"_s);
    AppTranslator::shared()->refresh();
    // Swapping the catalogue changes the labels again with no new selection or offer from the
    // scene: "Groceries" now reads "Food shopping".
    replaceCatalogue(englishCatalogue());
    m_view.settle();
    EXPECT_EQ(m_view.text(u"category-Groceries-name"_s), u"Food shopping"_s);
    EXPECT_EQ(m_view.accessibleName(u"category-Housing"_s), u"Home"_s);
    EXPECT_TRUE(showsCheckMark(u"Groceries"_s));
    screenshotBothSchemes(u"CategoryPicker-en"_s);
}

} // namespace
