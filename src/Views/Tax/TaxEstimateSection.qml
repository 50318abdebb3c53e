pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The estimate on the tax-time screen: the refund card, Recalculate and "Change occupation", the
// three tool links, the possible deductions (or a note that there are none) and the disclaimer.
ColumnLayout {
    id: section

    required property TaxTimeScreen screen

    signal paysOpened()
    signal pickOpened()
    signal worldwideOpened()

    spacing: 16

    RaisedCard {
        objectName: "tax-refund-card"
        Layout.fillWidth: true
        cornerRadius: 20
        implicitHeight: refund.implicitHeight + 40

        ColumnLayout {
            id: refund
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 8

            Text {
                objectName: "tax-year-label"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: section.screen.yearLabel
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "tax-headline"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: section.screen.headline
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 42
                font.weight: Font.Black
                font.letterSpacing: -1.5
                color: Theme.palette.brand
            }
            Text {
                objectName: "tax-headline-caption"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: section.screen.headlineCaption
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "tax-income-basis"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0
                text: section.screen.incomeBasis
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                opacity: 0.8
            }
            Text {
                objectName: "tax-entered-pays-note"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: section.screen.showsEnteredPaysNote
                text: qsTr("Only the pays you entered are counted.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                opacity: 0.8
            }
            Text {
                objectName: "tax-coverage-note"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0
                text: section.screen.coverageNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.warning
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        AbstractButton {
            id: recalculateButton
            objectName: "tax-recalculate"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: !section.screen.isRecalculating
            text: section.screen.isRecalculating ? qsTr("Recalculating") : qsTr("Recalculate")
            topPadding: 12
            bottomPadding: 12
            font.pixelSize: 12
            font.weight: Font.DemiBold
            onClicked: section.screen.recalculate()
            background: Rectangle {
                radius: height / 2
                color: Qt.alpha(Theme.palette.brand, 0.12)
            }
            contentItem: RowLayout {
                spacing: 6
                Item {
                    Layout.fillWidth: true
                }
                BusySpinner {
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    visible: section.screen.isRecalculating
                    running: visible
                }
                Symbol {
                    visible: !section.screen.isRecalculating
                    name: "arrow.clockwise"
                    size: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.brand
                }
                Text {
                    text: recalculateButton.text
                    textFormat: Text.PlainText
                    font: recalculateButton.font
                    color: Theme.palette.brand
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
        AbstractButton {
            id: changeButton
            objectName: "tax-change-occupation"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: !section.screen.isRecalculating
            text: qsTr("Change occupation")
            topPadding: 12
            bottomPadding: 12
            font.pixelSize: 12
            font.weight: Font.DemiBold
            onClicked: section.screen.changeOccupation()
            background: Rectangle {
                radius: height / 2
                color: Theme.palette.fieldFill
            }
            contentItem: Text {
                horizontalAlignment: Text.AlignHCenter
                text: changeButton.text
                textFormat: Text.PlainText
                font: changeButton.font
                color: Theme.palette.text
            }
        }
    }

    TaxToolRow {
        objectName: "tax-pays-link"
        Layout.fillWidth: true
        title: qsTr("Your pays")
        subtitle: qsTr("Enter what you earned in each pay")
        onActivated: section.paysOpened()
    }
    TaxToolRow {
        objectName: "tax-pick-link"
        Layout.fillWidth: true
        title: qsTr("Pick expenses yourself")
        subtitle: section.screen.pickSubtitle
        onActivated: section.pickOpened()
    }
    TaxToolRow {
        objectName: "tax-worldwide-link"
        Layout.fillWidth: true
        visible: section.screen.showsWorldwideLink
        title: qsTr("US tax on all your income")
        subtitle: qsTr("Add your home income and credit the tax you paid there")
        onActivated: section.worldwideOpened()
    }

    RaisedCard {
        objectName: "tax-deductions"
        Layout.fillWidth: true
        visible: section.screen.deductions.count > 0
        cornerRadius: 20
        implicitHeight: deductions.implicitHeight + 36

        ColumnLayout {
            id: deductions
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 14

            Text {
                Layout.fillWidth: true
                text: section.screen.deductionsHeader
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: Font.Bold
                color: Theme.palette.text
            }
            Repeater {
                model: section.screen.deductions
                delegate: ColumnLayout {
                    id: group

                    required property string label
                    required property string total
                    required property string detail
                    required property string note
                    required property bool showsDivider

                    Layout.fillWidth: true
                    spacing: 14

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        Layout.bottomMargin: 6
                        spacing: 4
                        RowLayout {
                            Layout.fillWidth: true
                            Text {
                                Layout.fillWidth: true
                                text: group.label
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: Theme.palette.text
                            }
                            Text {
                                text: group.total
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                font.weight: Font.Bold
                                color: Theme.palette.brand
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: group.detail
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            Layout.fillWidth: true
                            text: group.note
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                            opacity: 0.7
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        visible: group.showsDivider
                        color: Theme.palette.fieldBorder
                    }
                }
            }
        }
    }
    RaisedCard {
        objectName: "tax-no-deductions"
        Layout.fillWidth: true
        visible: section.screen.deductions.count === 0
        cornerRadius: 20
        implicitHeight: noDeductions.implicitHeight + 36
        Text {
            id: noDeductions
            x: 18
            y: 18
            width: parent.width - 36
            text: qsTr("We didn't spot any obviously work-related spending this financial year. "
                       + "Keep your receipts, and ask your accountant what applies to your work.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
    }

    Item {
        objectName: "tax-disclaimer"
        Layout.fillWidth: true
        implicitHeight: disclaimer.implicitHeight + 32
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.palette.fieldFill
            opacity: 0.6
        }
        RowLayout {
            id: disclaimer
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            Symbol {
                Layout.alignment: Qt.AlignTop
                name: "info.circle"
                size: 14
                color: Theme.palette.secondaryText
            }
            Text {
                Layout.fillWidth: true
                text: section.screen.disclaimer
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
    }
}
