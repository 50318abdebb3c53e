import QtQuick
import QtTest

// Draws the four intro pictures (illustrations of the application's screens, no real data) in
// the light and the dark appearance, and writes them as 1200 × 820 PNGs next to the intro's QML
// (<name>.png and <name>Dark.png). They show the window's content only: the intro draws the
// window's frame around them. Regenerate from the repository root:
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software /usr/lib/qt6/bin/qmltestrunner -input tools/intro-pictures
TestCase {
    id: run

    name: "IntroPictures"
    when: windowShown
    width: 1200
    height: 820

    readonly property string outputDirectory: Qt.resolvedUrl("../../src/Views/Onboarding/images/")
            .toString().replace("file://", "")

    // The appearance the pictures are drawn in now.
    property bool dark: false

    readonly property color green: "#2ECC8F"
    readonly property color greenDeep: "#238654"
    readonly property color orange: "#F39C3D"
    readonly property color red: "#E5484D"
    readonly property color blue: "#3D8BF3"
    readonly property color purple: "#9B6CF0"
    readonly property color ink: dark ? "#D9FFFFFF" : "#D9000000"
    readonly property color page: dark ? "#1E1E1E" : "white"
    readonly property color card: dark ? "#262628" : "white"
    readonly property color line: dark ? "#38383B" : "#E4E5E7"
    readonly property color fill: dark ? "#2E2E31" : "#F4F5F6"
    // Stand-ins for titles, and the sidebar's unselected icons.
    readonly property color strongBar: dark ? "#4A4A4E" : "#D3D5D9"
    readonly property color quietIcon: dark ? "#434347" : "#C9CBCF"
    readonly property color selectedTitle: dark ? "#5FD3A5" : greenDeep

    // A grey stand-in for a line of text.
    component Bar: Rectangle {
        height: 12
        radius: 6
        color: run.line
    }
    component Card: Rectangle {
        radius: 14
        color: run.card
        border.color: run.line
        border.width: 1
    }
    // In the application's own typeface, as the figures of the window around the picture are.
    component Money: Text {
        color: run.ink
        font.family: "Inter"
        font.weight: Font.Bold
    }
    component Progress: Item {
        property real value: 0.5
        property color tint: run.green
        height: 12
        Rectangle { anchors.fill: parent; radius: 6; color: run.fill }
        Rectangle {
            width: parent.width * Math.min(1, parent.value)
            height: parent.height
            radius: 6
            color: parent.tint
        }
    }
    // The application's window: a sidebar of sections, one of them selected, and the content.
    component Mockup: Rectangle {
        property int selected: 0
        default property alias content: area.data

        width: 1200
        height: 820
        color: run.page

        Rectangle {
            id: sidebar
            width: 230
            height: parent.height
            color: run.fill
            Column {
                x: 14; y: 78; spacing: 6
                Repeater {
                    model: [90, 120, 70, 100, 84, 110]
                    Rectangle {
                        required property int index
                        required property int modelData
                        width: 202; height: 40; radius: 9
                        color: index === sidebar.parent.selected ? Qt.rgba(0.18, 0.8, 0.56, 0.16) : "transparent"
                        Rectangle {
                            x: 12; anchors.verticalCenter: parent.verticalCenter
                            width: 20; height: 20; radius: 6
                            color: index === sidebar.parent.selected ? run.green : run.quietIcon
                        }
                        Rectangle {
                            x: 44; anchors.verticalCenter: parent.verticalCenter
                            width: modelData; height: 11; radius: 5.5
                            color: index === sidebar.parent.selected ? run.selectedTitle : run.strongBar
                        }
                    }
                }
            }
        }
        Rectangle { x: 230; width: 1; height: parent.height; color: run.line }
        Item {
            id: area
            x: 231
            width: parent.width - 231
            height: parent.height
        }
    }

    // Safe to spend: the day's amount over what the bills and budgets leave.
    Component {
        id: safeToSpend
        Mockup {
            selected: 0
            Bar { x: 60; y: 56; width: 180; height: 22; radius: 11; color: run.strongBar }
            Card {
                x: 60; y: 110; width: 850; height: 330
                Bar { x: 40; y: 42; width: 200 }
                Money { x: 40; y: 74; text: "$84.20"; font.pixelSize: 92 }
                Bar { x: 40; y: 200; width: 320; color: run.fill }
                Progress { x: 40; y: 250; width: 770; height: 22; value: 0.62 }
                Row {
                    x: 40; y: 292; spacing: 24
                    Repeater {
                        model: [run.green, run.orange, run.blue]
                        Row {
                            spacing: 8
                            Rectangle { width: 12; height: 12; radius: 6; color: modelData }
                            Bar { width: 90; height: 10 }
                        }
                    }
                }
                // The day's dial.
                Rectangle {
                    x: 620; y: 36; width: 170; height: 170; radius: 85
                    color: "transparent"; border.width: 18; border.color: run.fill
                    Rectangle {
                        anchors.centerIn: parent; width: 86; height: 86; radius: 43
                        color: Qt.rgba(0.18, 0.8, 0.56, 0.18)
                        Rectangle { anchors.centerIn: parent; width: 40; height: 40; radius: 20; color: run.green }
                    }
                }
            }
            Row {
                x: 60; y: 470; spacing: 20
                Repeater {
                    model: [{ tint: run.orange, value: 0.8, amount: "$1,240" },
                            { tint: run.blue, value: 0.45, amount: "$380" },
                            { tint: run.purple, value: 0.3, amount: "$95" }]
                    Card {
                        required property var modelData
                        width: 270; height: 210
                        Rectangle { x: 28; y: 28; width: 36; height: 36; radius: 10; color: modelData.tint; opacity: 0.85 }
                        Bar { x: 28; y: 84; width: 120 }
                        Money { x: 28; y: 108; text: modelData.amount; font.pixelSize: 34 }
                        Progress { x: 28; y: 168; width: 214; value: modelData.value; tint: modelData.tint }
                    }
                }
            }
        }
    }

    // A shared budget: the total spent and each person's share of it.
    Component {
        id: sharedBudgets
        Mockup {
            selected: 2
            Card {
                x: 60; y: 56; width: 850; height: 270
                Rectangle { x: 40; y: 40; width: 56; height: 56; radius: 16; color: run.blue }
                Bar { x: 116; y: 50; width: 220; height: 18; radius: 9; color: run.strongBar }
                Bar { x: 116; y: 80; width: 140 }
                Money { x: 40; y: 120; text: "$1,862.40"; font.pixelSize: 64 }
                // Each person's share of the total.
                Row {
                    x: 40; y: 216; width: 770; height: 20
                    Rectangle { width: parent.width * 0.58; height: 20; radius: 10; color: run.green }
                    Item { width: 4; height: 1 }
                    Rectangle { width: parent.width * 0.42 - 4; height: 20; radius: 10; color: run.purple }
                }
                Row {
                    x: 560; y: 48; spacing: -14
                    Repeater {
                        model: [run.green, run.purple]
                        Rectangle {
                            width: 64; height: 64; radius: 32; color: modelData
                            border.width: 4; border.color: run.card
                        }
                    }
                }
            }
            Card {
                x: 60; y: 350; width: 850; height: 420
                Column {
                    x: 30; y: 24; spacing: 0
                    Repeater {
                        model: [[run.green, "$64.10"], [run.purple, "$212.00"], [run.green, "$18.75"],
                                [run.purple, "$96.30"], [run.green, "$41.90"]]
                        Item {
                            required property var modelData
                            required property int index
                            width: 790; height: 74
                            Rectangle { y: 17; width: 40; height: 40; radius: 20; color: modelData[0]; opacity: 0.9 }
                            Bar { x: 60; y: 20; width: 200 + (index * 37) % 90 }
                            Bar { x: 60; y: 42; width: 110; height: 10; color: run.fill }
                            Money { anchors.right: parent.right; y: 22; text: modelData[1]; font.pixelSize: 22 }
                            Rectangle { y: 73; width: parent.width; height: 1; color: run.line; visible: index < 4 }
                        }
                    }
                }
            }
        }
    }

    // A tag: what went out under it, and the purchases that carry it.
    Component {
        id: tags
        Mockup {
            selected: 3
            Rectangle {
                x: 60; y: 56; width: 200; height: 50; radius: 25
                color: Qt.rgba(0.61, 0.42, 0.94, 0.16)
                Rectangle { x: 18; anchors.verticalCenter: parent.verticalCenter; width: 18; height: 18; radius: 4; rotation: 45; color: run.purple }
                Bar { x: 52; anchors.verticalCenter: parent.verticalCenter; width: 124; color: run.purple; opacity: 0.6 }
            }
            Card {
                x: 60; y: 130; width: 850; height: 180
                Bar { x: 40; y: 40; width: 130 }
                Money { x: 40; y: 68; text: "$2,318.55"; font.pixelSize: 64 }
                // The spending under the tag, day by day.
                Row {
                    x: 520; y: 40; spacing: 12
                    Repeater {
                        model: [40, 90, 60, 110, 30, 75, 100, 55]
                        Item {
                            required property int modelData
                            width: 24; height: 110
                            Rectangle { anchors.bottom: parent.bottom; width: 24; height: modelData; radius: 6; color: run.purple; opacity: 0.8 }
                        }
                    }
                }
            }
            Card {
                x: 60; y: 334; width: 850; height: 436
                Column {
                    x: 30; y: 22
                    Repeater {
                        model: ["$420.00", "$86.40", "$1,204.15", "$37.80", "$570.20"]
                        Item {
                            required property string modelData
                            required property int index
                            width: 790; height: 78
                            Rectangle { y: 19; width: 40; height: 40; radius: 12; color: [run.orange, run.blue, run.green, run.red, run.blue][index]; opacity: 0.85 }
                            Bar { x: 60; y: 22; width: 180 + (index * 53) % 110 }
                            Rectangle {
                                x: 60; y: 44; width: 84; height: 18; radius: 9
                                color: Qt.rgba(0.61, 0.42, 0.94, 0.16)
                                Bar { anchors.centerIn: parent; width: 56; height: 8; color: run.purple; opacity: 0.6 }
                            }
                            Money { anchors.right: parent.right; y: 24; text: modelData; font.pixelSize: 22 }
                            Rectangle { y: 77; width: parent.width; height: 1; color: run.line; visible: index < 4 }
                        }
                    }
                }
            }
        }
    }

    // Budgets: one progress bar for each kind of spending, planned next to spent.
    Component {
        id: budgets
        Mockup {
            selected: 1
            Bar { x: 60; y: 56; width: 160; height: 22; radius: 11; color: run.strongBar }
            Grid {
                x: 60; y: 110; columns: 2; spacing: 20
                Repeater {
                    model: [[run.green, 0.42, "$210 / $500"], [run.orange, 0.86, "$430 / $500"],
                            [run.blue, 0.3, "$90 / $300"], [run.red, 1.0, "$260 / $240"],
                            [run.purple, 0.64, "$128 / $200"], [run.greenDeep, 0.18, "$36 / $200"]]
                    Card {
                        required property var modelData
                        width: 415; height: 200
                        Rectangle { x: 28; y: 28; width: 44; height: 44; radius: 12; color: modelData[0]; opacity: 0.85 }
                        Bar { x: 88; y: 36; width: 150; height: 14 }
                        Bar { x: 88; y: 58; width: 90; height: 10; color: run.fill }
                        Money { x: 28; y: 96; text: modelData[2]; font.pixelSize: 30 }
                        Progress {
                            x: 28; y: 152; width: 359; height: 16
                            value: modelData[1]; tint: modelData[1] >= 1 ? run.red : modelData[0]
                        }
                    }
                }
            }
        }
    }

    function test_render_data() {
        const scenes = [
            { name: "IntroMacSafeToSpend", scene: safeToSpend },
            { name: "IntroMacSharedBudgets", scene: sharedBudgets },
            { name: "IntroMacTags", scene: tags },
            { name: "IntroMacBudgets", scene: budgets },
        ]
        const rows = []
        for (const dark of [false, true]) {
            for (const picture of scenes)
                rows.push({ tag: picture.name + (dark ? "Dark" : ""), scene: picture.scene, dark: dark })
        }
        return rows
    }

    function test_render(data) {
        run.dark = data.dark
        const picture = createTemporaryObject(data.scene, run)
        verify(picture)
        waitForRendering(picture)
        let saved = false
        verify(picture.grabToImage(function(result) {
            saved = result.saveToFile(run.outputDirectory + data.tag + ".png")
        }, Qt.size(1200, 820)))
        tryVerify(function() { return saved })
    }
}
