pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The panel of an open alert: the symbol, texts, the caller's items and the buttons, with the
// keys of the alert. The alert makes one each time it opens and takes it down as it closes.
FocusScope {
    id: panel

    required property Alert alert

    // The button that has the keyboard as the alert opens.
    property DialogButton safeButton: null

    // Gives the keyboard to the safe button, with its ring when `withRing`; an item of the
    // caller's that took it as the alert came (a field to type in) keeps it.
    function focusSafeButton(withRing: bool) {
        for (let i = 0; i < alert.content.length; ++i) {
            if (alert.content[i].activeFocus)
                return
        }
        safeButton?.forceActiveFocus(withRing ? Qt.TabFocusReason : Qt.PopupFocusReason)
    }

    implicitWidth: buttons.implicitWidth
    implicitHeight: column.implicitHeight
    // Takes the focus the open alert gets, so that its keys reach it.
    focus: true
    Keys.onReturnPressed: panel.alert.defaultAction?.triggered()
    Keys.onEnterPressed: panel.alert.defaultAction?.triggered()
    Keys.onEscapePressed: panel.alert.cancelAction?.triggered()

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 0

        Symbol {
            visible: panel.alert.symbol.length > 0
            name: panel.alert.symbol
            size: 30
            color: Theme.palette.brand
            Layout.bottomMargin: 12
            Accessible.ignored: true
        }
        Text {
            objectName: panel.alert.objectName + "-title"
            visible: panel.alert.title.length > 0
            text: panel.alert.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: panel.alert.objectName + "-message"
            visible: panel.alert.message.length > 0
            text: panel.alert.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            lineHeight: 1.15
            color: Theme.palette.text
            Layout.fillWidth: true
            Layout.topMargin: panel.alert.title.length > 0 ? 6 : 0
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ColumnLayout {
            id: extra

            spacing: 10
            Layout.fillWidth: true
            // Takes no room while nothing in it shows.
            Layout.topMargin: implicitHeight > 0 ? 14 : 0

            Component.onCompleted: {
                for (let i = 0; i < panel.alert.content.length; ++i)
                    panel.alert.content[i].parent = extra
            }
        }
        GridLayout {
            id: buttons

            // More than three buttons stand one above the other, Cancel last, as a row of
            // them would not fit the alert.
            columns: panel.alert.stacksButtons ? 1 : Math.max(1, panel.alert.arranged.length)
            columnSpacing: 8
            rowSpacing: 8
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: panel.alert.stacksButtons
            Layout.topMargin: 20

            Repeater {
                model: panel.alert.buttonFaces

                DialogButton {
                    id: button

                    // One of the alert's buttons.
                    required property var modelData

                    Layout.fillWidth: panel.alert.stacksButtons
                    objectName: modelData.objectName
                    text: modelData.title
                    isDefault: modelData.isDefault
                    isDestructive: modelData.isDestructive
                    onClicked: panel.alert.offered[button.modelData.offeredAt].triggered()
                    Component.onCompleted: {
                        if (modelData.isFocused)
                            panel.safeButton = button
                    }
                }
            }
        }
    }
}
