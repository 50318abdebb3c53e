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
                contentItem: RowLayout {
                    spacing: 12
                    Symbol {
                        name: step.ready ? "circle" : "circle.dotted"
                        size: 18
                        color: step.ready ? Theme.palette.brand : Theme.palette.secondaryText
                        opacity: step.ready ? 1 : 0.6
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        // The row's room decides the texts' width: a wrapped text's own width
                        // changes with each wrap, and the row would lay it out again and again.
                        Text {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            text: step.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: step.ready ? Theme.palette.text : Theme.palette.secondaryText
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            text: step.detail
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                            opacity: step.ready ? 1 : 0.8
                        }
                    }
                    Symbol {
                        visible: step.ready
                        name: "chevron.right"
                        size: 12
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
    }
}
