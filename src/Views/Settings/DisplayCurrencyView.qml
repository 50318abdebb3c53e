pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The currency the totals are shown in: every offered currency with its name, a check mark on
// the one shown and a spinner on the one a change is under way for. A click while a change runs
// is dropped. The currency is asked for each time the screen is shown; a refused change raises
// the alert every currency control shares.
Item {
    id: view

    // The bar's way back.
    signal closeRequested()

    property alias showsBack: bar.showsBack

    objectName: "display-currency"

    DisplayCurrencyModel {
        id: currency
    }
    // In a stack, each time the screen comes to the top; alone, once.
    StackView.onActivated: currency.appear()
    Component.onCompleted: {
        if (!StackView.view)
            currency.appear()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Currency")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ScreenStateView {
            objectName: "display-currency-state"
            anchors.fill: parent
            screenState: currency.state

            Flickable {
                id: scroller
                anchors.fill: parent
                contentWidth: width
                contentHeight: page.implicitHeight + 40
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: page
                    x: 20
                    y: 20
                    width: scroller.width - 40
                    spacing: 6

                    SectionLabel {
                        Layout.leftMargin: 12
                        text: qsTr("Show my totals in")
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: rows.implicitHeight
                        radius: 8
                        color: Theme.palette.fieldFill
                        clip: true

                        Column {
                            id: rows
                            width: parent.width

                            Repeater {
                                model: currency.rows

                                AbstractButton {
                                    id: row

                                    required property int index
                                    required property string code
                                    required property string name
                                    required property bool isCurrent
                                    required property bool isPending

                                    objectName: "currency-row-" + row.code
                                    width: rows.width
                                    implicitHeight: 48
                                    padding: 12
                                    readonly property bool speaksForContent: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: row.code + ", " + row.name
                                    Accessible.selected: row.isCurrent
                                    onClicked: currency.choose(row.code)

                                    background: Item {
                                        Rectangle {
                                            visible: row.index > 0
                                            anchors.top: parent.top
                                            anchors.left: parent.left
                                            anchors.right: parent.right
                                            anchors.leftMargin: 12
                                            height: 1
                                            color: Theme.palette.fieldBorder
                                        }
                                        FocusRing {
                                            shown: row.visualFocus
                                            cornerRadius: 6
                                        }
                                    }
                                    contentItem: Item {
                                        ColumnLayout {
                                            anchors.left: parent.left
                                            anchors.right: parent.right
                                            // Clear of the accessory and the 12 points beside it.
                                            anchors.rightMargin: 36
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: 2
                                            Text {
                                                text: row.code
                                                textFormat: Text.PlainText
                                                font.pixelSize: 13
                                                font.weight: Font.Medium
                                                color: Theme.palette.text
                                            }
                                            Text {
                                                text: row.name
                                                textFormat: Text.PlainText
                                                font.pixelSize: 10
                                                color: Theme.palette.secondaryText
                                            }
                                        }
                                        // The row's accessory: the spinner wins over the check.
                                        Item {
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 24
                                            height: 24

                                            BusySpinner {
                                                objectName: "currency-row-spinner"
                                                anchors.centerIn: parent
                                                width: 16
                                                height: 16
                                                visible: row.isPending
                                                running: row.isPending
                                                color: Theme.palette.text
                                            }
                                            Symbol {
                                                objectName: "currency-row-check"
                                                anchors.centerIn: parent
                                                visible: row.isCurrent && !row.isPending
                                                name: "checkmark"
                                                size: 14
                                                color: Theme.palette.brand
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "display-currency-note"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        text: currency.conversionNote
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
    }

    CurrencyNotChangedAlert {
        error: currency.currencyError
        onDismissed: currency.dismissCurrencyError()
    }
}
