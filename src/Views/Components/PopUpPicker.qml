pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pelfin

// The kit's pop-up picker: the chosen entry on a rounded, filled box with up and down chevrons,
// as wide as its longest entry in the language shown. It opens a list in the look of the
// window's menus, the chosen entry checked. Give it a model with `textRole` and `valueRole`; its
// rows are found by `entryName` followed by their value. The open list has the keyboard on the
// highlighted row: the arrows, Home, End and the first letters move it, Return or Space takes it,
// Escape closes the list, and the keyboard goes back to the box. A screen reader hears the box by
// its label and value ("Appearance, System"), the list as a dialog named by the label and each
// row the keys move to.
ComboBox {
    id: box

    // What the box chooses ("Appearance"), for a screen reader.
    property string label
    // What a row's objectName starts with.
    property string entryName
    // The width of the longest entry's text, measured again whenever the entries change (also
    // their texts alone, as a change of language makes them).
    property real widestText: 0

    function measure() {
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, metrics.advanceWidth(textAt(i)))
        widestText = Math.ceil(widest)
    }

    implicitWidth: widestText + leftPadding + rightPadding
    implicitHeight: 28
    leftPadding: 10
    rightPadding: 10 + indicator.width + spacing
    spacing: 8
    font.pixelSize: 13
    Accessible.name: SpokenText.list([label, displayText])
    onCountChanged: measure()
    onFontChanged: measure()
    Component.onCompleted: measure()

    FontMetrics {
        id: metrics

        font: box.font
    }
    Connections {
        function onDataChanged() {
            box.measure()
        }

        target: box.model
        ignoreUnknownSignals: true
    }

    background: Rectangle {
        radius: 7
        antialiasing: true
        color: box.down ? Theme.palette.fieldBorder : Theme.palette.fieldFill
        border.color: Theme.palette.fieldBorder

        FocusRing {
            shown: box.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: Text {
        text: box.displayText
        textFormat: Text.PlainText
        font: box.font
        color: Theme.palette.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Symbol {
        x: box.width - width - 10
        y: (box.height - height) / 2
        name: "chevron.up.chevron.down"
        size: 13
        color: Theme.palette.secondaryText
    }
    delegate: T.ItemDelegate {
        id: row

        required property var model
        required property int index

        objectName: box.entryName + model[box.valueRole]
        width: ListView.view.width
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        // The text stands where the box shows it, the check mark where its chevrons are.
        leftPadding: 10
        rightPadding: 10
        topPadding: 5
        bottomPadding: 5
        text: model[box.textRole]
        font: box.font
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
        Accessible.selectable: true
        Accessible.selected: highlighted
        // A box that goes while its list is open closes the list, then destroys the rows still in
        // it (see the list's model below). Hidden first, while whole, a row has nothing to show as
        // it goes.
        Component.onDestruction: visible = false

        background: MenuRowBackground {
            lit: row.highlighted || row.down
        }
        contentItem: EntryLabel {
            text: row.text
            font: row.font
            isChosen: box.currentIndex === row.index
        }
    }
    popup: KeyboardPopup {
        title: box.label
        y: box.height + 4
        width: box.width
        topPadding: 4
        bottomPadding: 4
        leftPadding: 0
        rightPadding: 0

        background: PopupSurface {}
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // The rows stand in the list only while it shows, and go back to the box as the list
            // closes. The box destroys the rows it still holds when it goes, and a row destroyed
            // inside the hidden list becomes shown as it leaves it, half destroyed: a screen
            // reader told so asks the row for its role and state and brings the application down.
            model: box.popup.visible ? box.delegateModel : null
            // The highlighted row is the list's current one, which holds the focus within it.
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            focus: true
            // The box moves the highlight as it does while the keyboard is on the box itself.
            Keys.forwardTo: [box]
        }
    }

    // A row's text where the box shows it, and the check mark of the chosen row where the box's
    // chevrons are.
    component EntryLabel: Item {
        id: label

        property string text
        property font font
        property bool isChosen

        implicitHeight: title.implicitHeight

        Text {
            id: title

            width: label.width - check.width - box.spacing
            text: label.text
            textFormat: Text.PlainText
            font: label.font
            elide: Text.ElideRight
            color: Theme.palette.text
        }
        Symbol {
            id: check

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: label.isChosen
            name: "checkmark"
            size: 13
            color: Theme.palette.brand
        }
    }
}
