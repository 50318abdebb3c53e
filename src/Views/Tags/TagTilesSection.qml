pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The home screen's "Tags this month": a tile per tag used this month, at most eight, each with
// its net, out and in; a tile opens the tag in the inspector. With no tile to show the section
// draws nothing and takes no height, yet it stays in place so that it still reloads when the
// window becomes active or tag totals go stale (as a refresh of the home screen marks them).
Item {
    id: section

    // Tiles are 168 wide at the body text size and grow with the application's font.
    readonly property real tileWidth: 168 * Math.max(1, applicationText.height / bodyText.height)

    objectName: "tag-tiles-section"
    implicitHeight: shown.visible ? shown.implicitHeight : 0

    TagTotalsScreen {
        id: totals
    }

    Component.onCompleted: totals.load()

    DataChangeObserver {
        onTagTotalsStale: totals.load()
    }
    Connections {
        target: MacAppState
        function onIsActiveChanged() {
            if (MacAppState.isActive)
                totals.load()
        }
    }
    FontMetrics {
        id: applicationText
    }
    FontMetrics {
        id: bodyText
        font.pixelSize: 13
    }

    ColumnLayout {
        id: shown

        width: section.width
        visible: tiles.count > 0
        spacing: 14

        SectionHeader {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            title: qsTr("Tags this month")
        }
        CardRow {
            objectName: "tag-tiles"
            Layout.fillWidth: true
            sidePadding: 24
            spacing: 12

            Repeater {
                id: tiles
                model: totals.tiles

                delegate: TagLink {
                    id: tile

                    required property string id
                    required property string name
                    required property string outText
                    required property string inText
                    required property string netText
                    required property bool netIsNegative
                    required property string unconvertedText
                    required property string tileAccessibleText

                    // The model's role fills TagLink's tag.
                    objectName: "tag-tile-" + tile.id
                    surface: "home"
                    readonly property bool speaksForContent: true
                    Accessible.name: tile.tileAccessibleText
                    Accessible.description: qsTr("Opens the transactions with this tag")

                    // The link sizes its label to itself, from the label's implicit size: a
                    // size of the card's own would give way to the link's stale one when a
                    // refresh adds a line.
                    RaisedCard {
                        implicitWidth: section.tileWidth
                        implicitHeight: tileColumn.implicitHeight + 28
                        Accessible.ignored: true

                        ColumnLayout {
                            id: tileColumn
                            x: 14
                            y: 14
                            width: section.tileWidth - 28
                            spacing: 8

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 6
                                Symbol {
                                    name: "tag.fill"
                                    size: 11
                                    color: Theme.palette.brand
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: tile.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font.pixelSize: 11
                                    font.weight: Font.DemiBold
                                    color: Theme.palette.text
                                }
                            }
                            Text {
                                objectName: "tag-tile-net"
                                Layout.fillWidth: true
                                text: tile.netText
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 12
                                font.pixelSize: 17
                                font.weight: Font.Black
                                color: tile.netIsNegative ? Theme.palette.text
                                                          : Theme.palette.brand
                            }
                            // A positioner: the figures are made anew at each refresh, and a
                            // layout may leave the new ones where the first was put.
                            Column {
                                id: figures
                                Layout.fillWidth: true
                                spacing: 2
                                Repeater {
                                    model: [tile.outText, tile.inText, tile.unconvertedText]
                                    delegate: Text {
                                        required property int index
                                        required property string modelData

                                        objectName: "tag-tile-figure"
                                        width: figures.width
                                        visible: modelData.length > 0
                                        text: modelData
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        font.pixelSize: 10
                                        color: index === 2 ? Theme.palette.orange
                                                           : Theme.palette.secondaryText
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        Item {
            implicitHeight: 14
        }
    }
}
