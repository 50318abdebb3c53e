// The harness's looks at a screen, on the smallest views that show each fault: what a person
// could not read whole, and what they could not reach.
#include "Views/ViewHarness.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One row of either table in this file. Both tests load `source` in a fresh harness, ask it for
// one list of faults and compare that with `faults`, so a new situation needs only a new row. Rows
// come in two sorts, views with a fault that must be named and near misses that must give none,
// and the second sort keeps a look from reporting too much.
struct LookCase
{
    // Becomes the last part of the test's name, so gtest needs it unique within its table and made
    // of letters, digits and underscores only.
    const char *name;
    // One root object without imports: the test puts the QtQuick and Controls imports in front. An
    // item the faults mention needs an objectName here, since the messages name items by it.
    QByteArray source;
    // The whole messages expected, in the order the look gives them. Empty means that the view
    // must pass without a fault, not that the row goes unchecked.
    QStringList faults;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of LookCase.
// Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const LookCase &look, std::ostream *out)
{
    *out << look.name;
}

// Holds nothing of its own: it ties the rows to this look, and a type apart from
// UnreachableControls gives each look its own table.
class UnreadableTexts : public testing::TestWithParam<LookCase>
{
};

TEST_P(UnreadableTexts, AreTheTextsCutOrPushedWhereAPersonSeesThem)
{
    // Made in the body, so no item of one row is left for the next. It also fails the row on any
    // QML warning, so a source must load quietly even when its faults match.
    TestSupport::ViewHarness view;
    // Stops here when the view does not load; with no view to look at, a row that expects no
    // faults could otherwise seem to agree.
    ASSERT_TRUE(view.loadSource("import QtQuick\nimport QtQuick.Controls\n" + GetParam().source));
    // Lists compare element by element, so a missing, extra or reordered message fails the row. In
    // underACardAndABar, card-line must come before field, as in the source.
    EXPECT_EQ(view.unreadableTexts(), GetParam().faults);
}

// The first four rows turn on what stands beside a cut text. In cutBesideItsNeighbour 60 + 6 + 234
// fills the 300 of the row, so the cut is fair. The spacer also fills it, 60 + 240, but draws
// nothing and so counts as room. In the column the text has all 60 of its parent, and the free 240
// lies one level further out. Under the header, which ends at 30, the first row starts at 20 and
// is covered, while the second starts at 20 + 30 = 50 and reads.
INSTANTIATE_TEST_SUITE_P(
        ViewHarness, UnreadableTexts,
        testing::Values(
                LookCase {"cutBesideEmptyRoom",
                          R"(
                    Item {
                        width: 300; height: 40
                        Text {
                            objectName: "label"
                            width: 60
                            elide: Text.ElideRight
                            text: "A rather long label"
                        }
                    })",
                          {u"label: \"A rather long label\" is cut short with room beside it"_s}},
                LookCase {"cutBesideItsNeighbour",
                          R"(
                    Row {
                        width: 300; spacing: 6
                        Text {
                            width: 60
                            elide: Text.ElideRight
                            text: "A rather long label"
                        }
                        Rectangle { width: 234; height: 20; color: "grey" }
                    })",
                          {}},
                LookCase {"cutInsideAColumnBesideEmptyRoom",
                          R"(
                    Row {
                        width: 300
                        Column {
                            width: 60
                            Text {
                                objectName: "title"
                                width: parent.width
                                elide: Text.ElideRight
                                text: "A rather long title"
                            }
                        }
                    })",
                          {u"title: \"A rather long title\" is cut short with room beside it"_s}},
                LookCase {"cutBesideASpacer",
                          R"(
                    Row {
                        width: 300
                        Text {
                            objectName: "label"
                            width: 60
                            elide: Text.ElideRight
                            text: "A rather long label"
                        }
                        Item { width: 240; height: 20 }
                    })",
                          {u"label: \"A rather long label\" is cut short with room beside it"_s}},
                // A list's first row under the opaque header drawn over it, as a table scrolled
                // a row down leaves it; the header's own title reads.
                LookCase {"underAHeaderOfAnotherSurface",
                          R"(
                    Item {
                        width: 300; height: 200
                        Item {
                            y: 20; width: 300; height: 180; clip: true
                            Text { objectName: "first-row"; text: "Payment to the card" }
                            Text { objectName: "second-row"; y: 30; text: "Groceries" }
                        }
                        Rectangle {
                            objectName: "header"
                            width: 300; height: 30; color: "white"
                            Text { text: "Name" }
                        }
                    })",
                          {u"first-row: \"Payment to the card\" lies under header"_s}},
                // A card laid over another, and a bar over a field at the window's foot.
                LookCase {"underACardAndABar",
                          R"(
                    Item {
                        width: 300; height: 200
                        Text { objectName: "card-line"; text: "Household groceries" }
                        Text { objectName: "field"; y: 170; text: "Amount" }
                        Rectangle {
                            objectName: "card"; x: 60; width: 200; height: 40; color: "#f2f2f2"
                        }
                        Rectangle {
                            objectName: "bar"; y: 160; width: 300; height: 40; color: "black"
                        }
                    })",
                          {u"card-line: \"Household groceries\" lies under card"_s,
                           u"field: \"Amount\" lies under bar"_s}},
                // What shows through: a tint, a fade, a rectangle drawn before the text (its own
                // pill, held beneath it), and a part the clip already hides (the row scrolled out
                // under a bar).
                LookCase {"underWhatShowsThrough",
                          R"(
                    Item {
                        width: 300; height: 200
                        Rectangle { width: 300; height: 200; color: "white" }
                        Flickable {
                            width: 300; height: 100; contentHeight: 300; clip: true
                            Text { y: 100; text: "Scrolled out of the list" }
                            Text { text: "Under a tint" }
                            Text { y: 30; text: "Under a fade" }
                        }
                        Rectangle { width: 300; height: 20; color: "#80000000" }
                        Rectangle {
                            y: 30; width: 300; height: 20; color: "white"
                            gradient: Gradient {
                                GradientStop { position: 0; color: "white" }
                                GradientStop { position: 1; color: "transparent" }
                            }
                        }
                        Text {
                            y: 60; text: "On its own pill"
                            Rectangle { anchors.fill: parent; z: -1; color: "indigo" }
                        }
                        Rectangle { y: 100; width: 300; height: 40; color: "black" }
                    })",
                          {}}),
        [](const testing::TestParamInfo<LookCase> &testCase) { return testCase.param.name; });

// Takes the same kind of row as UnreadableTexts, but its faults are in the words of
// unreachableControls().
class UnreachableControls : public testing::TestWithParam<LookCase>
{
};

TEST_P(UnreachableControls, AreTheControlsWhereAClickReachesThem)
{
    TestSupport::ViewHarness view;
    // Loads at the default size of 480 by 320, which the rows count on: a Button at 440 and 100
    // wide ends at 540, 60 past the edge. Another size would need other numbers in the table.
    ASSERT_TRUE(view.loadSource("import QtQuick\nimport QtQuick.Controls\n" + GetParam().source));
    // The message names the control first and then what hides or clips it; a surface without an
    // objectName appears as "(unnamed)", as in pushedOutOfTheWindow.
    EXPECT_EQ(view.unreachableControls(), GetParam().faults);
}

// Covering part of a control is enough when it takes the middle: join spans 0 to 120 with its
// middle at 60, and shared spans 40 to 160. In the clipping card, 40 + 40 = 80 passes its height
// of 60. The last three rows must stay silent: a label over its button is no control, the
// card-area at z -1 stands for the card painted over it, and the Button at 300 can be scrolled to
// within a content height of 400.
INSTANTIATE_TEST_SUITE_P(ViewHarness, UnreachableControls,
                         testing::Values(LookCase {"pushedOutOfTheWindow",
                                                   R"(
                    Item {
                        anchors.fill: parent
                        Button { objectName: "done"; x: 440; width: 100; text: "Done" }
                    })",
                                                   {u"done is pushed out of (unnamed)"_s}},
                                         LookCase {"pushedOutOfACardThatClips",
                                                   R"(
                    Rectangle {
                        objectName: "card"
                        width: 200; height: 60; clip: true
                        Button { objectName: "done"; y: 40; height: 40; text: "Done" }
                    })",
                                                   {u"done is pushed out of card"_s}},
                                         LookCase {"underAPanelDrawnOverIt",
                                                   R"(
                    Item {
                        anchors.fill: parent
                        Button { objectName: "join"; x: 300; text: "Join" }
                        Rectangle { objectName: "panel"; x: 250; width: 230; height: 320 }
                    })",
                                                   {u"join lies under panel"_s}},
                                         LookCase {"underAnotherControl",
                                                   R"(
                    Item {
                        anchors.fill: parent
                        Button { objectName: "join"; width: 120; text: "Join" }
                        Button { objectName: "shared"; x: 40; width: 120; text: "Shared" }
                    })",
                                                   {u"join lies under shared"_s}},
                                         LookCase {"underItsOwnLabel",
                                                   R"(
                    Item {
                        width: 200; height: 60
                        AbstractButton { objectName: "card"; anchors.fill: parent }
                        Text { anchors.centerIn: parent; text: "Groceries" }
                    })",
                                                   {}},
                                         LookCase {"underTheCardItStandsFor",
                                                   R"(
                    Item {
                        width: 200; height: 60
                        Item { objectName: "card-area"; anchors.fill: parent; z: -1; activeFocusOnTab: true }
                        Rectangle { anchors.fill: parent; color: "grey" }
                        Text { anchors.centerIn: parent; text: "Groceries" }
                    })",
                                                   {}},
                                         LookCase {"scrolledOutOfSight",
                                                   R"(
                    Flickable {
                        width: 200; height: 100; clip: true
                        contentHeight: 400
                        Button { objectName: "more"; y: 300; text: "More" }
                    })",
                                                   {}}),
                         [](const testing::TestParamInfo<LookCase> &testCase) {
                             // Names each test after its row, as in
                             // ViewHarness/UnreachableControls.AreTheControlsWhereAClickReachesThem/underItsOwnLabel.
                             // Without a generator gtest numbers the rows, and inserting one would
                             // rename those after it.
                             return testCase.param.name;
                         });

} // namespace
