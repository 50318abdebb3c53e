pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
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

    Label {
        objectName: "language-picker-title"
        text: qsTr("Language")
        color: Theme.palette.text
        Accessible.ignored: true
    }

    ComboBox {
        id: box

        objectName: "language-picker-box"
        model: choice.entries
        textRole: "text"
        valueRole: "tag"
        currentIndex: choice.selectedIndex
        Layout.minimumWidth: 180
        Accessible.name: qsTr("Language")

        delegate: ItemDelegate {
            required property var model
            required property int index

            objectName: "language-" + model.tag
            width: ListView.view.width
            text: model.text
            highlighted: box.highlightedIndex === index
            font.weight: box.currentIndex === index ? Font.DemiBold : Font.Normal
        }

        onActivated: index => {
            choice.choose(valueAt(index))
            // The click moved the box; what it shows is the stored choice's to decide.
            currentIndex = Qt.binding(() => choice.selectedIndex)
        }
    }
}
