import QtQuick.Controls

// An item of a pushed screen's title bar: its text at 15 points with 6 points on either side.
// For a symbol, give it a ToolbarIcon as its content item.
ToolButton {
    font.pixelSize: 15
    leftPadding: 6
    rightPadding: 6
}
