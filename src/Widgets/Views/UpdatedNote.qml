import QtQuick

Text {
    objectName: "updated-note"
    textFormat: Text.PlainText
    font.pixelSize: 11
    maximumLineCount: 1
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
}
