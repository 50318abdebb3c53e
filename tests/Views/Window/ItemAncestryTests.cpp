/*
 * Checks two ancestor queries, one for the nearest item that passes a test and one for whether an
 * item encloses another, on a small fixed QML tree. The tests pass item names as strings;
 * functions on the QML root turn them into items, run the query and hand back a name or a bool. An
 * empty name becomes null on the way in, and an empty answer means that no item was found.
 */
#include "Views/ViewHarness.h"

#include <QQuickItem>
#include <QVariant>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window's items three deep beside a sibling, each marked so that a test can look for it; the
// root answers what the walk finds from any item, and which item holds it.
constexpr auto tree = R"(
    import QtQuick
    import Pelfin
    Item {
        id: root
        objectName: "root"
        property string mark: "root"
        function nearest(from, mark) {
            const found = ItemAncestry.nearest(pick(from), at => at.mark === mark)
            return found ? found.objectName : ""
        }
        function nearestWithBadTest(from) {
            const found = ItemAncestry.nearest(pick(from), "not a function")
            return found ? found.objectName : ""
        }
        function encloses(outer, item) {
            return ItemAncestry.encloses(pick(outer), pick(item))
        }
        function pick(name) {
            return name.length === 0 ? null : ({ root: root, pane: pane, row: row, leaf: leaf,
                                                 other: other })[name]
        }
        Item {
            id: pane; objectName: "pane"; property string mark: "pane"
            Item {
                id: row; objectName: "row"; property string mark: "row"
                Item { id: leaf; objectName: "leaf"; property string mark: "leaf" }
            }
        }
        Item { id: other; objectName: "other"; property string mark: "pane" }
    })";

// GoogleTest builds a new fixture for each test, so each one gets its own view and tree.
class ItemAncestryTest : public ::testing::Test
{
protected:
    // Calls a function of the QML root by name. An invalid second means the function takes one
    // argument; an empty string is still a valid QVariant, so the rows with "" go through the
    // two-argument call.
    QVariant call(const char *function, const QVariant &first, const QVariant &second = {})
    {
        // Stays invalid if the call does not go through, which reads as an empty string or false;
        // the rows that expect a name or true show that it did.
        QVariant answer;
        if (second.isValid())
            QMetaObject::invokeMethod(m_root, function, Q_RETURN_ARG(QVariant, answer),
                                      Q_ARG(QVariant, first), Q_ARG(QVariant, second));
        else
            QMetaObject::invokeMethod(m_root, function, Q_RETURN_ARG(QVariant, answer),
                                      Q_ARG(QVariant, first));
        return answer;
    }

    // Must stay declared before m_root, whose initializer loads the tree through it.
    TestSupport::ViewHarness m_view;
    QQuickItem *m_root = m_view.loadSource(tree);
};

// The walk starts at the item itself and stops at the first that answers, never looking aside at
// a sibling that would.
TEST_F(ItemAncestryTest, TheNearestIsTheItemOrTheClosestHolderThatAnswers)
{
    ASSERT_TRUE(m_root);
    const struct
    {
        const char *from;
        const char *mark;
        // Empty when nothing from the start item up to the root has the mark.
        QString found;
    } cases[] = {
            {"leaf", "leaf", u"leaf"_s}, {"leaf", "row", u"row"_s},  {"leaf", "pane", u"pane"_s},
            {"leaf", "root", u"root"_s}, {"row", "leaf", QString()}, {"other", "pane", u"other"_s},
            {"other", "row", QString()}, {"", "root", QString()},
    };
    // Both pane and other carry the mark "pane": from leaf the walk passes row and ends at pane,
    // while from other it ends at once on other itself.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " looking for " << c.mark);
        EXPECT_EQ(call("nearest", QString::fromLatin1(c.from), QString::fromLatin1(c.mark))
                          .toString(),
                  c.found);
    }
    // A test that is not a function finds nothing, even from leaf, which has three holders above
    // it.
    EXPECT_EQ(call("nearestWithBadTest", u"leaf"_s).toString(), QString());
}

TEST_F(ItemAncestryTest, AnItemEnclosesItselfAndWhatStandsInsideItOnly)
{
    ASSERT_TRUE(m_root);
    // Enclosing runs one way: pane holds leaf through row, but leaf does not hold pane. Siblings
    // such as pane and other do not enclose each other, and a null on either side gives false.
    const struct
    {
        const char *outer;
        const char *item;
        bool encloses;
    } cases[] = {
            {"pane", "leaf", true},  {"pane", "pane", true},   {"root", "other", true},
            {"leaf", "pane", false}, {"pane", "other", false}, {"", "leaf", false},
            {"pane", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << " around " << c.item);
        EXPECT_EQ(call("encloses", QString::fromLatin1(c.outer), QString::fromLatin1(c.item))
                          .toBool(),
                  c.encloses);
    }
}

} // namespace
