pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pelfin

// The first screen of a signed-out user: the product, three short claims and every way in (a new
// account, the sign-in, Apple through the web, and a code from the assistant kept for after the
// sign-in). While the code entry is open on a short window the product and the claims step
// aside, so the entry and the actions sit together in the middle; they fade out and back while
// the room around them follows.
AppBackground {
    id: view

    // The flow's AuthViewModel; the landing screen only opens other screens.
    property AuthViewModel authViewModel
    // The code entry is open.
    property bool isEnteringCode: false
    readonly property bool compact: isEnteringCode && height < 700
    // 1 while the product and the claims are shown, 0 once they have stepped aside; between the
    // two while they go or come back.
    property real heroShown: compact ? 0 : 1
    // What the column has over its content, shared by the gaps: around the product and the
    // claims while they show, above and below the entry and the actions once they have gone.
    readonly property real spare: Math.max(0, column.height - column.implicitHeight)
    readonly property real gapBelow: (1 - heroShown) * spare / 2
    readonly property real gapAbove: (spare - gapBelow) / 2
    // True while the product and the claims go or come back, or the code entry changes.
    readonly property bool isChanging: heroMotion.running || handoff.isChanging

    Behavior on heroShown {
        NumberAnimation {
            id: heroMotion

            duration: 200
            easing.type: Easing.OutQuad
        }
    }

    objectName: "landing-view"
    columns: ScreenColumns.Readable

    component StatItem: ColumnLayout {
        property string figure
        property string label

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4

        // Filling their column lets the three claims share the row equally.
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: parent.figure
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.Bold
            color: Theme.palette.text
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: parent.label
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            font.letterSpacing: 1
            font.capitalization: Font.AllUppercase
            color: Theme.palette.secondaryText
        }
    }

    component ClaimDivider: Rectangle {
        implicitWidth: 1
        implicitHeight: 28
        color: Theme.palette.fieldBorder
    }

    // Over the whole window, not only the column the screen stands in: the glow fades out
    // long before the window's edges, and would end at the column's in a hard line.
    Shape {
        id: glow

        objectName: "landing-glow"
        x: -glow.WindowLayout.columnInset
        width: view.width + 2 * glow.WindowLayout.columnInset
        height: view.height

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: glow.width * 0.5
                centerY: glow.height * 0.3
                centerRadius: 360
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0; color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                                          Theme.palette.brand.b, 0.15) }
                GradientStop { position: 1; color: "transparent" }
            }
            startX: 0
            startY: 0
            PathLine { x: glow.width; y: 0 }
            PathLine { x: glow.width; y: glow.height }
            PathLine { x: 0; y: glow.height }
            PathLine { x: 0; y: 0 }
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        // The gaps take no room of their own in the column's content; each is held to its
        // share of what is spare.
        Item {
            Layout.fillHeight: true
            Layout.maximumHeight: view.gapAbove
        }

        // Each holder shrinks with its content, which stays whole and centred while it fades;
        // what no longer fits is cut rather than drawn over the code entry.
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: hero.implicitWidth
            Layout.preferredHeight: hero.implicitHeight * view.heroShown
            visible: view.heroShown > 0
            opacity: view.heroShown
            clip: view.heroShown < 1

            ColumnLayout {
                id: hero

                objectName: "landing-hero"
                anchors.centerIn: parent
                spacing: 16

                // The logo: rising bars on the brand colour.
                Rectangle {
                    objectName: "landing-logo"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 8
                    implicitWidth: 108
                    implicitHeight: 108
                    radius: 26
                    color: Theme.palette.brand
                    Accessible.ignored: true

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 22
                        spacing: 7

                        Repeater {
                            model: [22, 34, 50]
                            Rectangle {
                                required property int index
                                required property int modelData

                                anchors.bottom: parent.bottom
                                width: 12
                                height: modelData
                                radius: 4
                                color: "white"
                                opacity: 0.6 + index * 0.2
                            }
                        }
                    }
                }
                Text {
                    objectName: "landing-name"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Orvanta"
                    textFormat: Text.PlainText
                    font.pixelSize: 49
                    font.weight: Font.ExtraBold
                    font.letterSpacing: -1.5
                    color: Theme.palette.brand
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "landing-tagline"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Build wealth,\none day at a time.")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 17 * 1.2 + 4
                    font.pixelSize: 17
                    color: Theme.palette.secondaryText
                }
            }
        }

        Item {
            Layout.fillHeight: true
            Layout.maximumHeight: view.gapAbove
        }

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 32
            Layout.rightMargin: 32
            Layout.bottomMargin: 24 * view.heroShown
            Layout.preferredHeight: claims.implicitHeight * view.heroShown
            visible: view.heroShown > 0
            opacity: view.heroShown
            clip: view.heroShown < 1

            RowLayout {
                id: claims

                objectName: "landing-claims"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                // Each claim reads from its large value down to its small label: a language
                // that puts the words the other way round swaps them in its translations.
                StatItem {
                    //: A claim's large value over "Fees": no fees at all, not an amount.
                    figure: qsTr("$0")
                    //: A claim's small label under "$0" (together: no fees).
                    label: qsTr("Fees")
                }
                ClaimDivider {}
                StatItem {
                    //: A claim's large value over "Banking" (together: open banking).
                    figure: qsTr("Open")
                    //: A claim's small label under "Open" (together: open banking).
                    label: qsTr("Banking")
                }
                ClaimDivider {}
                StatItem {
                    //: A claim's large value over "Access" (together: read-only access).
                    figure: qsTr("Read-only")
                    //: A claim's small label under "Read-only" (together: read-only access).
                    label: qsTr("Access")
                }
            }
        }

        HandoffCodeEntry {
            id: handoff

            objectName: "landing-handoff"
            // Closed, it is only its link, which cannot widen: centred then.
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 16
            isOpen: view.isEnteringCode
            onIsOpenChanged: view.isEnteringCode = isOpen
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 40
            spacing: 12

            PrimaryActionButton {
                objectName: "landing-get-started"
                Layout.fillWidth: true
                text: qsTr("Get Started")
                onClicked: SignInFlow.openSignUp()
            }
            BorderedButton {
                objectName: "landing-sign-in"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                text: qsTr("I already have an account")
                onClicked: SignInFlow.openLogin()
            }
            WebAppleSignInControl {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                forSignUp: true
            }
            TermsConsentText {
                objectName: "landing-consent"
                Layout.fillWidth: true
                Layout.topMargin: 4
                action: qsTr("Sign in with Apple")
                opacity: 0.7
            }
        }

        Item {
            Layout.fillHeight: true
            Layout.maximumHeight: view.gapBelow
        }
    }
}
