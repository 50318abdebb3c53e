import QtQuick

Text {
    textFormat: Text.PlainText
    font.pixelSize: 12
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    maximumLineCount: 1
    elide: Text.ElideRight
}
