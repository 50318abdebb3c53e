import QtQuick
import QtQuick.Layouts

// The foot of a large list: a rule, then what the list comes to, its caption at the start and
// its figure at the end, heard as one text. Shown only for a face that carries a total.
ColumnLayout {
    id: foot

    required property var face
    required property var palette
    required property bool redacted

    visible: foot.face.total !== undefined
    spacing: 10

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: foot.palette.fieldBorder
    }
    RowLayout {
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: [foot.face.totalCaption, foot.face.totalLabel].join(", ")
        Text {
            text: foot.face.totalCaption ?? ""
            Accessible.ignored: true
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: foot.palette.secondaryText
        }
        Item { Layout.fillWidth: true }
        SensitiveText {
            objectName: foot.objectName + "-amount"
            text: foot.face.total ?? ""
            spokenText: foot.face.totalLabel ?? ""
            heardOnItsOwn: false
            redacted: foot.redacted
            redactionColor: foot.palette.fieldBorder
            fontSizeMode: Text.FixedSize
            font.pixelSize: 15
            font.weight: Font.Black
            color: foot.palette.text
        }
    }
}
