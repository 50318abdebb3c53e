import QtQuick
import Pelfin

// A count of coins in an amber capsule: the coin symbol and a text that names the count, heard
// once, as that text.
Capsule {
    tint: Theme.palette.warning
    textColor: Theme.palette.text
    symbol: "bitcoinsign.circle.fill"
    symbolSize: 14
    spacing: 6
    fontSize: 12
    fillOpacity: 0.1
    horizontalInset: 12
    verticalInset: 5
}
