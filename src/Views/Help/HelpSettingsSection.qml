pragma ComponentBehavior: Bound

import QtQuick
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

        RowButton {
            id: entry

            required property var model

            objectName: "help-entry-" + model.item
            text: model.title
            enabled: model.enabled
            // The entries' text lines up with the heading, as the rows of a settings list do;
            // their fill reaches out beyond it.
            Layout.fillWidth: true
            Layout.leftMargin: -entry.leftPadding
            Layout.rightMargin: -entry.rightPadding
            onClicked: help.perform(model.item)
        }
    }
}
