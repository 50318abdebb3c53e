pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Coins given to a charity: the total given so far, what the coins stand for, the charities to
// choose from, and for the one chosen the amount in steps of 50 with its worth in dollars and a
// "Donate" button that asks for confirmation before anything is sent.
Item {
    id: view

    // The window's sheets, for the confirmation.
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "donate"
    implicitWidth: 520
    implicitHeight: 720

    DonateScreen {
        id: screen
    }
    Component.onCompleted: screen.appear()

    ItemSheet {
        id: confirmSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: SpendConfirmationSheet {
            Sheet.fittedHeight: 340
            onCloseRequested: confirmSheet.dismiss()
        }
        // qmllint enable unqualified
        onDismissed: screen.confirmationClosed()
    }
    Connections {
        target: screen
        function onSpendConfirmationRequested(confirmation: SpendConfirmation) {
            if (!confirmSheet.openModel(confirmation))
                screen.confirmationClosed()
        }
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Donate")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ScreenStateView {
            objectName: "donate-state"
            anchors.fill: parent
            screenState: screen.state

            ScrollView {
                id: scroller

                anchors.fill: parent
                contentWidth: availableWidth

                Column {
                    width: scroller.availableWidth
                    topPadding: 16
                    bottomPadding: 16
                    spacing: 20

                    FormRefusal {
                        objectName: "donate-error"
                        x: 24
                        width: parent.width - 48
                        visible: screen.error.length > 0
                        message: screen.error
                    }
                    GamificationCard {
                        objectName: "donate-total"
                        x: 24
                        width: parent.width - 48
                        visible: screen.showsTotal

                        Item {
                            width: parent.width
                            height: totalColumn.height

                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "heart.fill"
                                size: 22
                                color: Theme.palette.pink
                            }
                            Column {
                                id: totalColumn

                                x: 38
                                width: parent.width - x
                                spacing: 2

                                Text {
                                    text: qsTr("Total donated").toUpperCase()
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    font.weight: Font.Medium
                                    font.letterSpacing: 0.6
                                    color: Theme.palette.secondaryText
                                }
                                Text {
                                    objectName: "donate-total-amount"
                                    text: screen.totalDonated
                                    textFormat: Text.PlainText
                                    font.pixelSize: 19
                                    font.bold: true
                                    color: Theme.palette.text
                                }
                            }
                        }
                    }
                    RowLayout {
                        x: 24
                        width: parent.width - 48
                        spacing: 10

                        Symbol {
                            Layout.alignment: Qt.AlignTop
                            name: "info.circle.fill"
                            size: 15
                            color: Theme.palette.pink
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Orvanta makes these dollar contributions on your behalf. Nothing is taken from your bank account. Your coins simply choose where our donations go.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 10

                        Text {
                            x: 24
                            text: qsTr("Choose a cause")
                            textFormat: Text.PlainText
                            font.pixelSize: 16
                            font.bold: true
                            color: Theme.palette.text
                        }
                        Repeater {
                            model: screen.charities

                            CharityRow {}
                        }
                    }
                    GamificationCard {
                        objectName: "donate-amount"
                        x: 24
                        width: parent.width - 48
                        visible: screen.hasSelection && screen.reachesMinimum

                        ColumnLayout {
                            width: parent.width
                            spacing: 16

                            RowLayout {
                                Layout.fillWidth: true

                                Text {
                                    Layout.fillWidth: true
                                    text: qsTr("Coins to donate")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    font.weight: Font.Medium
                                    color: Theme.palette.secondaryText
                                }
                                Symbol {
                                    name: "bitcoinsign.circle.fill"
                                    size: 13
                                    color: Theme.palette.warning
                                }
                                Text {
                                    objectName: "donate-coins"
                                    text: screen.coins
                                    textFormat: Text.PlainText
                                    font.pixelSize: 19
                                    font.bold: true
                                    color: Theme.palette.text
                                }
                            }
                            ValueSlider {
                                objectName: "donate-slider"
                                Layout.fillWidth: true
                                visible: screen.offersChoice
                                from: 50
                                to: Math.max(screen.cap, 50)
                                stepSize: 50
                                snapMode: Slider.SnapAlways
                                value: Math.min(Math.max(screen.coins, 50), screen.cap)
                                onMoved: screen.coins = value
                                tint: Theme.palette.pink
                            }
                            Text {
                                objectName: "donate-minimum"
                                Layout.fillWidth: true
                                visible: !screen.offersChoice
                                text: qsTr("You can donate the %1-coin minimum.").arg(50)
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                            RowLayout {
                                Layout.fillWidth: true

                                Text {
                                    objectName: "donate-dollars"
                                    Layout.fillWidth: true
                                    text: qsTr("= %1 donated").arg(screen.dollarText)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    color: Theme.palette.pink
                                }
                                Text {
                                    text: qsTr("Balance: %n coins", "", screen.balance)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    color: Theme.palette.secondaryText
                                }
                            }
                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: screen.impactText
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 11
                                color: Theme.palette.secondaryText
                            }
                        }
                    }
                    PrimaryActionButton {
                        objectName: "donate-button"
                        x: 24
                        width: parent.width - 48
                        visible: screen.hasSelection && screen.reachesMinimum
                        enabled: screen.canAfford
                        opacity: screen.canAfford ? 1 : 0.5
                        text: qsTr("Donate")
                        tint: Theme.palette.pink
                        onClicked: screen.requestDonation()
                    }
                    GamificationCard {
                        objectName: "donate-shortfall"
                        x: 24
                        width: parent.width - 48
                        visible: screen.hasSelection && !screen.reachesMinimum

                        Text {
                            width: parent.width
                            text: qsTr("You need at least %1 coins to donate. Earn more by keeping up your streak and completing challenges.").arg(50)
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: Theme.palette.secondaryText
                        }
                    }
                }
            }
        }
    }

    component CharityRow: RaisedCard {
        id: row

        required property string charityId
        required property string name
        required property string charityDescription
        required property string contributedLine
        required property bool isSelected

        objectName: "donate-charity-" + charityId
        x: 24
        width: parent ? parent.width - 48 : 0
        height: rowLayout.implicitHeight + 28
        cornerRadius: 14

        // One charity of those offered, heard as the radio button it stands for.
        TapArea {
            name: row.name
            Accessible.role: Accessible.RadioButton
            Accessible.checkable: true
            Accessible.checked: row.isSelected
            onActivated: screen.select(row.charityId)
        }
        RowLayout {
            id: rowLayout

            x: 14
            y: 14
            width: parent.width - 28
            spacing: 14

            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 22
                color: row.isSelected ? Qt.alpha(Theme.palette.pink, 0.15) : Theme.palette.fieldBorder

                Symbol {
                    anchors.centerIn: parent
                    name: "heart.fill"
                    size: 18
                    color: row.isSelected ? Theme.palette.pink : Theme.palette.secondaryText
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    Layout.fillWidth: true
                    text: row.charityDescription
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
                Text {
                    Layout.fillWidth: true
                    visible: row.contributedLine.length > 0
                    text: row.contributedLine
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: Theme.palette.pink
                }
            }
            Symbol {
                visible: row.isSelected
                name: "checkmark.circle.fill"
                size: 20
                color: Theme.palette.pink
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "transparent"
            border.width: 1
            border.color: row.isSelected ? Qt.alpha(Theme.palette.pink, 0.4) : "transparent"
        }
    }
}
