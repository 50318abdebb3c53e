#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The controls of Qt Quick Controls the kit has its own of: outside the kit they draw the style's
// look (a grey "on", a default box, a spinner in the style's dark shade) beside the kit's.
const QSet<QString> replacedControls {
        u"BusyIndicator"_s, // BusySpinner
        u"CheckBox"_s, // PlainCheckBox
        u"Switch"_s, // PlainSwitch
        u"RadioButton"_s, // PlainRadioButton
        u"ComboBox"_s, // PopUpPicker
        u"TabBar"_s, // SymbolTabBar
        u"TabButton"_s, // SymbolTabBar
        u"Slider"_s, // ValueSlider
};

// The style's buttons, menus and rows: a screen draws one only as a component of its own name
// (its file's root, or an inline `component`), so each look is written once and reused.
const QSet<QString> namedOnlyControls {
        u"Button"_s, u"ToolButton"_s, u"RoundButton"_s, u"Menu"_s, u"MenuItem"_s, u"ItemDelegate"_s,
};

struct Offence
{
    QString control;
    int line;
};

// The objects of `source` that break the rules above, in order. Comments and string literals
// are skipped; an object counts by its type's last name, so `Controls.Switch` is a Switch.
QList<Offence> offencesIn(const QString &source)
{
    static const QRegularExpression token(
            uR"re((//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`))re"
            uR"re(|(\bcomponent\s+\w+\s*:\s*)?\b((?:[A-Za-z_]\w*\.)*[A-Z]\w*)\s*\{)re"
            uR"re(|(\{)|(\}))re"_s,
            QRegularExpression::DotMatchesEverythingOption);
    QList<Offence> found;
    int depth = 0;
    for (const auto &match : token.globalMatch(source)) {
        if (match.capturedLength(1) > 0)
            continue;
        if (match.capturedLength(3) > 0) {
            const QString control = match.captured(3).section(u'.', -1);
            const bool named = depth == 0 || match.capturedLength(2) > 0;
            if (replacedControls.contains(control)
                || (namedOnlyControls.contains(control) && !named)) {
                found.append({control, int(source.left(match.capturedStart(3)).count(u'\n')) + 1});
            }
        }
        if (match.capturedLength(5) > 0)
            --depth;
        else
            ++depth;
    }
    return found;
}

TEST(KitControlsScan, findsTheStylesControlsWhereAScreenWouldDrawThem)
{
    struct Case
    {
        const char *name;
        QString source;
        QStringList offences; // "control:line"
    };
    const QList<Case> cases {
            {"a busy indicator anywhere",
             u"Item {\n    BusyIndicator { running: true }\n}"_s,
             {u"BusyIndicator:2"_s}},
            {"a check box at the root", u"CheckBox {\n}"_s, {u"CheckBox:1"_s}},
            {"a qualified switch", u"Item { Controls.Switch {} }"_s, {u"Switch:1"_s}},
            {"a button inside a screen",
             u"Item {\n  Row {\n    Button { text: \"Go\" }\n  }\n}"_s,
             {u"Button:3"_s}},
            {"a list's delegate",
             u"ListView {\n  delegate: ItemDelegate {}\n}"_s,
             {u"ItemDelegate:2"_s}},
            {"a button as a file's root", u"Button {\n  Rectangle {}\n}"_s, {}},
            {"a button as an inline component",
             u"Item {\n  component Choice: Button {}\n  Choice {}\n}"_s,
             {}},
            {"the kit's controls", u"Item { BusySpinner {} PlainSwitch {} FilledButton {} }"_s, {}},
            {"names in comments and texts",
             u"Item {\n  // Button { }\n  /* Switch {\n } */\n  property string s: \"Slider {\"\n}"_s,
             {}},
            {"script blocks count their braces",
             u"Item {\n  onClicked: { if (a) { b() } }\n}\nButton {}"_s,
             {}},
            {"a binding's object after a script block",
             u"Item {\n  function f() { return {a: 1} }\n  Menu {}\n}"_s,
             {u"Menu:3"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList offences;
        for (const Offence &offence : offencesIn(c.source))
            offences.append(u"%1:%2"_s.arg(offence.control).arg(offence.line));
        EXPECT_EQ(offences, c.offences);
    }
}

// The views' own sources, read from the module's resources. The kit's folder is where the
// style's controls are made into the kit's.
TEST(KitControlsScan, everyScreenUsesTheKitsControls)
{
    int files = 0;
    QDirIterator sources(u":/qt/qml/Pelfin"_s, {u"*.qml"_s}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        if (path.startsWith(u":/qt/qml/Pelfin/Components/"_s))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        ++files;
        for (const Offence &offence : offencesIn(QString::fromUtf8(file.readAll())))
            ADD_FAILURE() << path.toStdString() << ":" << offence.line << ": "
                          << offence.control.toStdString() << " of the style, not of the kit";
    }
    EXPECT_GT(files, 100) << "the scan read the screens at all";
}

} // namespace
