import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A row of an AppMenu: an optional symbol, the title and the shortcut of its action, as wide as
// they need. Found by its action's objectName when it shows an action; its title and shortcut by
// that name followed by "-title" and "-shortcut".
MenuItem {
    id: entry

    // The symbol before the title, in `symbolColor`; none when empty.
    property string symbol
    property color symbolColor: Theme.palette.text
    // A destructive entry (delete, leave, remove) has its title in the danger colour.
    property bool isDestructive: false
    // Where the letter that reaches the row from the keyboard stands in its title, underlined;
    // -1 underlines none (AppMenu says which, and when).
    property int letterAt: -1

    objectName: action ? action.objectName : ""
    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    implicitHeight: topPadding + implicitContentHeight + bottomPadding
    leftPadding: 14
    rightPadding: 14
    topPadding: 5
    bottomPadding: 5
    font.pixelSize: 13
    indicator: null
    arrow: null

    contentItem: RowLayout {
        spacing: 8

        Symbol {
            objectName: entry.objectName + "-symbol"
            visible: entry.symbol.length > 0
            name: entry.symbol
            size: 14
            color: entry.symbolColor
        }
        Text {
            objectName: entry.objectName + "-title"
            text: MenuTitleText.underlined(entry.text, entry.letterAt)
            textFormat: Text.StyledText
            font: entry.font
            color: !entry.enabled ? Theme.palette.secondaryText
                                  : entry.isDestructive ? Theme.palette.danger : Theme.palette.text
            elide: Text.ElideRight
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Text {
            objectName: entry.objectName + "-shortcut"
            text: entry.action ? MenuShortcutText.of(entry.action.shortcut) : ""
            textFormat: Text.PlainText
            visible: text.length > 0
            font: entry.font
            color: Theme.palette.secondaryText
            Layout.leftMargin: 24
            Accessible.ignored: true
        }
    }

    background: MenuRowBackground {
        lit: entry.enabled && (entry.highlighted || entry.down)
        showsFocusRing: entry.visualFocus
    }
}
