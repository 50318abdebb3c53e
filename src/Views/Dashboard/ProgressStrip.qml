pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Pelfin

// The game card of the home screen: the level, the XP and the way to the next level, the coin
// wallet as a pill that opens the store, the streak and the badges earned. A click on the card
// asks for the rewards, a click on the pill for the store and nothing else.
Item {
    id: strip

    required property ProgressStripModel progress

    signal rewardsRequested()
    signal storeRequested()

    objectName: "progress-strip-card"
    implicitHeight: content.implicitHeight + 6
    // The card's texts are heard once, as the name of what opens it; the coins are the store
    // button's own name.
    readonly property bool speaksForContent: true

    component StatBlock: ColumnLayout {
        id: stat

        property string symbol
        property color tint
        property string figure
        property string label

        spacing: 2
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 3
            Symbol {
                name: stat.symbol
                size: 12
                color: stat.tint
            }
            Text {
                objectName: "progress-stat-value"
                text: stat.figure
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.weight: Font.Bold
                color: Theme.palette.text
            }
        }
        Text {
            objectName: "progress-stat-label"
            Layout.alignment: Qt.AlignHCenter
            text: stat.label
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
    }

    // The card's fill: the indigo tint fading across it from the top-leading corner.
    ClippedShape {
        id: fill

        anchors.fill: parent
        readonly property real r: 20

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: fill.width
                y2: fill.height
                GradientStop {
                    position: 0
                    color: Qt.tint(Theme.palette.fieldFill,
                                   Qt.rgba(Theme.palette.indigo.r, Theme.palette.indigo.g,
                                           Theme.palette.indigo.b, 0.18))
                }
                GradientStop {
                    position: 1
                    color: Theme.palette.fieldFill
                }
            }
            startX: fill.r
            startY: 0
            PathLine { x: fill.width - fill.r; y: 0 }
            PathArc { x: fill.width; y: fill.r; radiusX: fill.r; radiusY: fill.r }
            PathLine { x: fill.width; y: fill.height - fill.r }
            PathArc { x: fill.width - fill.r; y: fill.height; radiusX: fill.r; radiusY: fill.r }
            PathLine { x: fill.r; y: fill.height }
            PathArc { x: 0; y: fill.height - fill.r; radiusX: fill.r; radiusY: fill.r }
            PathLine { x: 0; y: fill.r }
            PathArc { x: fill.r; y: 0; radiusX: fill.r; radiusY: fill.r }
        }
    }
    CardGlow {
        anchors.fill: parent
        cornerRadius: fill.r
        tint: Theme.palette.indigo
        diameter: 140
        blur: 28
        strength: 0.12
        centre: Qt.point(strip.width / 2 + 80, strip.height / 2 - 20)
    }
    HoverHighlight {
        cornerRadius: 20
    }
    TapArea {
        objectName: "progress-strip-button"
        name: SpokenText.list([
            qsTr("Rewards"), strip.progress.levelName, strip.progress.scoreText,
            strip.progress.isMaxLevel ? qsTr("Max level") : strip.progress.nextLevelSpoken,
            strip.progress.streakText + " " + qsTr("streak"),
            strip.progress.earnedBadges > 0
                    ? strip.progress.earnedBadges + " " + strip.progress.badgesLabel : ""
        ])
        onActivated: strip.rewardsRequested()
    }

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 20
        spacing: 16

        ColumnLayout {
            id: levelColumn

            Layout.alignment: Qt.AlignTop
            Layout.bottomMargin: 14
            spacing: 8

            RowLayout {
                spacing: 4
                Symbol {
                    name: "star.fill"
                    size: 11
                    color: Theme.palette.indigo
                }
                Text {
                    objectName: "progress-level-name"
                    text: strip.progress.levelName
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: Theme.palette.indigo
                }
            }
            Text {
                objectName: "progress-score"
                text: strip.progress.scoreText
                textFormat: Text.PlainText
                font.pixelSize: 24
                font.weight: Font.ExtraBold
                font.letterSpacing: -0.5
                color: Theme.palette.text
            }
            Text {
                objectName: "progress-max-level"
                visible: strip.progress.isMaxLevel
                text: qsTr("Max level")
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: Theme.palette.indigo
            }
            Item {
                objectName: "progress-level-bar"
                visible: !strip.progress.isMaxLevel
                implicitWidth: 120
                implicitHeight: 5
                Layout.maximumWidth: 120
                Layout.fillWidth: true

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.palette.fieldBorder
                }
                Rectangle {
                    objectName: "progress-level-bar-fill"
                    width: parent.width * strip.progress.barFraction
                    height: parent.height
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.palette.indigo }
                        GradientStop { position: 1; color: Theme.palette.purple }
                    }
                }
            }
            Text {
                objectName: "progress-next-level"
                visible: text.length > 0
                text: strip.progress.nextLevelLine
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            AbstractButton {
                objectName: "progress-coins-pill"
                leftPadding: 10
                rightPadding: 10
                topPadding: 6
                bottomPadding: 6
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                readonly property bool speaksForContent: true
                Accessible.name: strip.progress.coinsText
                onClicked: strip.storeRequested()

                background: Rectangle {
                    radius: height / 2
                    color: Qt.rgba(Theme.palette.warning.r, Theme.palette.warning.g,
                                   Theme.palette.warning.b, 0.1)
                    border.width: 1
                    border.color: Qt.rgba(Theme.palette.warning.r, Theme.palette.warning.g,
                                          Theme.palette.warning.b, 0.25)
                }
                contentItem: RowLayout {
                    spacing: 5
                    Symbol {
                        name: "bitcoinsign.circle.fill"
                        size: 13
                        color: Theme.palette.warning
                    }
                    Text {
                        objectName: "progress-coins"
                        text: strip.progress.coinsText
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    Symbol {
                        name: "chevron.right"
                        size: 10
                        font.weight: Font.DemiBold
                        color: Theme.palette.secondaryText
                        opacity: 0.6
                    }
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: 10
            StatBlock {
                objectName: "progress-streak"
                symbol: "flame.fill"
                tint: Theme.palette.warning
                figure: strip.progress.streakText
                label: qsTr("streak")
            }
            StatBlock {
                objectName: "progress-badges"
                visible: strip.progress.earnedBadges > 0
                symbol: "medal.fill"
                tint: Theme.palette.indigo
                figure: String(strip.progress.earnedBadges)
                label: strip.progress.badgesLabel
            }
        }
        Symbol {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron.right"
            size: 13
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
            opacity: 0.5
        }
    }
}
