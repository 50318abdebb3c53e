pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// "US tax on all income": whether income earned abroad is left out and the tax already paid at
// home, then what would still be owed after the credit for it, with the incomes and taxes behind
// it and the service's disclaimer. The toggle, Return in the field and "Update" each ask again;
// nothing is disabled while an answer is awaited. Every rule lives in the screen object.
Item {
    id: view

    // The code of the currency the jurisdiction's figures are in, given by what opens the screen.
    property string currency

    signal closeRequested()

    objectName: "tax-worldwide"

    TaxWorldwideScreen {
        id: screen
        currency: view.currency
    }
    Component.onCompleted: screen.load()

    RefreshCommand {
        refreshable: screen
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("US tax on all income")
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
            objectName: "tax-worldwide-scroll"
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
                    objectName: "tax-worldwide-error"
                    Layout.fillWidth: true
                    visible: message.length > 0
                    message: screen.error
                }

                Item {
                    objectName: "tax-worldwide-inputs"
                    Layout.fillWidth: true
                    implicitHeight: inputs.implicitHeight + 32
                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: Theme.palette.fieldFill
                        opacity: 0.6
                    }

                    ColumnLayout {
                        id: inputs
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 14

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Tax on income from anywhere, less the tax you paid at home.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 3
                                Text {
                                    Layout.fillWidth: true
                                    text: qsTr("Leave out income earned abroad")
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: Theme.palette.text
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: qsTr("Up to the limit. Income left out gets no credit.")
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.pixelSize: 10
                                    color: Theme.palette.secondaryText
                                }
                            }
                            PlainSwitch {
                                objectName: "tax-worldwide-exclude"
                                Layout.alignment: Qt.AlignTop
                                palette.highlight: Theme.palette.brand
                                checked: screen.excludesForeignEarned
                                Accessible.name: qsTr("Leave out income earned abroad")
                                onToggled: {
                                    screen.excludesForeignEarned = checked
                                    checked = Qt.binding(() => screen.excludesForeignEarned)
                                }
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Tax I paid at home (optional)")
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: Theme.palette.text
                            }
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("From your return, in the currency you earned in. "
                                           + "Leave it empty and we estimate it.")
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                            AppTextField {
                                id: homeTax
                                objectName: "tax-worldwide-home-tax"
                                Layout.fillWidth: true
                                // The amount format of the service, whatever the language.
                                placeholder: "0.00"
                                accessibilityName: qsTr("Tax I paid at home (optional)")
                                keyboardType: UIKeyboardType.DecimalPad
                                text: screen.homeTaxText
                                onTextEdited: screen.homeTaxText = text
                                onSubmitted: screen.load()
                            }
                            PlainButton {
                                objectName: "tax-worldwide-update"
                                text: qsTr("Update")
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                palette.buttonText: Theme.palette.brand
                                onClicked: screen.load()
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "tax-worldwide-result"
                    Layout.fillWidth: true
                    visible: screen.hasEstimate
                    implicitHeight: result.implicitHeight + 32
                    radius: 14
                    color: Theme.palette.fieldFill

                    ColumnLayout {
                        id: result
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 14

                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: screen.yearLabel
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            font.letterSpacing: 0.6
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            objectName: "tax-worldwide-headline"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: screen.headline
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 42
                            font.weight: Font.Black
                            font.letterSpacing: -1.5
                            color: Theme.palette.brand
                        }
                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("US tax left to pay after the credit for tax paid at home")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            Repeater {
                                model: screen.breakdown
                                delegate: RowLayout {
                                    id: line

                                    required property string label
                                    required property string amount

                                    objectName: "tax-worldwide-row"
                                    Layout.fillWidth: true
                                    readonly property bool speaksForContent: true
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: label + ", " + amount
                                    Text {
                                        Layout.fillWidth: true
                                        text: line.label
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font.pixelSize: 12
                                        color: Theme.palette.secondaryText
                                    }
                                    Text {
                                        text: line.amount
                                        textFormat: Text.PlainText
                                        font.pixelSize: 12
                                        font.weight: Font.DemiBold
                                        color: Theme.palette.text
                                    }
                                }
                            }
                        }
                    }
                }

                Item {
                    objectName: "tax-worldwide-disclaimer"
                    Layout.fillWidth: true
                    visible: screen.hasEstimate
                    implicitHeight: disclaimer.implicitHeight + 32
                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: Theme.palette.fieldFill
                        opacity: 0.6
                    }
                    Text {
                        id: disclaimer
                        x: 16
                        y: 16
                        width: parent.width - 32
                        text: screen.disclaimer
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }

        FullScreenLoader {
            objectName: "tax-worldwide-loader"
            anchors.fill: parent
            visible: screen.showsLoader
        }
    }
}
