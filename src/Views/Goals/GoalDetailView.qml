import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// One savings goal: its progress ring, status, figures, plan and transactions, with its edit and
// deletion. It shows the goal as the host's goals hold it and goes when the goal is gone.
Item {
    id: view

    required property GoalsHost host
    required property string goalId
    property bool showsBack: true
    // The window's sheets, for the edit sheet.
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "goal-detail"

    GoalDetailViewModel {
        id: detail
        onCloseRequested: view.closeRequested()
    }
    Component.onCompleted: detail.start(view.host, view.goalId)

    ItemSheet {
        id: editSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: GoalFormSheet {
            onCloseRequested: editSheet.dismiss()
        }
        // qmllint enable unqualified
        contentProperties: ({ host: view.host })
        onDismissed: detail.editClosed()
    }

    Alert {
        id: confirmDelete
        objectName: "goal-delete-confirm"
        visible: false
        title: qsTr("Delete this goal?")
        message: qsTr("This removes the goal and its progress. You can't undo this.")
        actions: [
            AlertAction {
                objectName: "goal-delete-confirm-delete"
                title: qsTr("Delete Goal")
                role: AlertRoles.Destructive
                onTriggered: {
                    confirmDelete.visible = false
                    detail.deleteGoal()
                }
            },
            AlertAction {
                objectName: "goal-delete-confirm-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: confirmDelete.visible = false
            }
        ]
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: detail.title
        showsBack: view.showsBack
        onDismissed: view.closeRequested()
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        trailing: Component {
            RowLayout {
                spacing: 0

                BarItem {
                    objectName: "goal-edit"
                    enabled: detail.hasGoal
                    Accessible.name: qsTr("Edit Goal")
                    contentItem: ToolbarIcon { name: "pencil" }
                    ToolbarHelp { text: qsTr("Edit goal") }
                    onClicked: editSheet.open({ goalId: view.goalId })
                }
                BarItem {
                    objectName: "goal-delete"
                    enabled: detail.hasGoal && !detail.isDeleting
                    Accessible.name: qsTr("Delete Goal")
                    contentItem: ToolbarIcon { name: "trash" }
                    ToolbarHelp { text: qsTr("Delete goal") }
                    onClicked: confirmDelete.visible = true
                }
            }
        }
        // qmllint enable unqualified
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: detailScroller
            objectName: "goal-detail-scroll"
            anchors.fill: parent
            visible: detail.hasGoal
            contentWidth: width
            contentHeight: page.implicitHeight + 48
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: contextMenu.popup()
            }
            PlainMenu {
                id: contextMenu
                PlainMenuItem {
                    text: qsTr("Edit Goal")
                    onTriggered: editSheet.open({ goalId: view.goalId })
                }
                PlainMenuItem {
                    text: qsTr("Delete Goal")
                    onTriggered: confirmDelete.visible = true
                }
            }

            ColumnLayout {
                id: page
                y: 24
                width: detailScroller.width
                spacing: 20

                ErrorBanner {
                    objectName: "goal-detail-error"
                    visible: detail.error.length > 0
                    message: detail.error
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    spacing: 16

                    GoalProgressRing {
                        percent: detail.percent
                        fraction: detail.ringFraction
                        percentText: detail.percentText
                        spokenProgress: detail.ringLabel
                        readonly property GoalTones tones: GoalTones {}
                        color: tones.color(detail.ringTone)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Text {
                            objectName: "goal-detail-name"
                            Layout.fillWidth: true
                            text: detail.name
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 16
                            font.bold: true
                            color: Theme.palette.text
                        }
                        GoalPlanPill {
                            visible: detail.showsPlanPill
                            label: detail.plan.statusLabel
                            tintColor: detail.plan.tint
                        }
                        Capsule {
                            objectName: "goal-status"
                            visible: !detail.showsPlanPill
                            tint: Theme.palette.fieldBorder
                            fillOpacity: 1
                            textColor: Theme.palette.secondaryText
                            horizontalInset: 10
                            verticalInset: 4
                            text: detail.statusLabel
                        }
                    }
                }

                RaisedCard {
                    objectName: "goal-figures"
                    cornerRadius: 16
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    implicitHeight: figures.implicitHeight + 16

                    ColumnLayout {
                        id: figures
                        x: 16
                        y: 8
                        width: parent.width - 32
                        spacing: 0

                        Repeater {
                            model: detail.figures
                            delegate: RowLayout {
                                id: figureRow

                                required property string label
                                required property string figure
                                required property string detail

                                objectName: "goal-figure"
                                Layout.fillWidth: true
                                Layout.topMargin: 6
                                Layout.bottomMargin: 6
                                readonly property bool speaksForContent: true
                                Accessible.role: Accessible.StaticText
                                Accessible.name: SpokenText.list([label, figure, detail])

                                Text {
                                    Layout.alignment: Qt.AlignTop
                                    text: figureRow.label
                                    textFormat: Text.PlainText
                                    font.pixelSize: 11
                                    color: Theme.palette.secondaryText
                                }
                                Item { Layout.fillWidth: true }
                                ColumnLayout {
                                    spacing: 2
                                    Text {
                                        Layout.alignment: Qt.AlignRight
                                        text: figureRow.figure
                                        textFormat: Text.PlainText
                                        font.pixelSize: 11
                                        font.weight: Font.Medium
                                        color: Theme.palette.text
                                    }
                                    Text {
                                        Layout.alignment: Qt.AlignRight
                                        visible: figureRow.detail.length > 0
                                        text: figureRow.detail
                                        textFormat: Text.PlainText
                                        font.pixelSize: 10
                                        color: Theme.palette.secondaryText
                                    }
                                }
                            }
                        }
                    }
                }

                GoalPlanCard {
                    visible: detail.plan.hasPlan
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    plan: detail.plan
                    offersLinkAccount: true
                    onLinkAccountRequested: editSheet.open({ goalId: view.goalId })
                }

                Loader {
                    Layout.fillWidth: true
                    active: detail.showsTransactions
                    visible: active
                    // qmllint disable unqualified
                    sourceComponent: GoalTransactionsSection {
                        transactions: detail.transactions
                        scroller: detailScroller
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
}
