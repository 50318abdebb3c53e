pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The settings window's "Help" section: the help entries in the Help menu's order, without its
// divider, each usable as the help centre allows it in the settings window.
ColumnLayout {
    id: section

    objectName: "help-settings-section"
    spacing: 6

    HelpSurfaceModel {
        id: help
        // The QML tools of Qt 6.4 take the enumerator for the window type of the same name.
        surface: HelpSurfaceModel.SettingsWindow // qmllint disable type
    }

    Text {
        text: qsTr("Help")
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.palette.secondaryText
        Accessible.role: Accessible.Heading
    }

    Repeater {
        model: help.entries

        Button {
            id: entry

            required property var model

            objectName: "help-entry-" + model.item
            text: model.title
            enabled: model.enabled
            flat: true
            leftPadding: 0
            rightPadding: 0
            Accessible.name: text
            Layout.fillWidth: true
            onClicked: help.perform(model.item)

            // No box of the style's own: the entry reads as a row of a settings list.
            background: Item {
                FocusRing {
                    shown: entry.visualFocus
                    cornerRadius: 4
                }
            }

            // The entries line up with the heading, as the rows of a settings list do.
            contentItem: Text {
                text: entry.text
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.text
                opacity: entry.enabled ? 1 : 0.4
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
