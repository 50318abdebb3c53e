pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin
import PelfinControls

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

    // A row of a group: its label at the leading edge, its control at the trailing one.
    component FormRow: RowLayout {
        id: formRow

        property string label

        Layout.fillWidth: true
        Layout.minimumHeight: 34
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: formRow.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            color: Theme.palette.text
            Accessible.ignored: true
        }
    }

    component RowDivider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.palette.fieldBorder
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14

        SettingsFormSection {
            FormRow {
                label: qsTr("Appearance")
                PopUpPicker {
                    objectName: "appearance-picker"
                    entryName: "appearance-"
                    model: general.appearanceOptions
                    textRole: "text"
                    valueRole: "key"
                    currentIndex: general.appearanceIndex
                    label: qsTr("Appearance")
                    onActivated: index => {
                        general.chooseAppearance(valueAt(index))
                        // What the box shows is the stored choice's to decide.
                        currentIndex = Qt.binding(() => general.appearanceIndex)
                    }
                }
            }
            RowDivider {}
            LanguagePicker {
                Layout.fillWidth: true
                Layout.minimumHeight: 34
            }
            RowDivider {
                visible: tab.showsCurrency
            }
            FormRow {
                visible: tab.showsCurrency
                label: qsTr("Currency")
                PopUpPicker {
                    objectName: "currency-picker"
                    enabled: !general.isCurrencyPending
                    entryName: "currency-"
                    model: general.currencyOptions
                    textRole: "text"
                    valueRole: "key"
                    currentIndex: general.currencyIndex
                    label: qsTr("Currency")
                    onActivated: index => {
                        general.pickCurrency(valueAt(index))
                        currentIndex = Qt.binding(() => general.currencyIndex)
                    }
                }
            }
        }
        Text {
            objectName: "currency-conversion-note"
            Layout.fillWidth: true
            Layout.topMargin: -8
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            visible: tab.showsCurrency
            text: general.conversionNote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }

        SettingsFormSection {
            title: qsTr("Privacy")

            // Follows the lock: a refused or cancelled prompt leaves it where it was.
            FormRow {
                visible: general.lockToggle.isAvailable
                label: general.lockToggle.title
                PlainSwitch {
                    objectName: "lock-switch"
                    palette.highlight: Theme.palette.brand
                    checked: general.lockToggle.isOn
                    Accessible.name: general.lockToggle.title
                    onToggled: {
                        general.lockToggle.set(checked)
                        checked = Qt.binding(() => general.lockToggle.isOn)
                    }
                }
            }
            RowDivider {
                visible: general.lockToggle.isAvailable
            }
            FormRow {
                label: qsTr("Show amounts in widgets")
                PlainSwitch {
                    objectName: "widget-amounts-switch"
                    palette.highlight: Theme.palette.brand
                    checked: general.widgetShowsAmounts
                    Accessible.name: qsTr("Show amounts in widgets")
                    onToggled: general.widgetShowsAmounts = checked
                }
            }
        }

        HelpSettingsSection {}

        Item {
            Layout.fillHeight: true
        }

        TextEdit {
            objectName: "settings-version"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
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
