import QtQuick.Controls

// The style's switch with its text shown as written.
Switch {
    id: control

    contentItem: IndicatedText {
        button: control
    }
}
