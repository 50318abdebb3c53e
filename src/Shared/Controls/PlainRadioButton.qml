import QtQuick.Controls

// The style's radio button with its text shown as written.
RadioButton {
    id: control

    contentItem: IndicatedText {
        button: control
    }
}
