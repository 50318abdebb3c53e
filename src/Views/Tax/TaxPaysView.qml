import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// "Your pays": for one financial year, the pays the user entered with their total, and for each
// what reached the bank and what is left to explain, with the reasons or the answer that account
// for it. The year is remembered by the window for the next visit. Every rule lives in the
// screen object; this file lays out and binds. Not bound: the form sheet is handed to the
// window's sheet host, so the delegates' uses of this file's ids are unknown to the tools.
Item {
    id: view

    property SheetHost sheetHost: null

    signal closeRequested()
    // Pays were added, changed or removed.
    signal changed()

    objectName: "tax-pays"

    TaxPaysScreen {
        id: screen
        onChanged: view.changed()
        onStoredFyStartChanged: storedYear.value = storedFyStart
    }
    // The year this window reopens the screen on.
    SceneStoredText {
        id: storedYear
        key: "taxPays.fyStart"
    }
    // Each time the screen comes into view on its stack, the first time and back from above.
    StackView.onActivated: screen.appear(storedYear.value)

    RefreshCommand {
        refreshable: screen
    }

    ItemSheet {
        id: formSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: TaxPayFormSheet {
            onCloseRequested: formSheet.dismiss()
        }
        contentProperties: ({ screen: screen })
        // qmllint enable unqualified
    }
    // The form of the pay `payId`; empty for a new pay.
    function openForm(payId: string) {
        formSheet.open({ payId: payId })
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Your pays")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            objectName: "tax-pays-scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 32
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}

            ColumnLayout {
                id: page
                x: 24
                y: 16
                width: scroller.width - 48
                spacing: 16

                ErrorBanner {
                    objectName: "tax-pays-error"
                    Layout.fillWidth: true
                    visible: message.length > 0
                    message: screen.error
                }
                Text {
                    objectName: "tax-pays-unavailable"
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                    Layout.bottomMargin: 40
                    visible: screen.unavailable
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Pays aren't available for you yet.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.palette.secondaryText
                }

                RaisedCard {
                    objectName: "tax-pays-header"
                    Layout.fillWidth: true
                    visible: screen.showsLedger
                    cornerRadius: 20
                    implicitHeight: header.implicitHeight + 40

                    ColumnLayout {
                        id: header
                        x: 20
                        y: 20
                        width: parent.width - 40
                        spacing: 10

                        AbstractButton {
                            id: yearMenuButton
                            objectName: "tax-pays-year-menu"
                            Layout.alignment: Qt.AlignHCenter
                            visible: screen.hasYearMenu
                            leftPadding: 12
                            rightPadding: 12
                            topPadding: 6
                            bottomPadding: 6
                            readonly property bool speaksForContent: true
                            Accessible.name: qsTr("Year, %1").arg(screen.yearLabel)
                            onClicked: yearMenu.popup(yearMenuButton, 0, height)
                            background: Rectangle {
                                radius: height / 2
                                color: Qt.alpha(Theme.palette.brand, 0.12)
                            }
                            contentItem: RowLayout {
                                spacing: 6
                                Text {
                                    text: screen.yearLabel
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    font.weight: Font.DemiBold
                                    font.letterSpacing: 0.6
                                    color: Theme.palette.brand
                                }
                                Symbol {
                                    name: "chevron.down"
                                    size: 10
                                    font.weight: Font.Bold
                                    color: Theme.palette.brand
                                }
                            }
                            AppMenu {
                                id: yearMenu
                                // qmllint disable unqualified
                                Instantiator {
                                    model: screen.years
                                    delegate: AppMenuEntry {
                                        required property string fyStart
                                        required property string label
                                        required property bool isShown

                                        objectName: "tax-pays-year-" + fyStart
                                        text: label
                                        symbol: isShown ? "checkmark" : ""
                                        onTriggered: screen.select(fyStart)
                                    }
                                    onObjectAdded: (index, object) => yearMenu.insertItem(index,
                                                                                          object)
                                    onObjectRemoved: (index, object) => yearMenu.removeItem(object)
                                }
                                // qmllint enable unqualified
                            }
                        }
                        Text {
                            objectName: "tax-pays-year"
                            Layout.alignment: Qt.AlignHCenter
                            visible: !screen.hasYearMenu
                            text: screen.yearLabel
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            font.letterSpacing: 0.6
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            objectName: "tax-pays-total"
                            Layout.fillWidth: true
                            visible: text.length > 0
                            horizontalAlignment: Text.AlignHCenter
                            text: screen.total
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 35
                            font.weight: Font.Black
                            font.letterSpacing: -1
                            color: Theme.palette.brand
                        }
                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("Pays you entered")
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            objectName: "tax-pays-intro"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: screen.intro
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                            opacity: 0.8
                        }
                        PrimaryActionButton {
                            objectName: "tax-pays-add"
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            text: qsTr("Add a pay")
                            symbol: "plus"
                            onClicked: view.openForm("")
                        }
                    }
                }
                Text {
                    objectName: "tax-pays-empty"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    visible: screen.showsLedger && screen.showsNoPays
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No pays entered for this year yet.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.palette.secondaryText
                }
                // qmllint disable unqualified
                Repeater {
                    model: screen.showsLedger ? screen.pays : null
                    delegate: TaxPayCard {
                        Layout.fillWidth: true
                        chipsEnabled: !screen.isSaving
                        onEditRequested: payId => view.openForm(payId)
                        onRemovalRequested: payId => screen.requestRemoval(payId)
                        onReasonPressed: (payId, key) => screen.pressReason(payId, key)
                        onAnswerPressed: (payId, key) => screen.pressAnswer(payId, key)
                    }
                }
                // qmllint enable unqualified
            }
        }

        FullScreenLoader {
            objectName: "tax-pays-loader"
            anchors.fill: parent
            visible: screen.showsLoader
        }
    }

    Alert {
        objectName: "tax-pays-remove-alert"
        visible: screen.hasPendingRemoval
        title: qsTr("Remove this pay?")
        message: screen.removalMessage
        actions: [
            AlertAction {
                objectName: "tax-pays-remove-confirm"
                title: qsTr("Remove")
                role: AlertRoles.Destructive
                onTriggered: screen.confirmRemoval()
            },
            AlertAction {
                objectName: "tax-pays-remove-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: screen.cancelRemoval()
            }
        ]
    }
}
