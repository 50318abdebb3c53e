pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The settings window's "Help" section: the help entries in the Help menu's order, without its
// divider, each usable as the help centre allows it in the settings window.
SettingsFormSection {
    objectName: "help-settings-section"
    title: qsTr("Help")

    HelpSurfaceModel {
        id: help
        // The QML tools of Qt 6.4 take the enumerator for the window type of the same name.
        surface: HelpSurfaceModel.SettingsWindow // qmllint disable type
    }

    Repeater {
        model: help.entries

        RowButton {
            id: entry

            required property var model

            objectName: "help-entry-" + model.item
            text: model.title
            enabled: model.enabled
            // The entries' text lines up with the other rows' labels; their fill reaches out to
            // the card's edges.
            Layout.fillWidth: true
            Layout.leftMargin: -entry.leftPadding
            Layout.rightMargin: -entry.rightPadding
            onClicked: help.perform(model.item)
        }
    }
}
