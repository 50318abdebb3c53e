pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The main call to action of a screen: a filled button at the large size, with a text or a
// symbol and a text. While `busy` it ignores clicks and shows a spinner over its label. The
// button is a child of this item so that being busy adds to whatever disables the caller's
// container or the caller itself (`enabled`) instead of replacing it.
Item {
    id: action

    property alias text: button.text
    property alias font: button.font
    // The symbol before the text; none when empty.
    property string symbol
    // Honoured only when it is the danger colour; see PrimaryActionStyle.
    property color tint: Theme.palette.brand
    // What assistive technology reads; the text unless the text says it differently.
    property string accessibleName: text
    // The action is running.
    property bool busy: false
    // Whether a click would run the action now.
    readonly property bool interactive: button.enabled

    signal clicked()

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    Accessible.ignored: true

    Button {
        id: button

        anchors.fill: parent
        enabled: !action.busy
        leftPadding: 20
        rightPadding: 20
        topPadding: 14
        bottomPadding: 14
        font.pixelSize: 17
        font.weight: Font.DemiBold
        Accessible.name: action.accessibleName
        Accessible.description: action.busy ? qsTr("In progress") : ""

        background: Item {
            implicitHeight: 50

            Rectangle {
                anchors.fill: parent
                radius: 12
                color: PrimaryActionStyle.fill(action.tint)
                opacity: !button.enabled ? 0.45 : button.down ? 0.8 : 1
            }
            FocusRing {
                shown: button.visualFocus
                cornerRadius: 12
            }
        }
        contentItem: ActionLabel {}

        onClicked: action.clicked()
    }

    BusySpinner {
        objectName: "primary-action-spinner"
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: action.busy
        running: action.busy
        color: "white"
    }

    // The symbol and the text, centred; the text elides when the button is narrower.
    component ActionLabel: Item {
        id: label

        readonly property bool hasSymbol: action.symbol.length > 0
        readonly property real symbolWidth: hasSymbol ? glyph.implicitWidth + row.spacing : 0

        // From the implicit sizes only, so the button's size never depends on its elision.
        implicitWidth: symbolWidth + title.implicitWidth
        implicitHeight: Math.max(glyph.implicitHeight, title.implicitHeight)
        opacity: button.enabled ? 1 : 0.7

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Symbol {
                id: glyph

                visible: label.hasSymbol
                anchors.verticalCenter: parent.verticalCenter
                name: action.symbol
                size: button.font.pixelSize
                color: "white"
            }
            Text {
                id: title

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.availableWidth - label.symbolWidth)
                text: button.text
                textFormat: Text.PlainText
                font: button.font
                color: "white"
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
