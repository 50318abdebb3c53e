import QtQuick
import QtQuick.Layouts
import Pelfin

// How much the user can spend today, the sentence that explains it, and the ways into the
// breakdown (the whole figure area) and into the settings (the icon beside the title).
Item {
    id: card

    required property DailyInsightCards daily

    signal breakdownRequested()
    signal settingsRequested()

    objectName: "safe-to-spend-card"
    implicitWidth: surface.implicitWidth + 48
    implicitHeight: surface.implicitHeight

    RaisedCard {
        id: surface

        x: 24
        width: card.width - 48
        height: card.height
        cornerRadius: 20
        implicitWidth: column.implicitWidth + 40
        implicitHeight: column.implicitHeight + 40

        ColumnLayout {
            id: column

            x: 20
            y: 20
            width: surface.width - 40
            spacing: 6

            RowLayout {
                Layout.fillWidth: true

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Safe to spend today")
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 0.8
                    color: Theme.palette.secondaryText
                }
                Item {
                    id: settingsButton

                    objectName: "safe-to-spend-settings-button"
                    implicitWidth: 32
                    implicitHeight: 32
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Safe to spend settings")
                    Accessible.onPressAction: card.settingsRequested()
                    Keys.onSpacePressed: card.settingsRequested()
                    Keys.onReturnPressed: card.settingsRequested()

                    Symbol {
                        anchors.centerIn: parent
                        name: "slider.horizontal.3"
                        size: 14
                        color: Theme.palette.secondaryText
                    }
                    FocusRing {
                        shown: settingsButton.activeFocus
                    }
                    // The button is its own stop for Tab: the pointer's tap only.
                    TapHandler {
                        onTapped: card.settingsRequested()
                    }
                }
            }
            Item {
                id: figure

                readonly property bool speaksForContent: true

                objectName: "safe-to-spend-figure"
                Layout.fillWidth: true
                implicitWidth: figureColumn.implicitWidth
                implicitHeight: figureColumn.implicitHeight
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: card.daily.spokenFigure
                Accessible.description: qsTr("Shows how this is worked out")
                Accessible.onPressAction: card.breakdownRequested()
                Keys.onSpacePressed: card.breakdownRequested()
                Keys.onReturnPressed: card.breakdownRequested()

                ColumnLayout {
                    id: figureColumn

                    width: figure.width
                    spacing: 6

                    Text {
                        objectName: "safe-to-spend-amount"
                        Layout.fillWidth: true
                        text: card.daily.perDayText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 33
                        font.weight: Font.Black
                        font.letterSpacing: -1
                        color: Theme.palette.brand
                    }
                    Text {
                        objectName: "safe-to-spend-sentence"
                        Layout.fillWidth: true
                        text: card.daily.sentence
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: Theme.palette.secondaryText
                    }
                    RowLayout {
                        Layout.topMargin: 4
                        spacing: 4

                        Text {
                            text: qsTr("How this is worked out")
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.palette.brand
                        }
                        Symbol {
                            name: "chevron.right"
                            size: 11
                            color: Theme.palette.brand
                        }
                    }
                }
                HoverHighlight {
                    anchors.fill: parent
                    cornerRadius: 0
                }
                // The keyboard's only: a click that opened the breakdown gets the focus back
                // as the breakdown closes, without a ring.
                FocusRing {
                    shown: figure.activeFocus && KeyboardFocus.item === figure
                }
                TapHandler {
                    onTapped: card.breakdownRequested()
                }
            }
        }
    }
}
