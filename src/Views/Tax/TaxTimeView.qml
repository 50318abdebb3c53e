import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// "Tax time": the occupation the estimate is for, the refund estimate with the groups of possible
// deductions behind it, and the links to the tools that refine it (the pays, the expenses picked
// by hand, and the tax on worldwide income where the jurisdiction offers it). Every rule lives in
// the screen object; this file lays out and binds. Not bound: the bar loads its Cancel item
// from this file, and Qt 6.4's Loader refuses bound components.
Item {
    id: view

    // The stack the tool screens go onto.
    required property StackView navigation
    // Where the tool screens present their sheets.
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "tax-time"

    TaxTimeScreen {
        id: screen
    }
    // Each time the screen comes into view on its stack, a tool screen popped off it included.
    StackView.onActivated: screen.appear()

    RefreshCommand {
        refreshable: screen
    }

    // This file's ids, which the tools cannot resolve in the components it hands to the
    // navigation stack and the bar.
    // qmllint disable unqualified
    Component {
        id: paysScreen
        TaxPaysView {
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
            onChanged: screen.recalculate()
        }
    }
    Component {
        id: pickScreen
        TaxPickView {
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
            onChanged: screen.recalculate()
        }
    }
    Component {
        id: worldwideScreen
        TaxWorldwideView {
            onCloseRequested: view.navigation.pop()
        }
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Tax time")
        leading: screen.showsCancel ? cancelItem : null
        onDismissed: view.closeRequested()
    }
    Component {
        id: cancelItem
        BarItem {
            objectName: "tax-time-cancel"
            text: qsTr("Cancel")
            onClicked: screen.cancelChange()
        }
    }
    // qmllint enable unqualified

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            objectName: "tax-time-scroll"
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
                    objectName: "tax-time-error"
                    Layout.fillWidth: true
                    visible: message.length > 0
                    message: screen.error
                }
                GlassSegmentedPicker {
                    Layout.fillWidth: true
                    visible: screen.showsSwitcher
                    selection: screen.selectedCountry
                    options: screen.jurisdictions
                    label: qsTr("Country")
                    identifier: "tax-country-switcher"
                    onChosen: option => screen.selectCountry(option)
                }

                ColumnLayout {
                    objectName: "tax-time-unavailable"
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    Layout.topMargin: 48
                    Layout.bottomMargin: 48
                    visible: screen.content === TaxTimeScreen.Unavailable
                    spacing: 12
                    Symbol {
                        Layout.alignment: Qt.AlignHCenter
                        name: "doc.text.magnifyingglass"
                        size: 34
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Not available where you are yet")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("The tax estimate is built for one country's tax system, and "
                                   + "yours isn't supported yet.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 18
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                }

                ColumnLayout {
                    objectName: "tax-occupation-picker"
                    Layout.fillWidth: true
                    visible: screen.content === TaxTimeScreen.OccupationPicker
                    spacing: 14
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("What do you do for work?")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 19
                        font.weight: Font.Bold
                        color: Theme.palette.text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("We'll use your occupation to spot transactions that are "
                                   + "commonly claimable for your line of work.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                    Repeater {
                        model: screen.occupations
                        delegate: TaxOccupationButton {
                            Layout.fillWidth: true
                            onChosen: key => screen.chooseOccupation(key)
                        }
                    }
                }

                AbstractButton {
                    id: retryButton
                    objectName: "tax-time-retry"
                    Layout.alignment: Qt.AlignHCenter
                    visible: screen.content === TaxTimeScreen.Retry
                    enabled: !screen.isRecalculating
                    text: screen.isRecalculating ? qsTr("Recalculating") : qsTr("Try again")
                    leftPadding: 24
                    rightPadding: 24
                    topPadding: 12
                    bottomPadding: 12
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    onClicked: screen.retry()
                    background: Rectangle {
                        radius: height / 2
                        color: Qt.alpha(Theme.palette.brand, 0.12)
                    }
                    contentItem: Text {
                        text: retryButton.text
                        textFormat: Text.PlainText
                        font: retryButton.font
                        color: Theme.palette.brand
                    }
                }

                TaxEstimateSection {
                    Layout.fillWidth: true
                    visible: screen.content === TaxTimeScreen.Estimate
                    screen: screen
                    onPaysOpened: view.navigation.push(paysScreen)
                    onPickOpened: view.navigation.push(pickScreen)
                    onWorldwideOpened: view.navigation.push(worldwideScreen,
                                                             { currency: screen.jurisdictionCurrency })
                }
            }
        }

        FullScreenLoader {
            objectName: "tax-time-loader"
            anchors.fill: parent
            visible: screen.showsLoader
        }
    }
}
