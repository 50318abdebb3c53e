pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The service's suggested goals, in the order given, to start one from. A tap tells the
// presenter which was picked and leaves closing to it; "Skip" is the sheet's own way out.
Item {
    id: sheet

    // Rows with the roles name, description, amount and icon.
    required property KeyedListModel suggestions

    // The suggestion of that name was tapped.
    signal selected(string name)
    // The presentation's dismiss action.
    signal closeRequested()

    objectName: "goal-suggestions-sheet"
    implicitWidth: 520
    implicitHeight: 640
    Sheet.closesItself: true

    Rectangle {
        id: titleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 38
        color: Theme.palette.surface

        BarItem {
            objectName: "goal-suggestions-skip"
            Sheet.closesSheet: true
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: qsTr("Skip")
            contentItem: Text {
                text: qsTr("Skip")
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Theme.palette.secondaryText
            }
            onClicked: sheet.closeRequested()
        }
    }

    AppBackground {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                text: qsTr("Start your savings journey")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 21
                font.bold: true
                font.letterSpacing: -0.4
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
                Sheet.title: text
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
                text: qsTr("Pick a goal to start. You can customise the target and link an account.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.2
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }

            ListView {
                id: list
                objectName: "goal-suggestions-list"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 12
                bottomMargin: 32
                model: sheet.suggestions
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: OverflowScrollBar {}

                delegate: Item {
                    id: entry

                    required property string name
                    required property string description
                    required property string amount
                    required property string icon

                    width: list.width
                    implicitHeight: card.implicitHeight

                    GoalSuggestionRow {
                        id: card
                        x: 24
                        width: entry.width - 48
                        name: entry.name
                        description: entry.description
                        amount: entry.amount
                        symbolName: entry.icon
                        onClicked: sheet.selected(entry.name)
                    }
                }
            }
        }
    }
}
