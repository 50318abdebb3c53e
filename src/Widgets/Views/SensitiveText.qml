import QtQuick

// A privacy-sensitive text: drawn as a blank bar while the widget is redacted, so that a sample
// or a locked session shows no figure.
Text {
    id: sensitive

    property bool redacted: false
    property color redactionColor: "gray"
    property string spokenText: text
    // False inside an element that says it among its other texts, so that it is not heard twice.
    property bool heardOnItsOwn: true

    textFormat: Text.PlainText
    maximumLineCount: 1
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    opacity: 1
    Accessible.name: redacted ? "" : spokenText
    Accessible.ignored: !heardOnItsOwn

    Rectangle {
        visible: sensitive.redacted
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(24, Math.min(sensitive.width, sensitive.contentWidth))
        height: sensitive.font.pixelSize * 0.8
        radius: height / 2
        color: sensitive.redactionColor
    }

    states: State {
        when: sensitive.redacted
        PropertyChanges { sensitive.color: "transparent" }
    }
}
