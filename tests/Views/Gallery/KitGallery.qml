import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Every component of the interface kit on one page, with example values, for a person to look
// at in each appearance and language. The example texts stand for what a screen would hand the
// components, looked up in the page's own catalogue; the components' own texts follow the
// language. The test hands over the models a screen would: a purchase in a shared budget and two
// accounts whose balances the service could not convert.
Rectangle {
    id: gallery

    property var sharedPurchase
    property var foreignAccount
    property var unreadableAccount

    width: 1240
    height: 1780
    color: Theme.palette.surface

    GridLayout {
        anchors.fill: parent
        anchors.margins: 24
        columns: 3
        columnSpacing: 24
        rowSpacing: 20

        GalleryEntry {
            name: "BackButton"
            Row {
                spacing: 16
                BackButton {}
                BackButton { objectName: "gallery-cancel"; title: qsTr("Cancel") }
            }
        }
        GalleryEntry {
            name: "AppTextField"
            AppTextField {
                width: parent.width
                label: qsTr("Amount")
                prefix: "$"
                //: An amount as the user typed it.
                text: qsTr("12.50")
                error: qsTr("Enter an amount above zero.")
            }
        }
        GalleryEntry {
            name: "AppSecureField"
            AppSecureField {
                width: parent.width
                label: qsTr("Password")
                placeholder: qsTr("At least 8 characters")
            }
        }
        GalleryEntry {
            name: "Banner"
            Column {
                width: parent.width
                spacing: 6
                Banner { width: parent.width; message: qsTr("Saved."); tone: BannerTone.Success }
                Banner { width: parent.width; message: qsTr("Syncing…"); tone: BannerTone.Pending }
                Banner {
                    width: parent.width
                    message: qsTr("Your bank asked us to reconnect.")
                    tone: BannerTone.Info
                    dismissAction: () => {}
                }
                ErrorBanner { width: parent.width; message: qsTr("Couldn't save that change.") }
            }
        }
        GalleryEntry {
            name: "DatePicker · TextLink"
            Column {
                width: parent.width
                spacing: 8
                DatePicker { width: parent.width; label: qsTr("Due date"); date: new Date(2025, 2, 14) }
                TextLink { text: qsTr("Resend code") }
            }
        }
        GalleryEntry {
            name: "GlassSegmentedPicker"
            GlassSegmentedPicker {
                width: parent.width
                options: ListModel {
                    ListElement { key: "week"; title: qsTr("Week") }
                    ListElement { key: "month"; title: qsTr("Month") }
                    ListElement { key: "year"; title: qsTr("Year") }
                }
                selection: "month"
                label: qsTr("Period")
                identifier: "period-picker"
            }
        }
        GalleryEntry {
            name: "LanguagePicker · PageDots"
            Column {
                spacing: 12
                LanguagePicker {}
                PageDots { count: 5; selection: 2 }
            }
        }
        GalleryEntry {
            name: "CategoryPicker"
            CategoryPicker {
                width: parent.width
                height: 220
                clip: true
                selection: "Groceries"
            }
        }
        GalleryEntry {
            name: "RaisedCard · TransactionName · FlowLayout"
            RaisedCard {
                width: parent.width
                height: 120
                cornerRadius: 16
                Column {
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8
                    TransactionName {
                        width: parent.width
                        text: "Woolworths Metro Sydney Central Station Shop 4 Level 1 Concourse"
                    }
                    FlowLayout {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: [qsTr("Groceries"), qsTr("Weekly"), qsTr("Shared"),
                                    qsTr("Work trip")]
                            Rectangle {
                                implicitWidth: chip.implicitWidth + 16
                                implicitHeight: 24
                                radius: 12
                                color: Theme.palette.fieldBorder
                                Text {
                                    id: chip
                                    anchors.centerIn: parent
                                    text: modelData
                                    textFormat: Text.PlainText
                                    color: Theme.palette.text
                                }
                            }
                        }
                    }
                }
            }
        }
        GalleryEntry {
            name: "SkeletonPulse · ToolbarIcon · BarItem"
            Column {
                width: parent.width
                spacing: 10
                SkeletonPulse {
                    Column {
                        spacing: 6
                        SkeletonBlock { fixedWidth: 220; fixedHeight: 14; cornerRadius: 4 }
                        SkeletonBlock { fixedWidth: 160; fixedHeight: 14; cornerRadius: 4 }
                    }
                }
                Row {
                    spacing: 8
                    BarItem { contentItem: ToolbarIcon { name: "tag" } }
                    BarItem { enabled: false; contentItem: ToolbarIcon { name: "sidebar.trailing" } }
                }
            }
        }
        GalleryEntry {
            name: "LockedFeatureCard"
            LockedFeatureCard {
                width: parent.width
                perk: "cashflow_forecast_7d"
                message: qsTr("See where your balance is heading this week.")
            }
        }
        GalleryEntry {
            name: "SuggestionTiles"
            SuggestionTiles {
                width: parent.width
                title: qsTr("Suggestions")
                SuggestionTile {
                    title: qsTr("Set a dining budget")
                    detail: qsTr("You spent %1 eating out last month.")
                                .arg(Formatting.chosen.currency(412, null, 0))
                    action: qsTr("Create budget")
                }
                SuggestionTile {
                    icon: "flame.fill"
                    title: qsTr("Keep your streak")
                    detail: qsTr("Check in today to reach 7 days.")
                    action: qsTr("Check in")
                }
            }
        }
        GalleryEntry {
            name: "BankConnectBenefits"
            BankConnectBenefits { width: parent.width; compact: true }
        }
        GalleryEntry {
            name: "OffboardedStateView"
            OffboardedStateView { width: parent.width }
        }
        GalleryEntry {
            name: "RowActionMenu"
            Rectangle {
                objectName: "gallery-budget-row"
                width: parent.width
                height: 44
                radius: 10
                color: Theme.palette.fieldFill
                Text {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Groceries")
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.palette.text
                }
                RowActionMenuArea {
                    anchors.fill: parent
                    actions: [
                        RowAction {
                            title: qsTr("Edit")
                            systemImage: "pencil"
                            tint: Theme.palette.brand
                        },
                        RowAction {
                            title: qsTr("Delete")
                            systemImage: "trash"
                            tint: Theme.palette.danger
                            isDestructive: true
                            accessibilityName: qsTr("Delete the Groceries budget")
                        }
                    ]
                }
            }
        }
        GalleryEntry {
            name: "MarkedTransactionName · SharedBudgetMark"
            Column {
                width: parent.width
                spacing: 8
                MarkedTransactionName {
                    width: parent.width
                    name: "Harbour Fresh Produce"
                    transaction: gallery.sharedPurchase
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                }
                Row {
                    spacing: 4
                    Text {
                        text: "Coles"
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Theme.palette.text
                    }
                    SharedBudgetMark {
                        anchors.verticalCenter: parent.verticalCenter
                        transaction: gallery.sharedPurchase
                    }
                }
            }
        }
        GalleryEntry {
            name: "UnconvertedBalance"
            Row {
                spacing: 32
                UnconvertedBalance { width: 170; account: gallery.foreignAccount }
                UnconvertedBalance {
                    width: 150
                    account: gallery.unreadableAccount
                    alignment: Qt.AlignRight
                }
            }
        }
        GalleryEntry {
            name: "DialogButton"
            Row {
                spacing: 8
                DialogButton { text: qsTr("Cancel") }
                DialogButton { text: qsTr("Remove"); isDestructive: true }
                DialogButton { text: qsTr("Update"); isDefault: true }
            }
        }
        GalleryEntry {
            name: "FilledButton · ChipButton · RowButton · BusySpinner · ValueSlider"
            Column {
                width: parent.width
                spacing: 10
                Row {
                    spacing: 8
                    FilledButton { text: qsTr("Join"); tint: Theme.palette.indigo }
                    FilledButton { text: qsTr("Join"); busy: true; tint: Theme.palette.indigo }
                    FilledButton { text: qsTr("Australia"); prominent: false; cornerRadius: 12 }
                    FilledButton { text: qsTr("Unlock"); symbol: "lock.fill"; enabled: false }
                }
                Row {
                    spacing: 8
                    ChipButton { text: qsTr("December"); checked: true }
                    ChipButton { text: qsTr("November") }
                    ChipButton { text: qsTr("Groceries"); symbol: "tag.fill"; font.pixelSize: 11 }
                }
                RowButton { width: parent.width; text: qsTr("Send feedback") }
                Row {
                    spacing: 16
                    BusySpinner { width: 16; height: 16 }
                    BusySpinner { width: 32; height: 32; color: Theme.palette.brand }
                    ValueSlider {
                        width: 200
                        from: 0
                        to: 100
                        value: 40
                        tint: Theme.palette.pink
                    }
                }
            }
        }
        GalleryEntry {
            name: "SymbolTabBar"
            SymbolTabBar {
                width: parent.width
                identifier: "gallery-tab"
                currentIndex: 1
                tabs: ListModel {
                    Component.onCompleted: {
                        append({key: "general", title: qsTr("General"), symbol: "gearshape"})
                        append({key: "account", title: qsTr("Account"), symbol: "person.crop.circle"})
                        append({key: "banks", title: qsTr("Banks"), symbol: "building.columns"})
                    }
                }
                onChosen: index => currentIndex = index
            }
        }
        GalleryEntry {
            name: "ConfettiOverlay"
            Item {
                width: parent.width
                height: 260
                clip: true
                ConfettiOverlay {
                    anchors.fill: parent
                    title: qsTr("Checked in!")
                    icon: "checkmark.seal.fill"
                    xpEarned: 20
                    coinsEarned: 5
                    displayTime: 3600000
                }
            }
        }
    }
}
