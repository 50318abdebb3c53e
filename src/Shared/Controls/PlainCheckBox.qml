import QtQuick
import QtQuick.Controls

// The check box of both deliverables with its text shown as written: a rounded box that fills
// with the palette's highlight (the accent unless the caller tints it) and a white mark when
// checked, a dash when partly checked, and an outline in the mid shade when clear.
CheckBox {
    id: control

    // The style keeps a palette of its own for check boxes, radio buttons and switches, which
    // does not follow the application's: these take the application's colours, and a caller
    // still tints one with its own palette.highlight.
    SystemPalette {
        id: application
    }
    palette.base: application.base
    palette.button: application.button
    palette.mid: application.mid
    palette.highlight: application.highlight
    palette.highlightedText: application.highlightedText
    palette.windowText: application.windowText
    palette.text: application.text
    palette.light: application.light
    palette.midlight: application.midlight

    indicator: Rectangle {
        objectName: "check-box-box"
        implicitWidth: 16
        implicitHeight: 16
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding
                                            : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 4
        antialiasing: true
        color: control.checkState === Qt.Unchecked ? control.palette.base
                                                   : control.palette.highlight
        border.width: control.visualFocus ? 2 : control.checkState === Qt.Unchecked ? 1 : 0
        border.color: control.visualFocus ? Qt.lighter(control.palette.highlight, 1.3)
                                          : control.palette.mid
        opacity: control.enabled ? 1 : 0.45

        // The mark: a short and a long stroke meeting at the bottom, drawn as two bars.
        Item {
            visible: control.checkState === Qt.Checked
            anchors.fill: parent

            Rectangle {
                x: 3
                y: 8
                width: 5
                height: 2
                radius: 1
                rotation: 45
                transformOrigin: Item.Right
                antialiasing: true
                color: control.palette.highlightedText
            }
            Rectangle {
                x: 6.3
                y: 8
                width: 8
                height: 2
                radius: 1
                rotation: -50
                transformOrigin: Item.Left
                antialiasing: true
                color: control.palette.highlightedText
            }
        }
        Rectangle {
            visible: control.checkState === Qt.PartiallyChecked
            anchors.centerIn: parent
            width: 8
            height: 2
            radius: 1
            color: control.palette.highlightedText
        }
    }
    contentItem: IndicatedText {
        button: control
    }
}
