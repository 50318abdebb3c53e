import QtQuick
import QtQuick.Layouts
import Pelfin

// The screen a planner bill opens, and any other screen that knows a bill only by its id: the
// bill's recurring-expense detail when the shared store holds it; otherwise a loader while the
// store loads once more, then a notice that the bill is gone. It follows the store: a bill that
// turns up later shows its detail, one that leaves the list the notice.
//
// Push it with `billID` set to the recurring expense's id (the 8-4-4-4-12 UUID text, either case)
// and pop it on closeRequested.
Item {
    id: view

    property string billID

    signal closeRequested()

    objectName: "planner-bill-detail"

    PlannerBillDetailScreen {
        id: screen
        billID: view.billID
    }
    // Each time the screen comes into view.
    Component.onCompleted: {
        if (visible)
            screen.appear()
    }
    onVisibleChanged: {
        if (visible)
            screen.appear()
    }

    // Made anew each time the bill turns up, with models of its own.
    // (No ComponentBehavior: Bound here: Qt 6.4's Loader refuses bound components.)
    Loader {
        anchors.fill: parent
        active: screen.state.phase === ScreenState.Ready
        // qmllint disable unqualified
        sourceComponent: RecurringExpenseDetailView {
            expenseId: screen.expenseId
            onCloseRequested: view.closeRequested()
        }
        // qmllint enable unqualified
    }

    // Without the detail, the bar only takes the user back.
    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: screen.state.phase !== ScreenState.Ready
        onDismissed: view.closeRequested()
    }
    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: screen.state.phase !== ScreenState.Ready
        columns: ScreenColumns.Readable

        FullScreenLoader {
            anchors.fill: parent
            visible: screen.state.phase === ScreenState.Loading
        }
        LoadFailure {
            objectName: "planner-bill-failure"
            anchors.fill: parent
            visible: screen.state.phase === ScreenState.Failed
            message: screen.state.message
            onRetried: screen.state.retry()
        }
        ColumnLayout {
            objectName: "planner-bill-gone"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: screen.state.phase === ScreenState.Empty
            spacing: 8

            Symbol {
                Layout.alignment: Qt.AlignHCenter
                name: "tray"
                size: 28
                color: Theme.palette.secondaryText
                opacity: 0.35
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("This bill is no longer available.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
        }
    }
}
