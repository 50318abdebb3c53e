import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A menu of the menu bar, drawn as a desktop menu in the palette of the appearance: a panel with
// a hairline edge, compact rows whose shortcut stands at the right, a soft fill under the row the
// pointer or the keyboard is on. A menu opens as a popup of the window, out of reach of the bar's
// colours, so the menu draws itself. Actions declared in it get an Entry; rows built at run time
// use AppMenu.Entry and AppMenu.Separator.
Menu {
    // A row; found by its action's objectName when it shows an action.
    component Entry: MenuItem {
        id: entry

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
            spacing: 32

            Text {
                objectName: entry.objectName + "-title"
                text: entry.text
                textFormat: Text.PlainText
                font: entry.font
                color: entry.enabled ? Theme.palette.text : Theme.palette.secondaryText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Text {
                objectName: entry.objectName + "-shortcut"
                text: entry.action ? MenuShortcutText.of(entry.action.shortcut) : ""
                textFormat: Text.PlainText
                visible: text.length > 0
                font: entry.font
                color: Theme.palette.secondaryText
                Accessible.ignored: true
            }
        }

        background: Rectangle {
            x: 4
            width: entry.width - 8
            height: entry.height
            radius: 4
            color: entry.enabled && (entry.highlighted || entry.down) ? Theme.palette.fieldFill
                                                                      : "transparent"
        }
    }

    component Separator: MenuSeparator {
        leftPadding: 10
        rightPadding: 10
        topPadding: 4
        bottomPadding: 4

        contentItem: Rectangle {
            implicitHeight: 1
            color: Theme.palette.fieldBorder
        }
    }

    topPadding: 4
    bottomPadding: 4
    delegate: Entry {}

    background: Rectangle {
        implicitWidth: 220
        radius: 6
        color: Theme.palette.surface
        border.color: Theme.palette.fieldBorder

        // In dark, a panel over the window reads as raised only when it is lighter.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.isDark ? Theme.palette.fieldFill : "transparent"
        }
    }
}
