pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// Where the user chooses the interface language: the system's, English or Spanish. It shows the
// stored choice and hands a pick to the language sync, which stores it; the box follows the
// stored choice, never its own click, and every window switches language at once.
RowLayout {
    id: picker

    objectName: "language-picker"
    spacing: 12

    LanguagePickerModel {
        id: choice
    }

    // Takes the row's room where the row is given more, so the box sits at its trailing end.
    Text {
        objectName: "language-picker-title"
        Layout.fillWidth: true
        text: qsTr("Language")
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.palette.text
        Accessible.ignored: true
    }

    PopUpPicker {
        id: box

        objectName: "language-picker-box"
        entryName: "language-"
        model: choice.entries
        textRole: "text"
        valueRole: "tag"
        currentIndex: choice.selectedIndex
        label: qsTr("Language")

        onActivated: index => {
            choice.choose(valueAt(index))
            // The click moved the box; what it shows is the stored choice's to decide.
            currentIndex = Qt.binding(() => choice.selectedIndex)
        }
    }
}
