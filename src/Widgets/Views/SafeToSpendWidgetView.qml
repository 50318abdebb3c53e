import QtQuick
import QtQuick.Layouts

// The per-day figure with its window and age, or the message why there is none.
Item {
    id: widget

    required property var face
    required property var palette
    required property bool redacted
    required property string symbolFont

    signal linkActivated(url link)

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: widget.linkActivated(widget.face.link)
    }

    Loader {
        anchors.fill: parent
        sourceComponent: widget.face.layout === "figures" ? figures : message
    }

    // The components below reach this file's ids, which the tools cannot resolve inside them:
    // Qt 6.4's Loader refuses bound components, so the file cannot declare them bound.
    // qmllint disable unqualified
    Component {
        id: message
        WidgetMessage {
            face: widget.face
            palette: widget.palette
            symbolFont: widget.symbolFont
        }
    }

    Component {
        id: figures
        ColumnLayout {
            spacing: 4
            // Heard as one text: what it is and, unless hidden, how much a day, and until when.
            Accessible.role: Accessible.StaticText
            Accessible.name: [widget.face.title]
                             .concat(widget.redacted ? [] : [widget.face.perDay + " "
                                                             + widget.face.aDay])
                             .concat(widget.face.hasWindowLabel ? [widget.face.windowLabel] : [])
                             .join(", ")
            Text {
                Accessible.ignored: true
                Layout.fillWidth: true
                text: widget.face.title
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                color: widget.palette.secondaryText
            }
            Item { Layout.fillHeight: true }
            SensitiveText {
                objectName: "safe-to-spend-per-day"
                Layout.fillWidth: true
                text: widget.face.perDay
                heardOnItsOwn: false
                redacted: widget.redacted
                redactionColor: widget.palette.fieldBorder
                font.pixelSize: 30
                font.weight: Font.Black
                minimumPixelSize: 15
                color: widget.palette.brand
            }
            Text {
                Accessible.ignored: true
                text: widget.face.aDay
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: widget.palette.secondaryText
            }
            Text {
                objectName: "safe-to-spend-window"
                Layout.fillWidth: true
                visible: widget.face.hasWindowLabel
                Accessible.ignored: true
                text: widget.face.windowLabel
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 12
                color: widget.palette.secondaryText
            }
            UpdatedNote {
                Layout.fillWidth: true
                text: widget.face.updatedNote
                color: widget.palette.secondaryText
            }
        }
    }
    // qmllint enable unqualified
}
