import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Links a bank: asks where the bank is, opens the bank's consent page, and covers itself with
// the syncing overlay until the connection is live. The onboarding bank step and the sheet that
// adds or reconnects a bank are the same screen; the flags tell them apart.
Item {
    id: view

    property bool isAdditional: false
    property bool isOnboardingStep: false
    // Made for the screen from the flags when none is given; tests give their own.
    property ConnectBankModel model: null
    // Where the bank's consent page is presented, in the browser sheet.
    property SheetHost sheetHost

    // The screen is done: an added bank's sheet closes.
    signal dismissed()

    function dismiss() {
        dismissed()
        ItemAncestry.nearest(parent, at => at instanceof SheetChrome)?.dismiss()
    }

    objectName: "connect-bank-view"
    implicitWidth: 520
    implicitHeight: 760
    // The screen closes itself: after "Not now", after a connection, or after "Got it".
    Sheet.closesItself: true

    Component.onCompleted: {
        if (!model)
            model = ConnectBankModels.create(isOnboardingStep, view)
        model.shown()
    }

    // The bank's consent page runs in the browser; the bank sends the browser back to our
    // "bank-connected" link, which the sheet hands to the router and so to the flow. The sheet
    // follows the flow's flag, since the flow raises it when the consent link comes and takes it
    // down when the bank's link does. The sheet goes with the screen whose flow waits for it.
    FlagSheet {
        id: consentSheet
        host: view.sheetHost
        shown: view.model !== null && view.model.flow !== null && view.model.flow.showConsentSheet
        content: BrowserSheet {
            returnsToApp: true
            callbackHost: "bank-connected"
            endedWithoutLink: () => view.model.consentDismissed()
            // Made by the sheet host, outside this file's scope: the tools cannot see the id.
            onCloseRequested: consentSheet.dismiss() // qmllint disable unqualified
        }
        contentProperties: view.model !== null && view.model.flow !== null
                           ? ({ url: view.model.flow.consentURL }) : ({})
        onDismissed: {
            if (view.model)
                view.model.flow.showConsentSheet = false
        }
    }

    Connections {
        target: view.model
        function onDismissRequested() { view.dismiss() }
    }

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Readable

        ScrollView {
            id: scroll

            objectName: "connect-bank-scroll"
            anchors.fill: parent
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            ColumnLayout {
                id: content

                width: scroll.availableWidth
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 48
                    Layout.bottomMargin: 36
                    spacing: 8

                    Text {
                        objectName: "connect-bank-title"
                        Layout.fillWidth: true
                        text: view.isOnboardingStep ? qsTr("See your money\nfirst.")
                                                    : qsTr("Connect your\nbank.")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 31
                        font.weight: Font.Black
                        font.letterSpacing: -0.8
                        color: Theme.palette.text
                        Accessible.role: Accessible.Heading
                        Sheet.title: text
                        Accessible.name: text
                    }
                    Text {
                        objectName: "connect-bank-subtitle"
                        Layout.fillWidth: true
                        text: view.isOnboardingStep
                              ? qsTr("Connect a bank now and your accounts and spending are ready when you start. You can skip this.")
                              : qsTr("Link your accounts so Orvanta can build your financial picture.")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Math.ceil(fontInfo.pixelSize * 1.2) + 3
                        font.pixelSize: 14
                        color: Theme.palette.secondaryText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                ErrorBanner {
                    objectName: "connect-bank-error"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: visible ? 20 : 0
                    message: view.model && view.model.hasError ? view.model.flow.errorMessage : ""
                }

                BankConnectBenefits {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 40
                    compact: view.isOnboardingStep
                }

                Loader {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    sourceComponent: {
                        if (!view.model)
                            return spinner
                        switch (view.model.regionArea) {
                        case ConnectBankModel.RegionArea.ConnectButton:
                            return connectButton
                        case ConnectBankModel.RegionArea.Picker:
                            return picker
                        case ConnectBankModel.RegionArea.NoRegions:
                            return noRegions
                        default:
                            return spinner
                        }
                    }
                }

                TextLink {
                    objectName: "connect-bank-not-now"
                    Sheet.closesSheet: true
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    text: qsTr("Not now")
                    color: Theme.palette.secondaryText
                    enabled: view.model !== null && !view.model.isBusy
                    onClicked: view.model.notNow()
                }

                RowLayout {
                    objectName: "connect-bank-security"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 16
                    Layout.bottomMargin: 48
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    spacing: 6
                    opacity: 0.6

                    Symbol {
                        name: "lock.fill"
                        size: 11
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        Layout.maximumWidth: content.width - 48 - 17
                        text: qsTr("256-bit encrypted · Your credentials never touch our servers")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }

    BankSyncingOverlay {
        anchors.fill: parent
        opacity: shown ? 1 : 0
        visible: opacity > 0
        isConnected: view.model !== null && view.model.isConnected
        isAwaitingFirstData: view.model !== null && view.model.flow.isAwaitingFirstData
        onAcknowledged: view.model.acknowledgeConnected()

        readonly property bool shown: view.model !== null && view.model.showsOverlay

        Behavior on opacity {
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }
    }

    Component {
        id: spinner

        BusySpinner {
            objectName: "connect-bank-regions-loading"
            running: true
        }
    }

    Component {
        id: noRegions

        Text {
            objectName: "connect-bank-no-regions"
            text: qsTr("Connecting a bank is not available right now. Please try again later.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            color: Theme.palette.secondaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
    // components, so the file cannot declare ComponentBehavior: Bound.
    // qmllint disable unqualified
    Component {
        id: connectButton

        PrimaryActionButton {
            objectName: "connect-bank-connect"
            text: view.model.hasError ? qsTr("Try Again") : qsTr("Connect Bank")
            busy: view.model.isLoadingLink
            onClicked: view.model.connectWithDeviceRegion()
        }
    }

    Component {
        id: picker

        ColumnLayout {
            spacing: 12

            Text {
                objectName: "connect-bank-region-heading"
                Layout.fillWidth: true
                text: qsTr("Where is your bank?")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: view.model.regions

                delegate: RegionSlot {
                    Layout.fillWidth: true
                }
            }
        }
    }

    // A region of the picker, drawn by the button its kind asks for.
    component RegionSlot: Loader {
        id: slot

        required property string code
        required property string name
        required property string flag
        required property bool isSuggested

        sourceComponent: isSuggested ? suggested : other

        // The region the service suggests: the one main action of the picker.
        Component {
            id: suggested

            PrimaryActionButton {
                objectName: "connect-bank-region-" + slot.code
                text: slot.flag + " " + slot.name
                accessibleName: slot.name
                enabled: !view.model.isLoadingLink
                busy: view.model.flow.connectingRegion === slot.code
                onClicked: view.model.chooseRegion(slot.code)
            }
        }

        Component {
            id: other

            FilledButton {
                objectName: "connect-bank-region-" + slot.code
                text: slot.flag + " " + slot.name
                Accessible.name: slot.name
                enabled: !view.model.isLoadingLink
                busy: view.model.flow.connectingRegion === slot.code
                prominent: false
                cornerRadius: 12
                topPadding: 14
                bottomPadding: 14
                font.pixelSize: 17
                font.weight: Font.Normal

                onClicked: view.model.chooseRegion(slot.code)
            }
        }
    }
    // qmllint enable unqualified
}
