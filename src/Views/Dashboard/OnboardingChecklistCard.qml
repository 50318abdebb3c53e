pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// "Finish setting up": the setup steps still to do, the ready ones as buttons that hand the
// step's route to the home screen, the waiting ones greyed with why they wait. It holds no
// state and dismisses nothing itself: the home screen decides.
RaisedCard {
    id: card

    // The checklist's steps, ready ones first (ChecklistStepRow roles).
    required property KeyedListModel steps

    signal stepChosen(string route)
    signal dismissRequested()

    // A step's mark, texts and chevron, placed by anchors with no layout of its own: the texts'
    // height follows the width they wrap to, and a layout here, taking a new width from its button
    // as the card's layout gives it one, would lay itself out again within its own pass until it
    // gave up (a new language at a wide window, the screen hidden).
    component StepContent: Item {
        id: row

        property string title
        property string detail
        property bool ready

        implicitHeight: Math.max(mark.height, texts.implicitHeight)
        Symbol {
            id: mark
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            name: row.ready ? "circle" : "circle.dotted"
            size: 18
            color: row.ready ? Theme.palette.brand : Theme.palette.secondaryText
            opacity: row.ready ? 1 : 0.6
        }
        Column {
            id: texts
            anchors.left: mark.right
            anchors.leftMargin: 12
            anchors.right: chevron.visible ? chevron.left : parent.right
            anchors.rightMargin: chevron.visible ? 12 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: texts.width
                text: row.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: row.ready ? Theme.palette.text : Theme.palette.secondaryText
            }
            Text {
                width: texts.width
                text: row.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                opacity: row.ready ? 1 : 0.8
            }
        }
        Symbol {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.ready
            name: "chevron.right"
            size: 12
            color: Theme.palette.secondaryText
        }
    }

    objectName: "onboarding-checklist"
    cornerRadius: 16
    implicitHeight: content.implicitHeight + 32

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTr("Finish setting up")
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.weight: Font.Bold
                color: Theme.palette.text
            }
            AbstractButton {
                objectName: "onboarding-checklist-dismiss"
                Accessible.name: qsTr("Dismiss setup checklist")
                contentItem: Symbol {
                    name: "xmark"
                    size: 12
                    color: Theme.palette.secondaryText
                }
                onClicked: card.dismissRequested()
            }
        }
        Repeater {
            model: card.steps
            delegate: AbstractButton {
                id: step

                required property string id
                required property string title
                required property string detail
                required property bool ready
                required property string route

                objectName: "onboarding-step-" + step.id
                Layout.fillWidth: true
                enabled: step.ready
                Accessible.name: step.title
                onClicked: card.stepChosen(step.route)
                contentItem: StepContent {
                    title: step.title
                    detail: step.detail
                    ready: step.ready
                }
            }
        }
    }
}
