import QtQuick
import QtQuick.Layouts
import Pelfin

// The "Financial Health" card's content: the gauge, the label pill and one row per component,
// each component's detail in the colour of its own score; the card's message while there is no
// score to show.
ColumnLayout {
    id: content

    required property InsightsScreen screen
    readonly property color tint: InsightRules.scoreTint(content.screen.healthScore)

    spacing: 20

    UnavailableState {
        objectName: "health-unavailable"
        Layout.fillWidth: true
        visible: !content.screen.hasHealth
        message: qsTr("Health score appears after your\nfirst bank sync.")
    }
    ScoreGauge {
        objectName: "health-gauge"
        Layout.alignment: Qt.AlignHCenter
        visible: content.screen.hasHealth
        score: content.screen.healthScore
    }
    Rectangle {
        objectName: "health-label-pill"
        Layout.alignment: Qt.AlignHCenter
        visible: content.screen.hasHealth
        radius: height / 2
        color: Qt.alpha(content.tint, 0.1)
        implicitWidth: pill.implicitWidth + 32
        implicitHeight: pill.implicitHeight + 16
        RowLayout {
            id: pill
            anchors.centerIn: parent
            spacing: 8
            Rectangle {
                implicitWidth: 8
                implicitHeight: 8
                radius: 4
                color: content.tint
            }
            Text {
                objectName: "health-label"
                text: content.screen.healthLabel
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: content.tint
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        visible: content.screen.hasHealth && content.screen.healthComponents.count > 0
        implicitHeight: 1
        color: Theme.palette.fieldBorder
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: content.screen.hasHealth && content.screen.healthComponents.count > 0
        spacing: 12
        Repeater {
            model: content.screen.healthComponents
            delegate: RowLayout {
                id: component
                required property string label
                required property string detail
                required property real score
                objectName: "health-component"
                Layout.fillWidth: true
                // The label whole; the sentence beside it wraps in the room left.
                spacing: 12
                Text {
                    Layout.alignment: Qt.AlignTop
                    text: component.label
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: Theme.palette.text
                }
                Text {
                    objectName: "health-component-detail"
                    Layout.fillWidth: true
                    text: component.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: InsightRules.scoreTint(component.score)
                }
            }
        }
    }
}
