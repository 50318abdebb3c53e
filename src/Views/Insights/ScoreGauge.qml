import QtQuick
import QtQuick.Layouts
import Pelfin

// The financial-health dial: a 270° track open at the bottom, the score's share of it drawn from
// red through amber to green, and the score's whole number in the middle. The arc grows from
// empty to the score once, with a spring, when the gauge is first shown.
Item {
    id: gauge

    // Out of 100. A score no whole number stands for shows 0 and draws no arc.
    property real score
    // Turns true once, when the gauge is first shown; the arc grows then.
    property bool animated: false
    // How much of the score the arc shows while it grows, from 0 to 1.
    property real growth: animated ? 1 : 0
    readonly property bool speaksForContent: true

    objectName: "score-gauge"
    implicitWidth: 180
    implicitHeight: 180
    Accessible.role: Accessible.Chart
    Accessible.name: qsTr("%1 out of 100").arg(FigureText.wholeNumber(gauge.score))
    Component.onCompleted: animated = true

    // A spring that responds in 1.2 s, damped to 0.8 of critical. SpringAnimation steps every
    // 16 ms with v += spring × offset − damping × v, so spring = 0.016 ω² and
    // damping = 0.016 × 2 × 0.8 × ω, with ω = 2π / 1.2 s.
    Behavior on growth {
        SpringAnimation {
            spring: 0.44
            damping: 0.134
            epsilon: 0.001
        }
    }

    GaugeArc {
        id: arc

        objectName: "score-gauge-arc"
        anchors.fill: parent
        lineWidth: 14
        trackColor: Theme.palette.fieldBorder
        score: gauge.score * gauge.growth
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 2

        Text {
            objectName: "score-gauge-value"
            Layout.alignment: Qt.AlignHCenter
            text: FigureText.wholeNumber(gauge.score)
            textFormat: Text.PlainText
            font.pixelSize: 42
            font.weight: Font.Black
            font.letterSpacing: -1
            color: Theme.palette.text
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("/ 100")
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
    }
}
