// What a screen reader hears of each kind of control of the kit, read as the desktop's bridge
// reads it for AT-SPI: the role, name, value, description and the states a reader speaks
// (checkable, checked, selected). A field is heard as its label, what it holds, and its hint
// only while it holds nothing; a choice says whether it is the one chosen.

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What a reader is told of one object, as one line a failure prints whole.
QString heardOf(QAccessibleInterface *node)
{
    if (!node || !node->isValid())
        return u"(not in the tree)"_s;
    const QAccessible::State state = node->state();
    QStringList states;
    if (state.checkable)
        states.append(u"checkable"_s);
    if (state.checked)
        states.append(u"checked"_s);
    if (state.selected)
        states.append(u"selected"_s);
    if (state.invisible)
        states.append(u"invisible"_s);
    const QString value = node->textInterface()
            ? node->textInterface()->text(0, node->textInterface()->characterCount())
            : node->text(QAccessible::Value);
    return u"%1 \"%2\" value \"%3\" description \"%4\" [%5]"_s.arg(
            QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role())),
            node->text(QAccessible::Name), value, node->text(QAccessible::Description),
            states.join(u' '));
}

struct Heard
{
    const char *objectName;
    // heardOf() of the item.
    QString expected;
};

struct Case
{
    const char *name;
    QByteArray source;
    QList<Heard> heard;
};

class KitAccessibilityTest : public ViewTest
{
protected:
    void expectHeard(const Case &test)
    {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(
                m_view.loadSource("import QtQuick\nimport Pelfin\n" + test.source, {}, {480, 360}));
        for (const Heard &heard : test.heard) {
            SCOPED_TRACE(heard.objectName);
            QQuickItem *item = m_view.waitFor(QString::fromLatin1(heard.objectName));
            ASSERT_TRUE(item);
            EXPECT_EQ(heardOf(QAccessible::queryAccessibleInterface(item)), heard.expected);
        }
        EXPECT_EQ(m_view.heardTwice(), QStringList());
        m_view.clear();
    }
};

TEST_F(KitAccessibilityTest, aFieldIsHeardByItsLabelAndValueAndItsHintOnlyWhileEmpty)
{
    const Case cases[] {
            {"a filled text field",
             R"(AppTextField {
                 label: "Goal Name"; placeholder: "e.g. Holiday Fund"; text: "New laptop" })",
             {{"text-field-input",
               uR"(EditableText "Goal Name" value "New laptop" description "" [])"_s}}},
            {"an empty text field",
             R"(AppTextField {
                 label: "Goal Name"; placeholder: "e.g. Holiday Fund" })",
             {{"text-field-input",
               uR"(EditableText "Goal Name" value "" description "e.g. Holiday Fund" [])"_s}}},
            {"a filled amount field",
             R"(AppTextField {
                 label: "Limit"; prefix: "$"; placeholder: "0"; text: "230" })",
             {{"text-field-input", uR"(EditableText "Limit" value "230" description "" [])"_s}}},
            {"an empty amount field",
             R"(AppTextField {
                 accessibilityName: "Target Amount"; prefix: "$"; placeholder: "0.00" })",
             {{"text-field-input",
               uR"(EditableText "Target Amount" value "" description "0.00" [])"_s}}},
            {"a filled secure field",
             R"(AppSecureField {
                 label: "Password"; placeholder: "At least 8 characters"; text: "s3cret" })",
             {{"secure-field-input",
               uR"(EditableText "Password" value "●●●●●●" description "" [])"_s},
              {"secure-field-reveal", uR"(Button "Show password" value "" description "" [])"_s}}},
            {"an empty secure field",
             R"(AppSecureField {
                 label: "Password"; placeholder: "At least 8 characters" })",
             {{"secure-field-input",
               uR"(EditableText "Password" value "" description "At least 8 characters" [])"_s}}},
    };
    for (const Case &test : cases)
        expectHeard(test);
}

// An element that draws a text and is named by it is heard once, as that name: the text it draws
// is not heard a second time inside it, and neither are the texts of an element heard as one
// label. (Every case of the table is checked for a name heard twice.)
TEST_F(KitAccessibilityTest, aLabelIsHeardOnceWhateverTextsItDraws)
{
    const Case cases[] {
            {"a capsule",
             R"(Capsule { objectName: "capsule"; tint: "indigo"; symbol: "star.fill";
                 text: "2020 XP" })",
             {{"capsule", uR"(StaticText "2020 XP" value "" description "" [])"_s}}},
            {"a count of coins",
             R"(CoinPill { objectName: "coins"; text: "256 coins available" })",
             {{"coins", uR"(StaticText "256 coins available" value "" description "" [])"_s}}},
            {"a capsule in a card heard as one label",
             R"(Column {
                 objectName: "card"
                 readonly property bool speaksForContent: true
                 Accessible.role: Accessible.StaticText
                 Accessible.name: "Groceries, On track"
                 Text { text: "Groceries" }
                 Capsule { objectName: "status"; tint: "green"; text: "On track" }
             })",
             {{"card", uR"(StaticText "Groceries, On track" value "" description "" [])"_s}}},
    };
    for (const Case &test : cases)
        expectHeard(test);
}

// A navigation stack is no stop of its own for a reader, which said it as an unnamed "layered
// pane" each time the keyboard came into it: the screens it holds are heard, as they stand.
TEST_F(KitAccessibilityTest, aScreenStackIsHeardOnlyByTheScreensItHolds)
{
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Controls
        import Pelfin
        ScreenStack {
            objectName: "stack"
            width: 320; height: 240
            initialItem: Item {
                Button { objectName: "action"; text: "Act" }
            }
        })"));
    m_view.settle();
    EXPECT_EQ(m_view.heardName(u"stack"_s), std::nullopt);
    EXPECT_EQ(m_view.heardName(u"action"_s), u"Act"_s);
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
}

// A choice a screen draws its own way is heard as a radio button or check box that says whether
// it is chosen, and follows its owner's state as that changes.
TEST_F(KitAccessibilityTest, aChoiceSaysWhetherItIsTheOneChosen)
{
    const Case cases[] {
            {"a radio group",
             R"(Column {
                 property string chosen: "savings"
                 id: group
                 RadioChoice { objectName: "savings"; width: 120; height: 30
                     isChosen: group.chosen === "savings"; Accessible.name: "Savings, $1,200.00"
                     onClicked: group.chosen = "savings" }
                 RadioChoice { objectName: "everyday"; width: 120; height: 30
                     isChosen: group.chosen === "everyday"; Accessible.name: "Everyday, $310.00"
                     onClicked: group.chosen = "everyday" }
             })",
             {{"savings",
               uR"(RadioButton "Savings, $1,200.00" value "" description "" [checkable checked])"_s},
              {"everyday",
               uR"(RadioButton "Everyday, $310.00" value "" description "" [checkable])"_s}}},
            {"a row of chips",
             R"(Row {
                 ChipButton { objectName: "december"; text: "Dec 2026"; isChosen: true }
                 ChipButton { objectName: "november"; text: "Nov 2026" }
             })",
             {{"december",
               uR"(RadioButton "Dec 2026" value "" description "" [checkable checked])"_s},
              {"november", uR"(RadioButton "Nov 2026" value "" description "" [checkable])"_s}}},
            {"a segmented control",
             R"(GlassSegmentedPicker {
                 identifier: "period"; label: "Period"; selection: "month"
                 options: ListModel {
                     ListElement { key: "week"; title: "Week" }
                     ListElement { key: "month"; title: "Month" }
                 }
             })",
             {{"period", uR"(PageTabList "Period" value "" description "" [])"_s},
              {"period-month", uR"(PageTab "Month" value "" description "" [checked selected])"_s},
              {"period-week", uR"(PageTab "Week" value "" description "" [])"_s}}},
            {"a check list",
             R"(Column {
                 CheckChoice { objectName: "groceries"; width: 120; height: 30; isChosen: true
                     Accessible.name: "Groceries" }
                 CheckChoice { objectName: "dining"; width: 120; height: 30; isChosen: false
                     Accessible.name: "Dining" }
             })",
             {{"groceries",
               uR"(CheckBox "Groceries" value "" description "" [checkable checked])"_s},
              {"dining", uR"(CheckBox "Dining" value "" description "" [checkable])"_s}}},
    };
    for (const Case &test : cases)
        expectHeard(test);
}

// A click asks the owner; what the owner then holds is what a reader hears, a click the owner
// refuses included.
TEST_F(KitAccessibilityTest, aClickedChoiceIsHeardAsItsOwnerDecides)
{
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Column {
            id: group
            property string chosen: "savings"
            property bool included: false
            property bool refuses: false
            RadioChoice { objectName: "savings"; width: 120; height: 30
                isChosen: group.chosen === "savings"; onClicked: group.chosen = "savings" }
            RadioChoice { objectName: "everyday"; width: 120; height: 30
                isChosen: group.chosen === "everyday"; onClicked: group.chosen = "everyday" }
            CheckChoice { objectName: "include"; width: 120; height: 30
                isChosen: group.included
                onClicked: if (!group.refuses) group.included = !group.included }
        })");
    ASSERT_TRUE(root);
    const auto checked = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(m_view.find(QString::fromLatin1(name)))
                ->state()
                .checked;
    };
    m_view.click(u"everyday"_s);
    EXPECT_EQ(root->property("chosen"), u"everyday"_s);
    EXPECT_TRUE(checked("everyday"));
    EXPECT_FALSE(checked("savings"));

    m_view.click(u"include"_s);
    EXPECT_TRUE(checked("include"));
    root->setProperty("refuses", true);
    m_view.click(u"include"_s);
    EXPECT_TRUE(checked("include")) << "the owner kept it";
}

// A reader speaks a field's line run by run, each run in its language: what the field holds is
// one run, which the reader then says whole.
TEST_F(KitAccessibilityTest, whatAFieldHoldsIsOneRunAReaderSpeaksWhole)
{
    ASSERT_TRUE(m_view.load(u"AppTextField"_s, {{u"label"_s, u"Limit"_s}, {u"text"_s, u"230"_s}}));
    QAccessibleTextInterface *text
            = QAccessible::queryAccessibleInterface(m_view.find(u"text-field-input"_s))
                      ->textInterface();
    ASSERT_TRUE(text);
    for (const int offset : {0, 1, 2, 3}) {
        SCOPED_TRACE(offset);
        int start = -2;
        int end = -2;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 3);
    }
}

// Typing into an empty field takes its hint away and emptying it brings the hint back, each
// time with word to the reader, which keeps the description it was last told.
TEST_F(KitAccessibilityTest, aFieldsHintGoesAsItFillsAndComesBackAsItEmpties)
{
    ASSERT_TRUE(m_view.load(u"AppTextField"_s,
                            {{u"label"_s, u"Email"_s}, {u"placeholder"_s, u"you@example.com"_s}}));
    m_view.activate();
    QQuickItem *input = m_view.find(u"text-field-input"_s);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(input);
    ASSERT_TRUE(field);
    m_view.screenReader().forget();

    m_view.type(u"text-field-input"_s, u"maya@example.com"_s);
    EXPECT_EQ(field->text(QAccessible::Description), QString());
    input->setProperty("text", QString());
    EXPECT_EQ(field->text(QAccessible::Description), u"you@example.com"_s);
    EXPECT_EQ(m_view.screenReader().descriptionsHeard(input),
              (QStringList {QString(), u"you@example.com"_s}))
            << "told once as it filled and once as it emptied";
}

// A result shown in a banner is told to a reader once, as it comes, by a notification holding its
// words: again for each new result, one in the same words as the last included, and never for a
// banner without a message.
TEST_F(KitAccessibilityTest, aResultIsToldOnceAsItComes)
{
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Column {
            property alias message: banner.message
            width: 320
            Banner { id: banner; width: 320 }
            Announcer { objectName: "results" }
        })");
    ASSERT_TRUE(root);
    const auto told = [this] {
        return m_view.screenReader().said().filter(QRegularExpression(u"^notification: "_s));
    };
    m_view.settle();
    EXPECT_EQ(told(), QStringList()) << "an empty banner says nothing";

    root->setProperty("message", u"Incorrect email or password."_s);
    m_view.settle();
    EXPECT_EQ(told(), QStringList {u"notification: Incorrect email or password."_s});
    root->setProperty("message", u"Incorrect email or password. Try again."_s);
    root->setProperty("message", u"Too many attempts. Try again later."_s);
    m_view.settle();
    EXPECT_EQ(told().size(), 2) << "what stood for no time is not told";
    root->setProperty("message", QString());
    m_view.settle();
    root->setProperty("message", u"Too many attempts. Try again later."_s);
    m_view.settle();
    EXPECT_EQ(told(),
              (QStringList {u"notification: Incorrect email or password."_s,
                            u"notification: Too many attempts. Try again later."_s,
                            u"notification: Too many attempts. Try again later."_s}));

    m_view.screenReader().forget();
    root->setVisible(false);
    m_view.settle();
    root->setVisible(true);
    m_view.settle();
    EXPECT_EQ(told(), QStringList())
            << "a banner shown again, its screen uncovered, is not told again";

    QQuickItem *results = m_view.find(u"results"_s);
    for (int time = 0; time < 2; ++time) {
        QMetaObject::invokeMethod(results, "say", Q_ARG(QString, u"Saved to /tmp/a.csv"_s));
        m_view.settle();
    }
    EXPECT_EQ(told(),
              (QStringList {u"notification: Saved to /tmp/a.csv"_s,
                            u"notification: Saved to /tmp/a.csv"_s}))
            << "the same result again is told again";
    EXPECT_EQ(heardOf(QAccessible::queryAccessibleInterface(results)),
              uR"(Notification "Saved to /tmp/a.csv" value "" description "" [invisible])"_s)
            << "told, it goes, so that nothing tells it again";
}

// A banner slot keeps its words while the banner leaves; a result that comes back in those words
// before it has gone (an attempt that failed again as it did before) is told again, once.
TEST_F(KitAccessibilityTest, aSlotTellsAResultThatComesBackInTheSameWords)
{
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Column {
            property alias message: slot.message
            width: 320
            BannerSlot { id: slot; objectName: "slot"; width: 320 }
        })");
    ASSERT_TRUE(root);
    QQuickItem *slot = m_view.find(u"slot"_s);
    const auto settled = [slot] {
        return TestSupport::runUntil([slot] { return !slot->property("isMoving").toBool(); });
    };
    const auto told = [this] {
        return m_view.screenReader().said().filter(QRegularExpression(u"^notification: "_s));
    };
    const QString failure = u"Incorrect e-mail or password."_s;
    root->setProperty("message", failure);
    ASSERT_TRUE(settled());
    EXPECT_EQ(told(), QStringList {u"notification: "_s + failure});

    m_view.screenReader().forget();
    root->setProperty("message", QString());
    m_view.settle();
    ASSERT_TRUE(m_view.isShown(u"banner-message"_s)) << "the banner is still leaving";
    root->setProperty("message", failure);
    m_view.settle();
    EXPECT_EQ(told(), QStringList {u"notification: "_s + failure}) << "the second failure";

    m_view.screenReader().forget();
    root->setProperty("message", u"Too many attempts. Try again later."_s);
    m_view.settle();
    EXPECT_EQ(told(), QStringList {u"notification: Too many attempts. Try again later."_s});
}

} // namespace
