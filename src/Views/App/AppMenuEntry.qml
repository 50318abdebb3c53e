import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A row of an AppMenu; found by its action's objectName when it shows an action.
MenuItem {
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
