import QtQuick.Controls

// The style's check box with its text shown as written.
CheckBox {
    id: control

    contentItem: IndicatedText {
        button: control
    }
}
