pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The coin store: the banner, the balance, the two power-ups and the perks the service sells.
// Every spend goes through the spend confirmation sheet. The XP boost state is the one the
// presenter had when it opened the store.
Item {
    id: view

    property bool boostActive: false
    property string boostTimeRemaining
    // The window's sheets, for the spend sheet.
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "store"
    implicitWidth: 520
    implicitHeight: 640

    MarketplaceScreen {
        id: store
        boostActive: view.boostActive
        boostTimeRemaining: view.boostTimeRemaining
    }
    Component.onCompleted: store.appear()

    RefreshCommand {
        refreshable: store
    }

    ItemSheet {
        id: spendSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: SpendConfirmationSheet {
            onCloseRequested: spendSheet.dismiss()
        }
        // qmllint enable unqualified
        onDismissed: store.confirmationClosed()
    }
    Connections {
        target: store
        function onSpendConfirmationRequested(confirmation: SpendConfirmation) {
            if (!spendSheet.openModel(confirmation))
                store.confirmationClosed()
        }
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Store")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ScreenStateView {
            objectName: "store-state"
            anchors.fill: parent
            screenState: store.state
            ScrollView {
                id: scroll

                anchors.fill: parent
                contentWidth: availableWidth

                Column {
                    width: scroll.availableWidth
                    topPadding: 16
                    spacing: 0

                    ErrorBanner {
                        objectName: "store-error"
                        x: 24
                        width: parent.width - 48
                        message: store.bannerMessage
                    }
                    Item {
                        width: 1
                        height: store.bannerMessage.length > 0 ? 12 : 0
                    }
                    CoinPill {
                        objectName: "store-balance"
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalInset: 16
                        verticalInset: 8
                        text: qsTr("%n coins available", "", store.coins)
                    }
                    Item {
                        width: 1
                        height: 20
                    }
                    Column {
                        x: 24
                        width: parent.width - 48
                        spacing: 12

                        SectionTitle {
                            text: qsTr("Power-Ups")
                        }
                        PowerUpCard {
                            objectName: "store-streak-shield"
                            width: parent.width
                            symbol: "shield.fill"
                            iconColor: Theme.palette.blue
                            title: qsTr("Streak Shield")
                            description: qsTr("Missed a day? Save your streak for 50 coins.")
                            cost: store.streakShieldCost
                            balance: store.coins
                            activeLabel: store.streakShieldLabel
                            onPriceClicked: store.offerStreakShield()
                        }
                        PowerUpCard {
                            objectName: "store-xp-boost"
                            width: parent.width
                            symbol: "bolt.fill"
                            iconColor: "#FFCC00"
                            title: qsTr("XP Boost")
                            description: qsTr("Earn 2× XP on everything for 24 hours.")
                            cost: store.xpBoostCost
                            balance: store.coins
                            activeLabel: store.xpBoostLabel
                            onPriceClicked: store.offerXpBoost()
                        }
                    }
                    Item {
                        width: 1
                        height: 28
                    }
                    Column {
                        x: 24
                        width: parent.width - 48
                        bottomPadding: 16
                        spacing: 12
                        visible: store.perks.count > 0

                        SectionTitle {
                            text: qsTr("Perks")
                        }
                        Repeater {
                            model: store.perks

                            PerkCard {
                                required property string perkId
                                required property string name
                                required property string perkDescription
                                required cost
                                required owned
                                required symbol
                                required line
                                required lineIsExpiry

                                objectName: "store-perk-" + perkId
                                // A row the model drops loses its parent before it goes.
                                width: parent?.width ?? 0
                                title: name
                                description: perkDescription
                                balance: store.coins
                                onPriceClicked: store.offerPerk(perkId)
                            }
                        }
                    }
                }
            }
        }
    }

    component SectionTitle: Text {
        textFormat: Text.PlainText
        font.pixelSize: 16
        font.bold: true
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
    }
}
