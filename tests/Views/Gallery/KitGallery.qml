import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Every component of the interface kit on one page, with example values, for a person to look
// at in each appearance and language. The example texts stand for what a screen would hand the
// components and stay as written; the components' own texts follow the language.
Rectangle {
    id: gallery

    width: 1240
    height: 1500
    color: Theme.palette.surface

    component Entry: ColumnLayout {
        property string name
        default property alias content: holder.data

        spacing: 6
        Layout.preferredWidth: 380
        Layout.alignment: Qt.AlignTop

        Text {
            text: parent.name
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
        }
        Item {
            id: holder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 24
        columns: 3
        columnSpacing: 24
        rowSpacing: 20

        Entry {
            name: "BackButton"
            Row {
                spacing: 16
                BackButton {}
                BackButton { objectName: "gallery-cancel"; title: "Cancel" }
            }
        }
        Entry {
            name: "AppTextField"
            AppTextField {
                width: parent.width
                label: "Amount"
                prefix: "$"
                text: "12.50"
                error: "Enter an amount above zero."
            }
        }
        Entry {
            name: "AppSecureField"
            AppSecureField {
                width: parent.width
                label: "Password"
                placeholder: "At least 8 characters"
            }
        }
        Entry {
            name: "Banner"
            Column {
                width: parent.width
                spacing: 6
                Banner { width: parent.width; message: "Saved."; tone: BannerTone.Success }
                Banner { width: parent.width; message: "Syncing…"; tone: BannerTone.Pending }
                Banner {
                    width: parent.width
                    message: "Your bank asked us to reconnect."
                    tone: BannerTone.Info
                    dismissAction: () => {}
                }
                ErrorBanner { width: parent.width; message: "Couldn't save that change." }
            }
        }
        Entry {
            name: "DatePicker · TextLink"
            Column {
                width: parent.width
                spacing: 8
                DatePicker { width: parent.width; label: "Due date"; date: new Date(2025, 2, 14) }
                TextLink { text: "Resend code" }
            }
        }
        Entry {
            name: "GlassSegmentedPicker"
            GlassSegmentedPicker {
                width: parent.width
                options: ListModel {
                    ListElement { value: "week"; title: "Week" }
                    ListElement { value: "month"; title: "Month" }
                    ListElement { value: "year"; title: "Year" }
                }
                selection: "month"
                label: "Period"
                identifier: "period-picker"
            }
        }
        Entry {
            name: "LanguagePicker · PageDots"
            Column {
                spacing: 12
                LanguagePicker {}
                PageDots { count: 5; selection: 2 }
            }
        }
        Entry {
            name: "CategoryPicker"
            CategoryPicker {
                width: parent.width
                height: 220
                clip: true
                selection: "Groceries"
            }
        }
        Entry {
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
                            model: ["Groceries", "Weekly", "Shared", "Work trip"]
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
        Entry {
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
        Entry {
            name: "LockedFeatureCard"
            LockedFeatureCard {
                width: parent.width
                perk: "cashflow_forecast_7d"
                message: "See where your balance is heading this week."
            }
        }
        Entry {
            name: "SuggestionTiles"
            SuggestionTiles {
                width: parent.width
                title: "Suggestions"
                SuggestionTile {
                    title: "Set a dining budget"
                    detail: "You spent $412 eating out last month."
                    action: "Create budget"
                }
                SuggestionTile {
                    icon: "flame.fill"
                    title: "Keep your streak"
                    detail: "Check in today to reach 7 days."
                    action: "Check in"
                }
            }
        }
        Entry {
            name: "BankConnectBenefits"
            BankConnectBenefits { width: parent.width; compact: true }
        }
        Entry {
            name: "OffboardedStateView"
            OffboardedStateView { width: parent.width }
        }
        Entry {
            name: "ConfettiOverlay"
            Item {
                width: parent.width
                height: 260
                clip: true
                ConfettiOverlay {
                    anchors.fill: parent
                    title: "Checked in!"
                    icon: "checkmark.seal.fill"
                    xpEarned: 20
                    coinsEarned: 5
                    displayTime: 3600000
                }
            }
        }
    }
}
