pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The General tab of the settings window: appearance, language and, with full access, the
// display currency with its note; the lock and the widgets' amounts under "Privacy"; the help
// entries; the version line at the foot.
Item {
    id: tab

    // True only with full access: the currency row shows and the currency is loaded.
    property bool showsCurrency
    property ProfileViewModel profile

    objectName: "general-settings"

    GeneralSettingsModel {
        id: general
        showsCurrency: tab.showsCurrency
        profile: tab.profile
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14

        GridLayout {
            columns: 2
            columnSpacing: 12
            rowSpacing: 10

            Text {
                text: qsTr("Appearance")
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.text
                Accessible.ignored: true
            }
            PopUpPicker {
                objectName: "appearance-picker"
                entryName: "appearance-"
                model: general.appearanceOptions
                textRole: "text"
                valueRole: "value"
                currentIndex: general.appearanceIndex
                Accessible.name: qsTr("Appearance")
                onActivated: index => {
                    general.chooseAppearance(valueAt(index))
                    // What the box shows is the stored choice's to decide.
                    currentIndex = Qt.binding(() => general.appearanceIndex)
                }
            }

            Text {
                visible: tab.showsCurrency
                text: qsTr("Currency")
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.text
                Accessible.ignored: true
            }
            PopUpPicker {
                objectName: "currency-picker"
                visible: tab.showsCurrency
                enabled: !general.isCurrencyPending
                entryName: "currency-"
                model: general.currencyOptions
                textRole: "text"
                valueRole: "value"
                currentIndex: general.currencyIndex
                Accessible.name: qsTr("Currency")
                onActivated: index => {
                    general.pickCurrency(valueAt(index))
                    currentIndex = Qt.binding(() => general.currencyIndex)
                }
            }
        }

        LanguagePicker {}

        Text {
            objectName: "currency-conversion-note"
            Layout.fillWidth: true
            visible: tab.showsCurrency
            text: general.conversionNote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.palette.fieldBorder
        }

        SectionLabel {
            text: qsTr("Privacy")
        }

        // Follows the lock: a refused or cancelled prompt leaves it where it was.
        Switch {
            objectName: "lock-switch"
            Layout.fillWidth: true
            visible: general.lockToggle.isAvailable
            text: general.lockToggle.title
            font.pixelSize: 13
            palette.highlight: Theme.palette.brand
            checked: general.lockToggle.isOn
            onToggled: {
                general.lockToggle.set(checked)
                checked = Qt.binding(() => general.lockToggle.isOn)
            }
        }

        Switch {
            objectName: "widget-amounts-switch"
            Layout.fillWidth: true
            text: qsTr("Show amounts in widgets")
            font.pixelSize: 13
            palette.highlight: Theme.palette.brand
            checked: general.widgetShowsAmounts
            onToggled: general.widgetShowsAmounts = checked
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.palette.fieldBorder
        }

        HelpSettingsSection {
            Layout.fillWidth: true
        }

        Item {
            Layout.fillHeight: true
        }

        TextEdit {
            objectName: "settings-version"
            Layout.fillWidth: true
            horizontalAlignment: TextEdit.AlignHCenter
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            text: general.versionText
            textFormat: TextEdit.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
    }

    CurrencyNotChangedAlert {
        error: general.currencyError
        onDismissed: general.dismissCurrencyError()
    }
}
